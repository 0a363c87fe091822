// ESC pressed while a long command works, and the line of its progress.
#include "core/transcript.h"
#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"

#include <io.h>
#include <stdio.h>
#include <string>
#include <windows.h>

namespace {

struct UserBreak {
    HostUserBreakCheck check = nullptr;
    void* context = nullptr;
};

UserBreak& userBreak() {
    static UserBreak state;
    return state;
}

// An ESC key among the console's waiting input; the input is dropped with it, as
// ESC cancels what was typed ahead. No console (a pipe, a file): no ESC.
int escapeOnConsole(void*) {
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD waiting = 0;
    if (input == INVALID_HANDLE_VALUE || !GetNumberOfConsoleInputEvents(input, &waiting) ||
        waiting == 0) {
        return 0;
    }
    INPUT_RECORD records[64];
    DWORD read = 0;
    if (!PeekConsoleInputA(input, records, 64, &read)) {
        return 0;
    }
    for (DWORD i = 0; i < read; ++i) {
        if (records[i].EventType == KEY_EVENT && records[i].Event.KeyEvent.bKeyDown &&
            records[i].Event.KeyEvent.wVirtualKeyCode == VK_ESCAPE) {
            FlushConsoleInputBuffer(input);
            return 1;
        }
    }
    return 0;
}

} // namespace

void hostSetUserBreakCheck(HostUserBreakCheck check, void* context) {
    userBreak().check = check;
    userBreak().context = context;
}

int acedUsrBrk() {
    const UserBreak& state = userBreak();
    return state.check ? (state.check(state.context) ? 1 : 0) : escapeOnConsole(nullptr);
}

void acutPrintProgress(const char* text) {
    const std::string line = text ? text : "";
    // On a terminal the line replaces the one before it, and what it leaves of a
    // longer one is cleared.
    hostPrint((_isatty(_fileno(stdout)) ? "\r" + line + "\x1b[K" : "\n" + line).c_str());
}
