// ESC pressed while a long command works, and the line of its progress.
#include "core/transcript.h"
#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"
#include "win32/unique_handle.h"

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

// The console's input, opened by its own name: standard input may be a file (a
// session) while the console is the user's terminal.
UniqueHandle openConsoleInput() {
    return UniqueHandle(CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                    nullptr));
}

// An ESC key among the console's waiting input; the input is dropped with it, as
// ESC cancels what was typed ahead. No console: no ESC.
int escapeOnConsole() {
    const UniqueHandle console = openConsoleInput();
    const HANDLE input = console.get();
    DWORD waiting = 0;
    if (!console.valid() || !GetNumberOfConsoleInputEvents(input, &waiting) || waiting == 0) {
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
    return state.check ? (state.check(state.context) ? 1 : 0) : escapeOnConsole();
}

namespace {

// The columns of the terminal's line; 80 when the console does not say.
size_t terminalColumns() {
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) &&
        info.srWindow.Right > info.srWindow.Left) {
        return size_t(info.srWindow.Right - info.srWindow.Left + 1);
    }
    return 80;
}

} // namespace

void acutPrintProgress(const char* text) {
    std::string line = text ? text : "";
    if (!_isatty(_fileno(stdout))) {
        hostPrint(("\n" + line).c_str());
        return;
    }
    // On a terminal the line replaces the one before it: blanks to the end clear
    // what a longer one leaves (the console takes no escape sequences), and a line
    // the terminal would wrap could not be replaced whole, so it is cut to the
    // width, with an ellipsis.
    const size_t columns = terminalColumns();
    if (columns > 2 && line.size() > columns - 1) {
        line = line.substr(0, columns - 2) + "\x85";
    }
    if (columns > 1 && line.size() < columns - 1) {
        line.append(columns - 1 - line.size(), ' ');
    }
    hostPrint(("\r" + line).c_str());
}
