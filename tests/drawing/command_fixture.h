// Runs the host's own commands the way the user types them.
#pragma once
#include "tests/drawing/drawing_fixture.h"

#include <initializer_list>
#include <string>
#include <vector>

class CommandTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        hostRegisterDrawingCommands();
    }

    HostCommandOutcome run(const char* command, std::initializer_list<const char*> answers) {
        return runAnswers(command, std::vector<const char*>(answers));
    }

    HostCommandOutcome runAnswers(const char* command, const std::vector<const char*>& answers) {
        for (const char* answer : answers) {
            hostPushInput(answer);
        }
        HostCommandOutcome outcome = hostRunCommand(command);
        hostClearInput();
        return outcome;
    }

    bool printed(const std::string& text) {
        return std::string(hostTranscript()).find(text) != std::string::npos;
    }

    // True when, the last time message was printed (as part of a line of its
    // own), the prompt that line answered came again right after it: the next line
    // is a prompt the line before the message ends with (answers are not echoed
    // here, so prompts of one command share a line).
    bool askedAgainAfter(const std::string& message) {
        std::string transcript = hostTranscript();
        size_t at = transcript.rfind(message);
        if (at == std::string::npos || at == 0) {
            return false;
        }
        size_t lineBreak = message[0] == '\n' ? at : transcript.rfind('\n', at - 1);
        if (lineBreak == std::string::npos || lineBreak == 0) {
            return false;
        }
        size_t promptStart = transcript.rfind('\n', lineBreak - 1);
        promptStart = promptStart == std::string::npos ? 0 : promptStart + 1;
        std::string before = transcript.substr(promptStart, lineBreak - promptStart);
        size_t after = at + message.size();
        if (transcript.compare(after, 1, "\n") != 0) {
            return false;
        }
        size_t end = transcript.find('\n', after + 1);
        std::string again = transcript.substr(
            after + 1, end == std::string::npos ? std::string::npos : end - after - 1);
        return !again.empty() && before.size() >= again.size() &&
               before.compare(before.size() - again.size(), again.size(), again) == 0;
    }
};

// The command and its answers, for the trace of a case: "-LAYER [F] [5]".
inline std::string traceOf(const char* command, const std::vector<const char*>& answers) {
    std::string trace = command;
    for (const char* answer : answers) {
        trace += std::string(" [") + answer + "]";
    }
    return trace;
}

inline const char* outcomeName(HostCommandOutcome outcome) {
    switch (outcome) {
    case kHostCommandEnded:
        return "ended";
    case kHostCommandCancelled:
        return "cancelled";
    case kHostCommandFailed:
        return "failed";
    case kHostCommandUnknown:
        return "unknown";
    case kHostCommandNotTransparent:
        return "not transparent";
    }
    return "?";
}
