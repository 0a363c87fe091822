#include "core/command_stack.h"
#include "core/command_steps.h"
#include "core/host_editor.h"
#include "core/names.h"
#include "core/text_format.h"
#include "core/transcript.h"
#include "inspect/host_view_core.h"

#include <string>
#include <vector>

namespace {
// One entry per running command, innermost last. A module's command function
// returns nothing, so its outcome is what it set with acedSetCommandStatus.
struct RunningCommand {
    bool byApplication;
    HostCommandOutcome outcome;
};

std::vector<RunningCommand>& running() {
    static std::vector<RunningCommand> commands;
    return commands;
}

CommandStepListener*& stepListener() {
    static CommandStepListener* listener = nullptr;
    return listener;
}

// What a run needs, taken before the command runs: the command may remove itself.
struct CommandRun {
    std::string name;
    AcRxFunctionPtr function;
    HostBuiltinCommand builtin;
    void* context;
};

// "_", "." and both together ("_." or "._") in front of a command's name.
std::string withoutCommandPrefixes(const std::string& typed) {
    size_t start = 0;
    while (start < typed.size() && start < 2 && (typed[start] == '_' || typed[start] == '.')) {
        ++start;
    }
    // A doubled character is no valid prefix, so "__LINE" comes back whole, while "_LINE" and
    // "_.LINE" both give "LINE".
    if (start == 2 && typed[0] == typed[1]) {
        return typed;
    }
    return typed.substr(start);
}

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
    CommandStepListener* step = running().empty() ? stepListener() : nullptr;
    if (step) {
        step->commandBegins(command.name.c_str());
    }
    running().push_back(RunningCommand{command.builtin == nullptr, kHostCommandEnded});
    editor.notify(kHostEventCommandWillStart, command.name.c_str());
    HostCommandOutcome outcome = kHostCommandEnded;
    if (command.builtin) {
        outcome = command.builtin(command.context);
        if (outcome != kHostCommandEnded && outcome != kHostCommandCancelled) {
            outcome = kHostCommandFailed;
        }
    } else {
        command.function();
        outcome = running().back().outcome;
    }
    editor.notify(endEvent(outcome), command.name.c_str());
    running().pop_back();
    if (step) {
        step->commandEnds();
    }
    return outcome;
}
} // namespace

void setCommandStepListener(CommandStepListener* listener) {
    stepListener() = listener;
}

HostCommandOutcome hostRunCommand(const char* name) {
    std::string typed = withoutBlanksAround(name);
    // The apostrophe is dropped and decides nothing: "'ZOOM" and "ZOOM" are treated alike, and the
    // command's flags determine whether it may run inside another.
    if (!typed.empty() && typed[0] == '\'') {
        typed = withoutBlanksAround(typed.c_str() + 1);
    }
    if (typed.empty()) {
        return kHostCommandUnknown;
    }
    AcEdCommand* found = hostCommandStack().lookupCmd(typed.c_str());
    if (!found) {
        // Scripts write "_HATCH" (the name in every language) or ".LINE" (the
        // host's own command, not one redefined): both name the command itself.
        std::string plain = withoutCommandPrefixes(typed);
        // The name as typed has been tried first, so a command registered with such a prefix wins
        // over the plain one. A lone "_" leaves nothing to look up.
        if (!plain.empty() && plain != typed) {
            found = hostCommandStack().lookupCmd(plain.c_str());
        }
    }
    if (!found) {
        std::string upper = upperName(typed.c_str());
        hostPrint(
            ("\nUnbekannter Befehl \"" + upper + "\".  HILFE oder ? zeigt die Befehle.").c_str());
        hostEditor().notifyUnknownCommand(upper.c_str());
        return kHostCommandUnknown;
    }
    if (!running().empty() && !(found->commandFlags() & ACRX_CMD_TRANSPARENT)) {
        hostPrint("\n** Dieser Befehl kann nicht transparent verwendet werden. **");
        return kHostCommandNotTransparent;
    }
    // Relies on the command stack holding HostCommand objects, since the cast is unchecked.
    const HostCommand* command = static_cast<const HostCommand*>(found);
    CommandRun prepared{upperName(command->globalName()), command->m_function, command->m_builtin,
                        command->m_builtinContext};
    return run(prepared);
}

int hostCommandDepth() {
    return static_cast<int>(running().size());
}

int acedSetCommandStatus(int status) {
    // The innermost command decides: while a built-in runs, the call is refused even if an
    // application's command started that built-in.
    if (running().empty() || !running().back().byApplication) {
        return RTERROR;
    }
    switch (status) {
    case RTNORM:
        running().back().outcome = kHostCommandEnded;
        return RTNORM;
    case RTCAN:
        running().back().outcome = kHostCommandCancelled;
        return RTNORM;
    case RTERROR:
        running().back().outcome = kHostCommandFailed;
        return RTNORM;
    default:
        // An unknown status leaves the outcome set so far unchanged.
        return RTERROR;
    }
}
