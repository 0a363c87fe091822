/*
 * Registers the layer and entity-list commands and runs them as dialogues on the command line. For
 * -LAYER, askOption looks the answer up in kOptions and runOption hands the entry to the function
 * that asks for the values and makes the change. An outcome of kHostCommandEnded brings the option
 * prompt again; another one ends the command. Answers are checked in callbacks given to
 * askUntilTaken, which leave their results in variables of the asking function. Those results may
 * be used only after the returned AnswerKind has ruled out Enter and a cancel.
 */
#include "drawing/layer_commands.h"
#include "drawing/command_input.h"
#include "drawing/layer_names.h"
#include "drawing/layer_prompts.h"
#include "drawing/layer_property_options.h"
#include "drawing/lineweights.h"
#include "drawing/working_drawing.h"

#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/cmdline.h"
#include "hostapi/commands.h"

#include <stdlib.h>
#include <string.h>
#include <windows.h>

namespace {
// The heading and the rows share one set of column widths, so a width has to be changed in both
// formats.
void printLayerList() {
    acutPrintf("\n%-32s %5s  %-3s  %-8s  %-8s  %-7s  %-15s  %-12s  %-7s  %s", "Layername", "Farbe",
               "Ein", "Gefroren", "Gesperrt", "Aktuell", "Linientyp", "Linienst\xe4rke", "Plotten",
               "Beschreibung");
    HostLayerInfo info;
    // No count is fetched: the first position without a layer ends the list.
    for (int i = 0; hostGetLayerInfoAt(i, &info); ++i) {
        // The column "Ein" turns the flag round: a layer whose off is true shows "aus".
        acutPrintf("\n%-32s %5d  %-3s  %-8s  %-8s  %-7s  %-15s  %-12s  %-7s  %s", info.name,
                   info.colorIndex, info.off ? "aus" : "ein", info.frozen ? "ja" : "nein",
                   info.locked ? "ja" : "nein", info.current ? "*" : "", info.linetype,
                   lineWeightText(info.lineweight).c_str(), info.plottable ? "ja" : "nein",
                   info.description);
    }
    acutPrintf("\n");
}

// Why a name cannot be a new layer; empty when it can. Names are compared
// without regard to case, in the drawing and within the list.
std::string refusedNewName(const std::string& name, const std::vector<std::string>& before) {
    if (!isAcceptableLayerName(name.c_str())) {
        return "\nUng\xfcltiger Layername: \"" + name + "\"";
    }
    // The drawing cannot reveal a repeat within the list, since none of the list is created yet.
    // With "A,a" the second name is compared with the first, found equal without regard to case,
    // and refused even if the drawing has neither.
    bool twice = false;
    for (const std::string& earlier : before) {
        twice = twice || lstrcmpiA(earlier.c_str(), name.c_str()) == 0;
    }
    if (twice || layerExists(name)) {
        return "\nLayer \"" + name + "\" ist bereits vorhanden.";
    }
    return std::string();
}

// One or more names separated by commas; a list with a name that cannot be a
// new layer makes none of them.
HostCommandOutcome layerNew() {
    // Declared outside the callback because it carries the checked list to the creating loop
    // below.
    std::vector<std::string> names;
    std::string answer;
    AnswerKind kind = askUntilTaken(
        "Namen f\xfcr neuen Layer eingeben: ", answer, [&names](const std::string& given) {
            // Each try replaces the whole list, so names of a refused answer do not mix with those
            // of the next.
            names = namesOfList(given);
            for (size_t i = 0; i < names.size(); ++i) {
                // Holds the names ahead of position i: none for the first, two for the third. A
                // name is thus never compared with itself.
                std::vector<std::string> before(names.begin(), names.begin() + i);
                std::string refused = refusedNewName(names[i], before);
                if (!refused.empty()) {
                    acutPrintf("%s", refused.c_str());
                    return false;
                }
            }
            // An answer of commas alone gives no names; it is taken, creates nothing and ends the
            // option normally.
            return true;
        });
    if (kind == kAnswerCancelled) {
        printCancelled();
        return kHostCommandCancelled;
    }
    // Enter after a refused list makes none of it.
    if (kind == kAnswerEmpty) {
        return kHostCommandEnded;
    }
    for (const std::string& name : names) {
        // Creation starts only after the whole list has passed. If one creation fails, the loop
        // stops there and the layers made before it are not removed.
        if (!hostCreateLayer(name.c_str(), 7)) {
            return refused(kHeldElsewhere);
        }
    }
    return kHostCommandEnded;
}

HostCommandOutcome layerSet() {
    std::string name;
    HostCommandOutcome outcome = kHostCommandEnded;
    // A frozen layer is turned down while asking, so the user can name another one. outcome is
    // filled by askExistingLayer when it gives no name.
    if (askExistingLayer("Namen des Layers eingeben, der aktuell gesetzt werden soll: ", name,
                         outcome, [](const HostLayerInfo& info) {
                             return info.frozen ? frozenCannotBeCurrent(info) : std::string();
                         }) != kNameGiven) {
        return outcome;
    }
    return hostSetCurrentLayer(name.c_str()) ? kHostCommandEnded : refused(kHeldElsewhere);
}

bool parseColorIndex(const std::string& text, int& index) {
    char* end = nullptr;
    long value = strtol(text.c_str(), &end, 10);
    // The four tests refuse text without a number, text after the number, and values outside 1 to
    // 255. "12" gives 12, "12a" stops at the "a" and is refused, and "256" is out of range. A
    // number too large for long comes back as the largest long and is refused as well. index keeps
    // its value on a refusal.
    if (end == text.c_str() || *end != '\0' || value < 1 || value > 255) {
        return false;
    }
    index = static_cast<int>(value);
    return true;
}

HostCommandOutcome layerColor() {
    std::string text;
    int index = 0;
    // The colour is asked before the layer. Enter at either question leaves the drawing as it was
    // and returns to the option prompt.
    AnswerKind answer =
        askUntilTaken("Farbnummer eingeben (1-255): ", text, [&index](const std::string& given) {
            if (parseColorIndex(given, index)) {
                return true;
            }
            acutPrintf("\nUng\xfcltige Farbnummer: \"%s\" (erlaubt: 1 bis 255)", given.c_str());
            return false;
        });
    if (answer == kAnswerCancelled) {
        printCancelled();
        return kHostCommandCancelled;
    }
    if (answer == kAnswerEmpty) {
        return kHostCommandEnded;
    }
    std::string name;
    HostCommandOutcome outcome = kHostCommandEnded;
    if (askExistingLayer("Namen des Layers f\xfcr die Farbe eingeben: ", name, outcome) !=
        kNameGiven) {
        return outcome;
    }
    return hostSetLayerColor(name.c_str(), index) ? kHostCommandEnded : refused(kHeldElsewhere);
}

typedef bool (*LayerFlagSetter)(const char* name, bool value);

// One option that sets or clears a layer flag. Pairing the setter with the value lets layerFlag
// serve six options, two for each of three setters.
struct FlagOption {
    const char* prompt;
    LayerFlagSetter set;
    bool value;
};

std::string currentCannotBeFrozen(const HostLayerInfo& info) {
    return info.current ? "\nDer aktuelle Layer kann nicht gefroren werden." : std::string();
}

HostCommandOutcome layerFlag(const FlagOption& option) {
    std::string name;
    HostCommandOutcome outcome = kHostCommandEnded;
    // Setter and value are both needed to recognise a freeze: kThaw has the same setter with false
    // and must accept the current layer. Only a freeze gets the check that refuses the current
    // layer at the prompt.
    bool freezes = option.set == hostSetLayerFrozen && option.value;
    if (askExistingLayer(option.prompt, name, outcome, freezes ? currentCannotBeFrozen : nullptr) !=
        kNameGiven) {
        return outcome;
    }
    return option.set(name.c_str(), option.value) ? kHostCommandEnded : refused(kHeldElsewhere);
}

const FlagOption kFreeze = {"Namen des Layers zum Frieren eingeben: ", hostSetLayerFrozen, true};
const FlagOption kThaw = {"Namen des Layers zum Tauen eingeben: ", hostSetLayerFrozen, false};
// The setter takes the off state, so switching off passes true and switching on passes false.
const FlagOption kOff = {"Namen des Layers zum Ausschalten eingeben: ", hostSetLayerOff, true};
const FlagOption kOn = {"Namen des Layers zum Einschalten eingeben: ", hostSetLayerOff, false};
const FlagOption kLock = {"Namen des Layers zum Sperren eingeben: ", hostSetLayerLocked, true};
const FlagOption kUnlock = {"Namen des Layers zum Entsperren eingeben: ", hostSetLayerLocked,
                            false};

enum LayerOption {
    kOptList,
    kOptNew,
    kOptSet,
    kOptColor,
    kOptFlag,
    kOptLinetype,
    kOptLineweight,
    kOptPlot
};

// flag must point to a FlagOption when option is kOptFlag, because runOption dereferences it
// without a test. The other options leave it null.
struct OptionEntry {
    const char* key;
    const char* word;
    LayerOption option;
    const FlagOption* flag;
};

// The keys are the capitals of the words in askOption's prompt, so prompt and table have to change
// together. A new flag option needs only its FlagOption and a row here; another kind of option
// also needs a LayerOption value and a case in runOption.
const OptionEntry kOptions[] = {
    {"?", "?", kOptList, nullptr},
    {"N", "Neu", kOptNew, nullptr},
    {"S", "Setzen", kOptSet, nullptr},
    {"F", "Farbe", kOptColor, nullptr},
    {"FR", "Frieren", kOptFlag, &kFreeze},
    {"T", "Tauen", kOptFlag, &kThaw},
    {"A", "Aus", kOptFlag, &kOff},
    {"E", "Ein", kOptFlag, &kOn},
    {"SP", "Sperren", kOptFlag, &kLock},
    {"ENT", "Entsperren", kOptFlag, &kUnlock},
    {"LT", "LTyp", kOptLinetype, nullptr},
    {"LS", "LSt\xe4rke", kOptLineweight, nullptr},
    // The word as typed without the umlaut.
    {"LS", "LStaerke", kOptLineweight, nullptr},
    {"P", "Plot", kOptPlot, nullptr},
};

// Key and word are compared whole, without regard to case, and not as beginnings. "f" finds Farbe,
// "fr" finds Frieren and "fri" finds nothing, so the order of the rows does not decide between
// keys. The result points into the constant table and stays valid.
const OptionEntry* findOption(const std::string& answer) {
    for (const OptionEntry& entry : kOptions) {
        if (lstrcmpiA(answer.c_str(), entry.key) == 0 ||
            lstrcmpiA(answer.c_str(), entry.word) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

// Asks until the answer names an option, Enter or a cancel.
AnswerKind askOption(const OptionEntry*& entry) {
    std::string answer;
    return askUntilTaken(
        "Option eingeben "
        "[?/Neu/Setzen/Farbe/FRieren/Tauen/Aus/Ein/SPerren/ENTsperren/LTyp/LSt\xe4rke/Plot]: ",
        answer, [&entry](const std::string& given) {
            // Overwritten on each try and null after an unknown word. The caller therefore looks
            // at the AnswerKind before it dereferences entry.
            entry = findOption(given);
            if (!entry) {
                acutPrintf("\nUnbekannte Option: \"%s\"", given.c_str());
            }
            return entry != nullptr;
        });
}

HostCommandOutcome runOption(const OptionEntry& entry) {
    // Each LayerOption has its case and there is no default, so a compiler that checks enum
    // switches can report a value added without one. The return after the switch is not reached by
    // the values listed.
    switch (entry.option) {
    case kOptList:
        printLayerList();
        return kHostCommandEnded;
    case kOptNew:
        return layerNew();
    case kOptSet:
        return layerSet();
    case kOptColor:
        return layerColor();
    case kOptFlag:
        return layerFlag(*entry.flag);
    case kOptLinetype:
        return layerLinetype();
    case kOptLineweight:
        return layerLineweight();
    case kOptPlot:
        return layerPlot();
    }
    return kHostCommandEnded;
}

// -LAYER asks for options until Enter; the first refused step fails the command.
HostCommandOutcome runLayer(void*) {
    for (;;) {
        // Starts as null in each round, so no option is carried over from the round before.
        const OptionEntry* entry = nullptr;
        AnswerKind kind = askOption(entry);
        if (kind == kAnswerCancelled) {
            printCancelled();
            return kHostCommandCancelled;
        }
        if (kind == kAnswerEmpty) {
            return kHostCommandEnded;
        }
        HostCommandOutcome outcome = runOption(*entry);
        // An option left with Enter also reports kHostCommandEnded and so leads back to the
        // prompt. A cancel within an option ends all of -LAYER; changes made by earlier options
        // stay.
        if (outcome != kHostCommandEnded) {
            return outcome;
        }
    }
}

HostCommandOutcome runLayerList(void*) {
    printLayerList();
    return kHostCommandEnded;
}

HostCommandOutcome runClayer(void*) {
    // The current name is shown in angle brackets as the value that Enter keeps. The text is a
    // local string because its characters must last for the whole of the asking.
    std::string prompt = "Neuen Wert f\xfcr CLAYER eingeben <\"";
    prompt += hostCurrentLayerName();
    prompt += "\">: ";
    std::string name;
    AnswerKind answer = askUntilTaken(prompt.c_str(), name, [](const std::string& given) {
        HostLayerInfo info;
        // Existence is tested first because it also fills info, from which the frozen flag is read
        // next. Either refusal prints its reason and asks again.
        if (!hostGetLayerInfo(given.c_str(), &info)) {
            printNotFound(given);
            return false;
        }
        if (info.frozen) {
            acutPrintf("%s", frozenCannotBeCurrent(info).c_str());
            return false;
        }
        return true;
    });
    if (answer == kAnswerCancelled) {
        printCancelled();
        return kHostCommandCancelled;
    }
    if (answer == kAnswerEmpty) {
        return kHostCommandEnded;
    }
    return hostSetCurrentLayer(name.c_str()) ? kHostCommandEnded : refused(kHeldElsewhere);
}

HostCommandOutcome runEntityList(void*) {
    HostEntityInfo info;
    int count = hostEntityCount();
    // An empty drawing gets a sentence of its own in place of a total of zero.
    if (count == 0) {
        acutPrintf("\nKeine Objekte in der Zeichnung.\n");
        return kHostCommandEnded;
    }
    // Positions start at 0 but are printed from 1. The loop ends at the first position without an
    // entity, while the total printed below is the count taken before it.
    for (int i = 0; hostGetEntityInfo(i, &info); ++i) {
        acutPrintf("\n%d: %s  Layer: %s  Punkte:", i + 1, info.kind, info.layer);
        for (int p = 0; p < info.pointCount; ++p) {
            acutPrintf(" (%g,%g)", info.x[p], info.y[p]);
        }
        // An empty text or handle means there is nothing to show, and the part is left out; the
        // DXF type appears only along with a handle.
        if (info.text[0]) {
            acutPrintf("  Text: \"%s\"", info.text);
        }
        if (info.handle[0]) {
            acutPrintf("  DXF: %s  Handle: %s", info.dxfType, info.handle);
        }
    }
    acutPrintf("\n%d Objekt(e).\n", count);
    return kHostCommandEnded;
}
} // namespace

// -LAYER alone is registered without the transparent flag; the others may run while another
// command is active. LIST and ENTLIST share one function, so a change to it affects both.
void registerLayerCommands() {
    hostAddBuiltinCommand("-LAYER", runLayer, nullptr, 0);
    hostAddBuiltinCommand("LAYLIST", runLayerList, nullptr, ACRX_CMD_TRANSPARENT);
    hostAddBuiltinCommand("CLAYER", runClayer, nullptr, ACRX_CMD_TRANSPARENT);
    hostAddBuiltinCommand("ENTLIST", runEntityList, nullptr, ACRX_CMD_TRANSPARENT);
    hostAddBuiltinCommand("LIST", runEntityList, nullptr, ACRX_CMD_TRANSPARENT);
}
