#include "core/command_stack.h"
#include "core/host_editor.h"
#include "core/names.h"
#include "core/transcript.h"
#include "inspect/host_view_core.h"

#include <string>

namespace {
int& depth() {
    static int running = 0;
    return running;
}

std::string trimmed(const char* text) {
    std::string line = text ? text : "";
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    size_t last = line.find_last_not_of(" \t\r\n");
    return line.substr(first, last - first + 1);
}

// What a run needs, taken before the command runs: the command may remove itself.
struct CommandRun {
    std::string name;
    AcRxFunctionPtr function;
    HostBuiltinCommand builtin;
    void* context;
};

HostEditorEvent endEvent(HostCommandOutcome outcome) {
    switch (outcome) {
    case kHostCommandEnded:
        return kHostEventCommandEnded;
    case kHostCommandCancelled:
        return kHostEventCommandCancelled;
    default:
        return kHostEventCommandFailed;
    }
}

HostCommandOutcome run(const CommandRun& command) {
    HostEditor& editor = hostEditor();
    ++depth();
    editor.notify(kHostEventCommandWillStart, command.name.c_str());
    HostCommandOutcome outcome = kHostCommandEnded;
    if (command.builtin) {
        outcome = command.builtin(command.context);
        if (outcome != kHostCommandEnded && outcome != kHostCommandCancelled) {
            outcome = kHostCommandFailed;
        }
    } else {
        command.function();
    }
    editor.notify(endEvent(outcome), command.name.c_str());
    --depth();
    return outcome;
}
} // namespace

HostCommandOutcome hostRunCommand(const char* name) {
    std::string typed = trimmed(name);
    if (!typed.empty() && typed[0] == '\'') {
        typed = trimmed(typed.c_str() + 1);
    }
    if (typed.empty()) {
        return kHostCommandUnknown;
    }
    AcEdCommand* found = hostCommandStack().lookupCmd(typed.c_str());
    if (!found) {
        std::string upper = upperName(typed.c_str());
        hostPrint(("\nUnbekannter Befehl \"" + upper +
                   "\".  Dr\xfc"
                   "cken Sie F1 f\xfc"
                   "r Hilfe.")
                      .c_str());
        hostEditor().notifyUnknownCommand(upper.c_str());
        return kHostCommandUnknown;
    }
    if (depth() > 0 && !(found->commandFlags() & ACRX_CMD_TRANSPARENT)) {
        hostPrint("\n** Dieser Befehl kann nicht transparent verwendet werden. **");
        return kHostCommandNotTransparent;
    }
    const HostCommand* command = static_cast<const HostCommand*>(found);
    CommandRun prepared{upperName(command->globalName()), command->m_function, command->m_builtin,
                        command->m_builtinContext};
    return run(prepared);
}

int hostCommandDepth() {
    return depth();
}
