/*
 * Asks for layer names and turns the answers into something a command can act on. The asking
 * functions repeat the question through askUntilTaken until a callback accepts the answer, then
 * leave Enter and cancel to answerTaken, which sets the outcome the command returns. Names are
 * checked against the drawing while asking, but the change comes later and can still fail, which
 * refused and printHeldElsewhere report.
 */
#include "drawing/layer_prompts.h"
#include "drawing/command_input.h"
#include "core/text_format.h"

#include "inspect/host_view_drawing.h"
#include "hostapi/cmdline.h"

// The literal is split because a hex escape takes in all hex digits after it, and the "f" of
// "ffnet" is one.
const char kHeldElsewhere[] = "\nDer Layer ist von einem anderen Vorgang ge\xf6"
                              "ffnet.";

bool layerExists(const std::string& name) {
    HostLayerInfo info;
    return hostGetLayerInfo(name.c_str(), &info);
}

void printNotFound(const std::string& name) {
    acutPrintf("\nLayer \"%s\" nicht gefunden.", name.c_str());
}

void printHeldElsewhere(const std::string& name) {
    acutPrintf("\nLayer \"%s\" ist von einem anderen Vorgang ge\xf6"
               "ffnet und bleibt, wie er war.",
               name.c_str());
}

HostCommandOutcome refused(const char* message) {
    acutPrintf("%s", message);
    return kHostCommandFailed;
}

bool askAnswer(const char* prompt, std::string& answer, HostCommandOutcome& stop) {
    return answerTaken(askLine(prompt, answer), stop);
}

// stop is written only when false is returned.
bool answerTaken(AnswerKind kind, HostCommandOutcome& stop) {
    if (kind == kAnswerCancelled) {
        printCancelled();
        stop = kHostCommandCancelled;
        return false;
    }
    if (kind == kAnswerEmpty) {
        stop = kHostCommandEnded;
        return false;
    }
    return true;
}

std::vector<std::string> namesOfList(const std::string& answer) {
    std::vector<std::string> names;
    size_t start = 0;
    for (;;) {
        size_t comma = answer.find(',', start);
        // "A, ,B" gives "A" and "B". After a final comma start equals the length, which substr
        // allows, and the empty item is skipped.
        std::string name = withoutBlanksAround(
            answer.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!name.empty()) {
            names.push_back(name);
        }
        if (comma == std::string::npos) {
            return names;
        }
        start = comma + 1;
    }
}

std::string frozenCannotBeCurrent(const HostLayerInfo& layer) {
    return std::string("\nLayer \"") + layer.name +
           "\" ist gefroren und kann nicht aktuell gesetzt werden.";
}

NameAnswer askExistingLayer(const char* prompt, std::string& name, HostCommandOutcome& failure,
                            LayerRefusal refused) {
    AnswerKind kind = askUntilTaken(prompt, name, [refused](const std::string& given) {
        HostLayerInfo info;
        if (!hostGetLayerInfo(given.c_str(), &info)) {
            printNotFound(given);
            return false;
        }
        // Runs after the lookup because the refusal reads the layer's info.
        std::string refusal = refused ? refused(info) : std::string();
        if (!refusal.empty()) {
            acutPrintf("%s", refusal.c_str());
            return false;
        }
        return true;
    });
    return answerTaken(kind, failure) ? kNameGiven : kNameStop;
}

NameAnswer askExistingLayers(const char* prompt, std::vector<std::string>& names,
                             HostCommandOutcome& failure) {
    std::string answer;
    std::vector<std::string> given;
    AnswerKind kind = askUntilTaken(prompt, answer, [&given](const std::string& text) {
        // Replaced on each try, so names from a refused list do not linger.
        given = namesOfList(text);
        for (const std::string& name : given) {
            if (!layerExists(name)) {
                printNotFound(name);
                return false;
            }
        }
        return true;
    });
    if (!answerTaken(kind, failure)) {
        return kNameStop;
    }
    // A list of commas alone passes the check with no names and is treated like Enter.
    if (given.empty()) {
        failure = kHostCommandEnded;
        return kNameStop;
    }
    // The caller's list changes only on success.
    names.swap(given);
    return kNameGiven;
}
