/*
 * Carries out the -LAYER options for linetype, lineweight and plotting. Each asks for the value
 * first and for the layers second, then applies the value with changeEachLayer. The value is
 * checked and converted in the askUntilTaken callback, so a wrong one is asked again before any
 * layer is named. Enter or a cancel at either question returns the outcome set in stop and changes
 * no layer.
 */
#include "drawing/layer_property_options.h"
#include "drawing/command_input.h"
#include "drawing/layer_prompts.h"
#include "drawing/linetype_file.h"
#include "drawing/lineweights.h"
#include "drawing/working_drawing.h"

#include "inspect/host_view_drawing.h"
#include "hostapi/cmdline.h"

#include <math.h>
#include <stdlib.h>
#include <windows.h>

namespace {
// Compares whole words without regard to case; a mere beginning such as "Vor" does not match
// "Vorgabe".
bool isOneOf(const std::string& answer, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        if (lstrcmpiA(answer.c_str(), word) == 0) {
            return true;
        }
    }
    return false;
}

// Unknown and held elsewhere are kept apart because only the first can be cured by another answer.
enum LinetypeFound { kLinetypeFound, kLinetypeUnknown, kLinetypesHeldElsewhere };

// The drawing's spelling of a linetype it has or could load; otherwise a line
// that says why it has none of that name, or that it cannot load one now.
LinetypeFound findOrLoadLinetype(const std::string& name, std::string& found) {
    HostLinetypeInfo info;
    if (!hostGetLinetypeInfo(name.c_str(), &info)) {
        // The file is tried only when the drawing lacks the linetype. A load takes effect at once,
        // so the linetype stays in the drawing even if the question for the layers is then
        // cancelled.
        switch (workingDrawing()->loadLineTypeFile(name.c_str(), nullptr)) {
        case Acad::eOk:
            // Asked again because the first lookup failed; this one supplies the drawing's own
            // spelling for the message and for found.
            hostGetLinetypeInfo(name.c_str(), &info);
            acutPrintf("\nLinientyp \"%s\" aus der Linientypdatei geladen.", info.name);
            break;
        case Acad::eFileNotFound:
            acutPrintf("\nLinientyp \"%s\" nicht gefunden: die Zeichnung hat ihn nicht, und die "
                       "Linientypdatei \"%s\" kann nicht gelesen werden.",
                       name.c_str(), hostLinetypeFile().c_str());
            return kLinetypeUnknown;
        case Acad::eWasOpenForRead:
        case Acad::eWasOpenForWrite:
            acutPrintf("\nDie Linientypen der Zeichnung sind von einem anderen Vorgang ge\xf6"
                       "ffnet; Linientyp \"%s\" wird nicht geladen.",
                       name.c_str());
            return kLinetypesHeldElsewhere;
        default:
            acutPrintf("\nLinientyp \"%s\" nicht gefunden: weder in der Zeichnung noch in der "
                       "Linientypdatei \"%s\".",
                       name.c_str(), hostLinetypeFile().c_str());
            return kLinetypeUnknown;
        }
    }
    found = info.name;
    return kLinetypeFound;
}

// Millimetres with a point or a comma, such as 0.25 or 0,25, or the default.
bool parseLineweight(const std::string& answer, int& weight) {
    if (isOneOf(answer, {"V", "Vorgabe"})) {
        weight = -3;
        return true;
    }
    std::string text = answer;
    // strtod is given a point, so "0,25" is read as 0.25.
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    char* end = nullptr;
    double millimetres = strtod(text.c_str(), &end);
    // Text after the number, as in "0.25mm", is refused. The negated comparison also turns down
    // "nan", which strtod can read and which a plain test for less than 0 would let through. The
    // upper bound keeps the later conversion to int in range.
    if (text.empty() || *end != '\0' || !(millimetres >= 0) || millimetres > 10) {
        return false;
    }
    double hundredths = millimetres * 100;
    double whole = floor(hundredths + 0.5);
    // Multiplying by 100 may miss the whole number slightly: 0.07 comes out a trace above 7, hence
    // the tolerance. 0.255 gives 25.5, which rounds to 26, lies 0.5 away and is refused. 0.25
    // gives 25, which must still be one of the lineweights a layer can have.
    if (fabs(hundredths - whole) > 1e-6 || !isLayerLineWeight(static_cast<int>(whole))) {
        return false;
    }
    weight = static_cast<int>(whole);
    return true;
}
} // namespace

HostCommandOutcome layerLinetype() {
    std::string name;
    std::string linetype;
    LinetypeFound found = kLinetypeUnknown;
    AnswerKind kind = askUntilTaken("Namen des Linientyps eingeben: ", name,
                                    [&linetype, &found](const std::string& given) {
                                        found = findOrLoadLinetype(given, linetype);
                                        // A table held elsewhere also counts as taken, which ends
                                        // the asking; it is told apart after answerTaken.
                                        return found != kLinetypeUnknown;
                                    });
    HostCommandOutcome stop = kHostCommandEnded;
    if (!answerTaken(kind, stop)) {
        return stop;
    }
    // Not the answer's fault: another answer would meet the same.
    if (found == kLinetypesHeldElsewhere) {
        return kHostCommandFailed;
    }
    std::vector<std::string> layers;
    if (askExistingLayers("Namen der Layer f\xfcr den Linientyp eingeben: ", layers, stop) !=
        kNameGiven) {
        return stop;
    }
    // Uses the spelling found in the drawing, not the one typed. A layer that refuses does not
    // stop the ones after it.
    return changeEachLayer(layers, [&linetype](const char* layer) {
        return hostSetLayerLinetype(layer, linetype.c_str());
    });
}

HostCommandOutcome layerLineweight() {
    std::string answer;
    int weight = 0;
    AnswerKind kind =
        askUntilTaken("Linienst\xe4rke in mm eingeben oder [Vorgabe]: ", answer,
                      [&weight](const std::string& given) {
                          if (parseLineweight(given, weight)) {
                              return true;
                          }
                          // The message lists the permitted values, since a well-formed number can
                          // be refused too.
                          acutPrintf("\nUng\xfcltige Linienst\xe4rke: \"%s\" "
                                     "(erlaubt: %s mm oder Vorgabe)",
                                     given.c_str(), standardLineWeightsText().c_str());
                          return false;
                      });
    HostCommandOutcome stop = kHostCommandEnded;
    if (!answerTaken(kind, stop)) {
        return stop;
    }
    std::vector<std::string> layers;
    if (askExistingLayers("Namen der Layer f\xfcr die Linienst\xe4rke eingeben: ", layers, stop) !=
        kNameGiven) {
        return stop;
    }
    return changeEachLayer(
        layers, [weight](const char* layer) { return hostSetLayerLineweight(layer, weight); });
}

HostCommandOutcome layerPlot() {
    std::string answer;
    bool plottable = true;
    AnswerKind kind = askUntilTaken(
        "Layer plotten? [Plotten/Nicht plotten]: ", answer, [&plottable](const std::string& given) {
            // Yes and no are understood as well, though the prompt does not offer them.
            if (isOneOf(given, {"P", "Plotten", "J", "Ja"})) {
                plottable = true;
            } else if (isOneOf(given, {"N", "Nicht", "Nicht plotten", "Nein"})) {
                plottable = false;
            } else {
                acutPrintf("\nUng\xfcltige Angabe: \"%s\" (erwartet: Plotten oder Nicht plotten)",
                           given.c_str());
                return false;
            }
            return true;
        });
    HostCommandOutcome stop = kHostCommandEnded;
    if (!answerTaken(kind, stop)) {
        return stop;
    }
    std::vector<std::string> layers;
    // The second question repeats the choice, so the user sees which way the layers will be set.
    const char* prompt = plottable ? "Namen der Layer eingeben, die geplottet werden: "
                                   : "Namen der Layer eingeben, die nicht geplottet werden: ";
    if (askExistingLayers(prompt, layers, stop) != kNameGiven) {
        return stop;
    }
    return changeEachLayer(
        layers, [plottable](const char* layer) { return hostSetLayerPlottable(layer, plottable); });
}
