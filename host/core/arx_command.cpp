/*
 * Runs the ARX dialogue on the command line: an option is asked for until one is recognised or the
 * user cancels, and the branch chosen then supplies the command's outcome. Loading and unloading
 * ask for a name first and leave the work to hostLoadApp and hostUnloadApp. Both of these print
 * their own refusals, so the code here adds a message only on success or cancellation.
 */
#include "core/arx_command.h"
#include "core/command_stack.h"
#include "core/names.h"
#include "core/text_format.h"
#include "core/transcript.h"
#include "inspect/host_view_core.h"

#include <string>
#include <windows.h>

namespace {
enum AskResult { kAsked, kAskCancelled };

// An empty answer, Esc or the end of input cancels.
AskResult ask(const char* prompt, std::string& answer) {
    const char* line = hostReadWholeLine(prompt);
    if (!line || isCancelAnswer(line)) {
        return kAskCancelled;
    }
    answer = withoutBlanksAround(line);
    // Tested after trimming, so an answer of nothing but blanks cancels too.
    return answer.empty() ? kAskCancelled : kAsked;
}

HostCommandOutcome cancelled() {
    hostPrint("\n*Abbruch*");
    return kHostCommandCancelled;
}

HostCommandOutcome listApps() {
    if (hostLoadedAppCount() == 0) {
        hostPrint("\nKeine Anwendungen geladen.");
        return kHostCommandEnded;
    }
    hostPrint("\nGeladene Anwendungen:");
    // hostAppNameAt gives null for an index past the last application, which ends the loop.
    for (int i = 0; const char* name = hostAppNameAt(i); ++i) {
        hostPrint(formatText("\n  %s", name).c_str());
    }
    return kHostCommandEnded;
}

HostCommandOutcome loadApp() {
    std::string file;
    if (ask("\nName der zu ladenden Datei: ", file) == kAskCancelled) {
        return cancelled();
    }
    if (!hostLoadApp(file.c_str())) {
        return kHostCommandFailed;
    }
    hostPrint(formatText("\n%s geladen.", fileNamePart(file.c_str())).c_str());
    return kHostCommandEnded;
}

HostCommandOutcome unloadApp() {
    std::string name;
    if (ask("\nName der zu entladenden Anwendung: ", name) == kAskCancelled) {
        return cancelled();
    }
    // A locked application, or one that answers the unload message with kRetError, stays loaded
    // and ends up here as a failure.
    if (!hostUnloadApp(name.c_str())) {
        return kHostCommandFailed;
    }
    hostPrint(formatText("\n%s entladen.", fileNamePart(name.c_str())).c_str());
    return kHostCommandEnded;
}

HostCommandOutcome runArx(void*) {
    for (;;) {
        std::string option;
        if (ask("\nOption eingeben [?/Laden/Entladen]: ", option) == kAskCancelled) {
            return cancelled();
        }
        if (option == "?") {
            return listApps();
        }
        if (abbreviates(option, "Laden")) {
            return loadApp();
        }
        if (abbreviates(option, "Entladen")) {
            return unloadApp();
        }
        // Only an unrecognised option reaches this point and is asked for again; a failed load or
        // unload ends the command.
        hostPrint("\nUng\xfcltige Option.");
    }
}
} // namespace

void registerArxCommand(HostCommandStack& stack) {
    stack.addBuiltin("ARX", runArx, nullptr, 0);
}
