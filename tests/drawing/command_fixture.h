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
