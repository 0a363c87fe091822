#include "drawing/layer_commands.h"
#include "drawing/command_input.h"
#include "drawing/layer_names.h"
#include "drawing/working_drawing.h"

#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/cmdline.h"
#include "hostapi/commands.h"

#include <stdlib.h>
#include <string.h>
#include <windows.h>

namespace {
bool layerExists(const std::string& name) {
    HostLayerInfo info;
    return hostGetLayerInfo(name.c_str(), &info);
}

void printLayerList() {
    acutPrintf("\n%-32s %5s  %-3s  %-8s  %-8s  %s", "Layername", "Farbe", "Ein", "Gefroren",
               "Gesperrt", "Aktuell");
    HostLayerInfo info;
    for (int i = 0; hostGetLayerInfoAt(i, &info); ++i) {
        acutPrintf("\n%-32s %5d  %-3s  %-8s  %-8s  %s", info.name, info.colorIndex,
                   info.off ? "aus" : "ein", info.frozen ? "ja" : "nein",
                   info.locked ? "ja" : "nein", info.current ? "*" : "");
    }
    acutPrintf("\n");
}

void printNotFound(const std::string& name) {
    acutPrintf("\nLayer \"%s\" nicht gefunden.", name.c_str());
}

// Asks for the name of a layer the drawing has. kNameStop: the command ends
// with outcome (Enter ends it quietly, ESC cancels, an unknown name fails).
enum NameAnswer { kNameGiven, kNameStop };

NameAnswer askExistingLayer(const char* prompt, std::string& name, HostCommandOutcome& failure) {
    AnswerKind answer = askLine(prompt, name);
    if (answer == kAnswerCancelled) {
        printCancelled();
        failure = kHostCommandCancelled;
        return kNameStop;
    }
    if (answer == kAnswerEmpty) {
        failure = kHostCommandEnded;
        return kNameStop;
    }
    if (!layerExists(name)) {
        printNotFound(name);
        failure = kHostCommandFailed;
        return kNameStop;
    }
    return kNameGiven;
}

// A change that the drawing refused although the layer exists: the layer is
// open elsewhere, or (for a freeze) it is the current layer.
HostCommandOutcome refused(const char* message) {
    acutPrintf("%s", message);
    return kHostCommandFailed;
}

const char kHeldElsewhere[] = "\nDer Layer ist von einem anderen Vorgang ge\xf6"
                              "ffnet.";

HostCommandOutcome layerNew() {
    std::string name;
    AnswerKind answer = askLine("Namen f\xfcr neuen Layer eingeben: ", name);
    if (answer == kAnswerCancelled) {
        printCancelled();
        return kHostCommandCancelled;
    }
    if (answer == kAnswerEmpty) {
        return kHostCommandEnded;
    }
    if (!isAcceptableLayerName(name.c_str())) {
        acutPrintf("\nUng\xfcltiger Layername: \"%s\"", name.c_str());
        return kHostCommandFailed;
    }
    if (layerExists(name)) {
        acutPrintf("\nLayer \"%s\" ist bereits vorhanden.", name.c_str());
        return kHostCommandFailed;
    }
    return hostCreateLayer(name.c_str(), 7) ? kHostCommandEnded : refused(kHeldElsewhere);
}

HostCommandOutcome layerSet() {
    std::string name;
    HostCommandOutcome outcome = kHostCommandEnded;
    if (askExistingLayer("Namen des Layers eingeben, der aktuell gesetzt werden soll: ", name,
                         outcome) != kNameGiven) {
        return outcome;
    }
    HostLayerInfo info;
    hostGetLayerInfo(name.c_str(), &info);
    if (info.frozen) {
        acutPrintf("\nLayer \"%s\" ist gefroren und kann nicht aktuell gesetzt werden.", info.name);
        return kHostCommandFailed;
    }
    return hostSetCurrentLayer(name.c_str()) ? kHostCommandEnded : refused(kHeldElsewhere);
}

bool parseColorIndex(const std::string& text, int& index) {
    char* end = nullptr;
    long value = strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || value < 1 || value > 255) {
        return false;
    }
    index = static_cast<int>(value);
    return true;
}

HostCommandOutcome layerColor() {
    std::string text;
    AnswerKind answer = askLine("Farbnummer eingeben (1-255): ", text);
    if (answer == kAnswerCancelled) {
        printCancelled();
        return kHostCommandCancelled;
    }
    if (answer == kAnswerEmpty) {
        return kHostCommandEnded;
    }
    int index = 0;
    if (!parseColorIndex(text, index)) {
        acutPrintf("\nUng\xfcltige Farbnummer: \"%s\" (erlaubt: 1 bis 255)", text.c_str());
        return kHostCommandFailed;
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

struct FlagOption {
    const char* prompt;
    LayerFlagSetter set;
    bool value;
};

HostCommandOutcome layerFlag(const FlagOption& option) {
    std::string name;
    HostCommandOutcome outcome = kHostCommandEnded;
    if (askExistingLayer(option.prompt, name, outcome) != kNameGiven) {
        return outcome;
    }
    if (option.set(name.c_str(), option.value)) {
        return kHostCommandEnded;
    }
    if (option.set == hostSetLayerFrozen && option.value &&
        lstrcmpiA(name.c_str(), hostCurrentLayerName()) == 0) {
        return refused("\nDer aktuelle Layer kann nicht gefroren werden.");
    }
    return refused(kHeldElsewhere);
}

const FlagOption kFreeze = {"Namen des Layers zum Frieren eingeben: ", hostSetLayerFrozen, true};
const FlagOption kThaw = {"Namen des Layers zum Tauen eingeben: ", hostSetLayerFrozen, false};
const FlagOption kOff = {"Namen des Layers zum Ausschalten eingeben: ", hostSetLayerOff, true};
const FlagOption kOn = {"Namen des Layers zum Einschalten eingeben: ", hostSetLayerOff, false};
const FlagOption kLock = {"Namen des Layers zum Sperren eingeben: ", hostSetLayerLocked, true};
const FlagOption kUnlock = {"Namen des Layers zum Entsperren eingeben: ", hostSetLayerLocked,
                            false};

enum LayerOption { kOptList, kOptNew, kOptSet, kOptColor, kOptFlag };

struct OptionEntry {
    const char* key;
    const char* word;
    LayerOption option;
    const FlagOption* flag;
};

const OptionEntry kOptions[] = {
    {"?", "?", kOptList, nullptr},         {"N", "Neu", kOptNew, nullptr},
    {"S", "Setzen", kOptSet, nullptr},     {"F", "Farbe", kOptColor, nullptr},
    {"FR", "Frieren", kOptFlag, &kFreeze}, {"T", "Tauen", kOptFlag, &kThaw},
    {"A", "Aus", kOptFlag, &kOff},         {"E", "Ein", kOptFlag, &kOn},
    {"SP", "Sperren", kOptFlag, &kLock},   {"ENT", "Entsperren", kOptFlag, &kUnlock},
};

const OptionEntry* findOption(const std::string& answer) {
    for (const OptionEntry& entry : kOptions) {
        if (lstrcmpiA(answer.c_str(), entry.key) == 0 ||
            lstrcmpiA(answer.c_str(), entry.word) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

// -LAYER asks for options until Enter; the first refused step fails the command.
HostCommandOutcome runLayer(void*) {
    for (;;) {
        std::string answer;
        AnswerKind kind = askLine(
            "Option eingeben [?/Neu/Setzen/Farbe/FRieren/Tauen/Aus/Ein/SPerren/ENTsperren]: ",
            answer);
        if (kind == kAnswerCancelled) {
            printCancelled();
            return kHostCommandCancelled;
        }
        if (kind == kAnswerEmpty) {
            return kHostCommandEnded;
        }
        const OptionEntry* entry = findOption(answer);
        if (!entry) {
            acutPrintf("\nUnbekannte Option: \"%s\"", answer.c_str());
            return kHostCommandFailed;
        }
        HostCommandOutcome outcome = kHostCommandEnded;
        switch (entry->option) {
        case kOptList:
            printLayerList();
            break;
        case kOptNew:
            outcome = layerNew();
            break;
        case kOptSet:
            outcome = layerSet();
            break;
        case kOptColor:
            outcome = layerColor();
            break;
        case kOptFlag:
            outcome = layerFlag(*entry->flag);
            break;
        }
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
    std::string prompt = "Neuen Wert f\xfcr CLAYER eingeben <\"";
    prompt += hostCurrentLayerName();
    prompt += "\">: ";
    std::string name;
    AnswerKind answer = askLine(prompt.c_str(), name);
    if (answer == kAnswerCancelled) {
        printCancelled();
        return kHostCommandCancelled;
    }
    if (answer == kAnswerEmpty) {
        return kHostCommandEnded;
    }
    HostLayerInfo info;
    if (!hostGetLayerInfo(name.c_str(), &info)) {
        printNotFound(name);
        return kHostCommandFailed;
    }
    if (info.frozen) {
        acutPrintf("\nLayer \"%s\" ist gefroren und kann nicht aktuell gesetzt werden.", info.name);
        return kHostCommandFailed;
    }
    return hostSetCurrentLayer(name.c_str()) ? kHostCommandEnded : refused(kHeldElsewhere);
}

HostCommandOutcome runEntityList(void*) {
    HostEntityInfo info;
    int count = hostEntityCount();
    if (count == 0) {
        acutPrintf("\nKeine Objekte in der Zeichnung.\n");
        return kHostCommandEnded;
    }
    for (int i = 0; hostGetEntityInfo(i, &info); ++i) {
        acutPrintf("\n%d: %s  Layer: %s  Punkte:", i + 1, info.kind, info.layer);
        for (int p = 0; p < info.pointCount; ++p) {
            acutPrintf(" (%g,%g)", info.x[p], info.y[p]);
        }
        if (info.text[0]) {
            acutPrintf("  Text: \"%s\"", info.text);
        }
    }
    acutPrintf("\n%d Objekt(e).\n", count);
    return kHostCommandEnded;
}
} // namespace

void registerLayerCommands() {
    hostAddBuiltinCommand("-LAYER", runLayer, nullptr, 0);
    hostAddBuiltinCommand("LAYLIST", runLayerList, nullptr, ACRX_CMD_TRANSPARENT);
    hostAddBuiltinCommand("CLAYER", runClayer, nullptr, ACRX_CMD_TRANSPARENT);
    hostAddBuiltinCommand("ENTLIST", runEntityList, nullptr, ACRX_CMD_TRANSPARENT);
    hostAddBuiltinCommand("LIST", runEntityList, nullptr, ACRX_CMD_TRANSPARENT);
}
