// The help page clayerbefehl.html, opened with the shell's open action. The
// program the action starts may take a while to say that it could not show the
// page, or run for as long as the page is read (a browser's first window): the
// dialog does not wait for it, it looks at it now and then and stays usable.
#pragma once
#include <string>
#include <windows.h>

#include "win32/unique_handle.h"

enum HelpVerdict {
    kPageShown,     // handed to a program that shows it
    kPagePending,   // a program started for it may still say that it could not
    kPageNoProgram, // the page is there, but nothing could show it
    kPageMissing,   // there is no page
};

class HelpPageOpening {
public:
    // Starts the open action for the page, dropping one started before.
    HelpVerdict Start(HWND owner);
    // While pending: the verdict of the program started, without waiting for it.
    HelpVerdict Look();

private:
    // The program the open action started, while its verdict is awaited.
    UniqueHandle m_process;
    DWORD m_startTick = 0;
};

// Where the open action looks for the page: the relative name from the current
// folder.
std::string HelpPagePath();
// The box for kPageNoProgram: that nothing could show the page, and where it is.
std::string HelpNoProgramText(const std::string& pagePath);
