/*
 * Builds and prints the German command line texts about a preset layer. The Say functions print at
 * once, while those returning a string only build text. The notices are complete lines for a later
 * Say; DrawsOnLayer and NewObjectsHidden give the consequence that a caller passes to be printed
 * after a colon.
 */
#include "presetlayer/switch_notices.h"

#include "hostapi/cmdline.h"
#include "hostapi/database.h"

// The texts are in the ANSI code page (Windows-1252), as the command line shows them.
void Say(const std::string& line) {
    // Passed as an argument, a percent sign in a layer name is printed as it is instead of being
    // read as a format.
    acutPrintf("%s", line.c_str());
}

void SayNameRefused(const std::string& name, const std::string& consequence) {
    acutPrintf("\nLayername \"%s\" ist ung\xFCltig: %s", name.c_str(), consequence.c_str());
}

void SayLayerFrozen(const std::string& name, const std::string& consequence) {
    acutPrintf("\nLayer \"%s\" ist gefroren: %s", name.c_str(), consequence.c_str());
}

void SayLayerLocked(const std::string& name, const std::string& consequence) {
    acutPrintf("\nLayer \"%s\" ist gesperrt: %s", name.c_str(), consequence.c_str());
}

void SayLayerOff(const std::string& name, const std::string& consequence) {
    acutPrintf("\nLayer \"%s\" ist ausgeschaltet: %s", name.c_str(), consequence.c_str());
}

std::string DrawsOnLayer(const std::string& currentLayer) {
    // Begins in lower case and ends in a full stop because it completes a sentence begun by
    // another line.
    return "der Befehl zeichnet auf Layer \"" + currentLayer + "\".";
}

std::string NewObjectsHidden() {
    return "neue Objekte sind nicht sichtbar.";
}

void SayLayerThawed(const std::string& name) {
    acutPrintf("\nLayer \"%s\" wurde getaut und eingeschaltet.", name.c_str());
}

void SayColourInvalid(const std::string& colourText, const std::string& name) {
    // The escape \xFC stops before r, which is no hex digit; a letter from a to f there would
    // become part of it.
    acutPrintf("\nFarbe \"%s\" f\xFCr Layer \"%s\" ist ung\xFCltig (erwartet 1 bis 255): Farbe %d.",
               colourText.c_str(), name.c_str(), kFallbackLayerColour);
}

void SayColourKept(const std::string& colourText, const std::string& name) {
    acutPrintf("\nFarbe \"%s\" f\xFCr Layer \"%s\" ist ung\xFCltig (erwartet 1 bis 255): der Layer "
               "beh\xE4lt seine Farbe.",
               colourText.c_str(), name.c_str());
}

void SayEntryNamesNoCategory(const std::string& pattern, const std::string& section,
                             const std::string& currentLayer) {
    acutPrintf("\nDer Eintrag \"%s=%s\" in [Befehle] nennt keine Kategorie: der Befehl zeichnet "
               "auf Layer \"%s\".",
               pattern.c_str(), section.c_str(), currentLayer.c_str());
}

namespace {
// A hex escape is closed by ending the literal.
std::string ForLayer(const std::string& layerName) {
    // Two literals cannot be added, so the first is made a std::string.
    return std::string(" f\xFC") + "r Layer \"" + layerName + "\"";
}

std::string AllowedLineweights() {
    std::string list;
    for (AcDb::LineWeight standard : AcDb::kStandardLineWeights) {
        // The separator goes before each weight but the first: 5 and 9 would give "5, 9 oder -3".
        list += (list.empty() ? "" : ", ") + std::to_string(int(standard));
    }
    return list + " oder -3";
}
} // namespace

std::string LinetypeNotFoundNotice(const std::string& linetype, const std::string& layerName) {
    // ACDB_CONTINUOUS_LINETYPE is joined with the literals beside it at compile time, so it has to
    // stay a string literal macro.
    return "\nLinientyp \"" + linetype + "\" nicht gefunden: Layer \"" + layerName + "\" erh\xE4" +
           "lt \"" ACDB_CONTINUOUS_LINETYPE "\".";
}

std::string PropertiesForcedNotice(const std::string& layerName) {
    return "\nEigenschaften von Layer \"" + layerName + "\" angeglichen.";
}

std::string LineweightInvalidNotice(const std::string& lineweight, const std::string& layerName) {
    return std::string("\nLinienst\xE4") + "rke \"" + lineweight + "\"" + ForLayer(layerName) +
           " ist ung\xFC" + "ltig (erlaubt: " + AllowedLineweights() + "): Vorgabe.";
}

std::string PlotInvalidNotice(const std::string& plot, const std::string& layerName) {
    // The closing 1 states what ParsePresetProperties has set: plottable for a text other than
    // "0".
    return "\nPlotten \"" + plot + "\"" + ForLayer(layerName) + " ist ung\xFC" +
           "ltig (erwartet 0 oder 1): 1.";
}
