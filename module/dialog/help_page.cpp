#include "dialog/help_page.h"
#include "presets/file_identity.h"

#include <shellapi.h>

namespace {

const char kHelpFile[] = "clayerbefehl.html";

// How long a program the shell started for the page may take to say that it
// could not show it; one still running then shows it.
const DWORD kVerdictMilliseconds = 5000;

HelpVerdict Failed() {
    return IsFileAt(HelpPagePath()) ? kPageNoProgram : kPageMissing;
}

} // namespace

std::string HelpPagePath() {
    return FullPath(kHelpFile);
}

std::string HelpNoProgramText(const std::string& pagePath) {
    return "Kein Programm konnte die Hilfe anzeigen.\n\nDie Hilfeseite steht in:\n" + pagePath;
}

HelpVerdict HelpPageOpening::Start(HWND owner) {
    m_process.reset();
    SHELLEXECUTEINFOA run = {};
    run.cbSize = sizeof run;
    run.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    run.hwnd = owner;
    run.lpFile = kHelpFile;
    run.nShow = SW_SHOWNORMAL;
    if (!::ShellExecuteExA(&run) || INT_PTR(run.hInstApp) <= 32) {
        const INT_PTR error = INT_PTR(run.hInstApp);
        return error == SE_ERR_FNF || error == SE_ERR_PNF ? kPageMissing : Failed();
    }
    // Handed to a program that keeps no process of its own (a running browser's).
    if (!run.hProcess) {
        return kPageShown;
    }
    m_process.reset(run.hProcess);
    m_startTick = ::GetTickCount();
    return Look();
}

// A program that ended with a failure (an opener that found no browser) has
// shown nothing either.
HelpVerdict HelpPageOpening::Look() {
    if (!m_process.valid()) {
        return kPageShown;
    }
    if (::WaitForSingleObject(m_process.get(), 0) != WAIT_OBJECT_0) {
        if (::GetTickCount() - m_startTick < kVerdictMilliseconds) {
            return kPagePending;
        }
        m_process.reset();
        return kPageShown;
    }
    DWORD exitCode = 0;
    const bool failed = ::GetExitCodeProcess(m_process.get(), &exitCode) && exitCode != 0;
    m_process.reset();
    return failed ? Failed() : kPageShown;
}
