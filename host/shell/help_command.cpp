/*
 * Prints the list of commands that HILFE and ? show. Each run walks the registered commands anew
 * and parts them by group into the host's own and those of applications, so it reflects what is
 * registered at that moment. The name column is measured over both lists before either is printed,
 * which keeps their texts aligned.
 */
#include "shell/help_command.h"
#include "shell/command_descriptions.h"

#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"
#include "hostapi/commands.h"

#include <algorithm>
#include <string>
#include <vector>
#include <windows.h>

namespace {
struct Listed {
    std::string name;
    std::string text;
};

std::string upper(const char* text) {
    std::string name = text;
    if (!name.empty()) {
        // Converts the copy in place by length, leaving the registered name as it was.
        CharUpperBuffA(&name[0], static_cast<DWORD>(name.size()));
    }
    return name;
}

void printList(const char* heading, std::vector<Listed>& commands, int nameWidth) {
    if (commands.empty()) {
        return;
    }
    // Sorts the caller's vector itself. The order is by bytes, so "-LAYER" and "?" come before the
    // letters; names already in upper case keep case from splitting the order.
    std::sort(commands.begin(), commands.end(),
              [](const Listed& a, const Listed& b) { return a.name < b.name; });
    acutPrintf("\n%s", heading);
    for (const Listed& command : commands) {
        acutPrintf("\n  %-*s %s", nameWidth, command.name.c_str(), command.text.c_str());
    }
}

// The name column: as wide as the longest name of both lists, so that every text
// starts in the same column, and never narrower than the host's own names need.
const size_t kNarrowestNameColumn = 14;

int nameColumnWidth(const std::vector<Listed>& a, const std::vector<Listed>& b) {
    size_t longest = kNarrowestNameColumn;
    for (const std::vector<Listed>* list : {&a, &b}) {
        for (const Listed& command : *list) {
            // With no name over 14 characters the width stays 14; one of 20 in either list widens
            // both to 20.
            longest = std::max(longest, command.name.size());
        }
    }
    return int(longest);
}

HostCommandOutcome runHelp(void*) {
    std::vector<Listed> host;
    std::vector<Listed> applications;
    HostCommandInfo info;
    // The same info is filled again for each index, so its texts are copied into strings before
    // the next round.
    for (int i = 0; hostCommandAt(i, &info); ++i) {
        if (lstrcmpA(info.group, HOST_BUILTIN_GROUP_NAME) == 0) {
            const char* text = describeHostCommand(info.globalName);
            // A host command without a description is still listed, with an empty text.
            host.push_back({upper(info.globalName), text ? text : ""});
        } else {
            // An application describes its commands itself; one that does not is named.
            applications.push_back(
                {upper(info.globalName), info.description[0]
                                             ? std::string(info.description)
                                             : std::string("Befehl der Anwendung ") + info.group});
        }
    }
    const int nameWidth = nameColumnWidth(host, applications);
    printList("Befehle der Shell:", host, nameWidth);
    printList("Befehle der geladenen Anwendungen:", applications, nameWidth);
    acutPrintf("\nVor einem Befehl: ' f\xfchrt ihn in einem anderen Befehl aus, _ oder . "
               "w\xe4hlt den Befehl selbst (_HATCH).\n");
    return kHostCommandEnded;
}
} // namespace

void registerHelpCommand() {
    // Transparent, so that the list can be called up while another command is running.
    hostAddBuiltinCommand("HILFE", runHelp, nullptr, ACRX_CMD_TRANSPARENT);
    hostAddBuiltinCommand("?", runHelp, nullptr, ACRX_CMD_TRANSPARENT);
}
