#include "drawing/layer_prompts.h"
#include "drawing/command_input.h"

#include "inspect/host_view_drawing.h"
#include "hostapi/cmdline.h"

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
    AnswerKind kind = askLine(prompt, answer);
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

namespace {
std::string withoutBlanksAround(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
} // namespace

NameAnswer askExistingLayer(const char* prompt, std::string& name, HostCommandOutcome& failure) {
    if (!askAnswer(prompt, name, failure)) {
        return kNameStop;
    }
    if (!layerExists(name)) {
        printNotFound(name);
        failure = kHostCommandFailed;
        return kNameStop;
    }
    return kNameGiven;
}

NameAnswer askExistingLayers(const char* prompt, std::vector<std::string>& names,
                             HostCommandOutcome& failure) {
    std::string answer;
    if (!askAnswer(prompt, answer, failure)) {
        return kNameStop;
    }
    std::vector<std::string> given;
    size_t start = 0;
    for (;;) {
        size_t comma = answer.find(',', start);
        std::string name = withoutBlanksAround(
            answer.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!name.empty()) {
            given.push_back(name);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (given.empty()) {
        failure = kHostCommandEnded;
        return kNameStop;
    }
    for (const std::string& name : given) {
        if (!layerExists(name)) {
            printNotFound(name);
            failure = kHostCommandFailed;
            return kNameStop;
        }
    }
    names.swap(given);
    return kNameGiven;
}
