// The UI driver: a thread CBT hook notes each new top-level dialog window (message
// boxes are dialogs too), a call-return hook sees its WM_INITDIALOG done, and a
// thread timer, which only a message loop can deliver, then answers the newest one
// from inside its own modal loop. A window that a handler opens while another is
// being answered is answered in that nested loop. When a person answers the
// windows, the newest open one is given the keyboard focus again shortly after a
// window opened or closed (keyboard_focus.h says why).
#include "inspect/ui_driver.h"

#include <string.h>
#include <string>
#include <vector>

#include "core/text_format.h"
#include "core/transcript.h"
#include "inspect/host_view_core.h"
#include "uidriver/keyboard_focus.h"
#include "uidriver/screenshot.h"
#include "uidriver/started_programs.h"
#include "uidriver/terminal_form.h"
#include "uidriver/window_answers.h"
#include "uidriver/window_snapshot.h"

namespace {

const UINT kPollMilliseconds = 10;
// When the window's focus is given again after a window opened or closed: soon,
// and again in case a window manager (busy) answered the change late.
const UINT kFocusDelays[] = {50, 400, 1500};
// For so long after a window opened or closed, the newest window losing the
// desktop's focus to no window of this thread (to the window manager's own) gets
// it back.
const DWORD kFocusGuardMilliseconds = 3000;
const int kFocusRounds = sizeof kFocusDelays / sizeof kFocusDelays[0];
// How often a window that cannot take the focus yet (a task-modal box disables
// the others until it has gone) is tried again.
const int kFocusTriesWhileDisabled = 20;
const char kAnswerPrompt[] = "\nAntwort: ";
const char kEndOfInput[] = "Ende der Eingabe";
// Goes into closedBy when a recorded window is destroyed and no answer has claimed the closing.
const char kClosedByUser[] = "Benutzer";

struct WatchedWindow {
    HWND hWnd;
    bool initialised; // its WM_INITDIALOG has returned
    bool taken;       // recorded, and answered or being answered
    int recordIndex;  // -1 until recorded
    HWND lastFocus;   // the window's control that had the keyboard focus last
};

struct Driver {
    HHOOK hook = nullptr;
    HHOOK returnHook = nullptr;
    DWORD thread = 0;
    UINT_PTR timer = 0;
    UINT_PTR focusTimer = 0;
    int focusRound = 0;
    int focusTries = 0;
    DWORD focusGuardStart = 0;
    HostUiMode mode = kHostUiScript;
    std::vector<HostUiRecord> records;
    std::vector<WatchedWindow> windows;
    HWND current = nullptr;
    std::string screenshotPath;
    bool screenshotArmed = false;
    bool screenshotSaved = false;
};

Driver& TheDriver() {
    static Driver driver;
    return driver;
}

// Cuts to size - 1 characters and always terminates: a field of 4 bytes would get "Ben" from
// "Benutzer".
void CopyText(char* to, size_t size, const std::string& from) {
    lstrcpynA(to, from.c_str(), int(size));
}

// The pointer is good only until the windows vector changes, so use it at once and do not keep it
// across anything that can open or close a window.
WatchedWindow* Watched(HWND hWnd) {
    for (WatchedWindow& w : TheDriver().windows) {
        if (w.hWnd == hWnd) {
            return &w;
        }
    }
    return nullptr;
}

void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD);

void StartPolling() {
    Driver& d = TheDriver();
    if (!d.timer) {
        // Without a window, SetTimer picks the id itself, and KillTimer needs exactly that id. A
        // failed call leaves 0, so the next new window tries again.
        d.timer = SetTimer(nullptr, 0, kPollMilliseconds, &Poll);
    }
}

void StopPolling() {
    Driver& d = TheDriver();
    if (d.timer) {
        KillTimer(nullptr, d.timer);
        d.timer = 0;
    }
}

void CALLBACK ReturnFocus(HWND, UINT, UINT_PTR, DWORD);

void StopFocusReturn() {
    Driver& d = TheDriver();
    if (d.focusTimer) {
        KillTimer(nullptr, d.focusTimer);
        d.focusTimer = 0;
    }
}

void StartFocusRounds() {
    Driver& d = TheDriver();
    StopFocusReturn();
    d.focusRound = 0;
    d.focusTries = 0;
    d.focusTimer = SetTimer(nullptr, 0, kFocusDelays[0], &ReturnFocus);
}

void ScheduleFocusReturn() {
    Driver& d = TheDriver();
    if (d.mode != kHostUiRecordOnly) {
        return;
    }
    d.focusGuardStart = GetTickCount();
    StartFocusRounds();
}

// The newest window was deactivated for a window that is not this thread's.
void FocusTakenAway(HWND deactivated, HWND activated) {
    Driver& d = TheDriver();
    if (d.mode != kHostUiRecordOnly || d.windows.empty() || d.windows.back().hWnd != deactivated ||
        GetTickCount() - d.focusGuardStart >= kFocusGuardMilliseconds ||
        (activated && GetWindowThreadProcessId(activated, nullptr) == GetCurrentThreadId())) {
        return;
    }
    StartFocusRounds();
}

// The newest open window is the one the person answers now.
void CALLBACK ReturnFocus(HWND, UINT, UINT_PTR, DWORD) {
    Driver& d = TheDriver();
    StopFocusReturn();
    const WatchedWindow* newest = nullptr;
    for (const WatchedWindow& w : d.windows) {
        if (IsWindow(w.hWnd)) {
            newest = &w;
        }
    }
    if (!newest) {
        return;
    }
    if (!GiveKeyboardFocus(newest->hWnd, newest->lastFocus)) {
        if (++d.focusTries < kFocusTriesWhileDisabled) {
            d.focusTimer = SetTimer(nullptr, 0, kFocusDelays[0], &ReturnFocus);
        }
        return;
    }
    if (++d.focusRound < kFocusRounds) {
        d.focusTimer = SetTimer(nullptr, 0, kFocusDelays[d.focusRound], &ReturnFocus);
    }
}

// Terminal mode lays a dialog out from the live window, while the other branch prints from the
// record alone. There a combo box line ends in its selected position, as in 1001 ComboBox "Rot"
// #0, with #-1 for no selection.
void PrintListing(HWND hWnd, const HostUiRecord& record) {
    if (TheDriver().mode == kHostUiTerminal) {
        hostPrint((record.kind == kHostUiMessageBox ? TerminalBox(hWnd, record.caption, record.text)
                                                    : TerminalForm(hWnd))
                      .c_str());
        return;
    }
    std::string text = "\n[" + std::string(record.caption) + "]";
    if (record.kind == kHostUiMessageBox) {
        text += " " + std::string(record.text);
        hostPrint(text.c_str());
        return;
    }
    for (int i = 0; i < record.controlCount; ++i) {
        const HostUiControl& c = record.controls[i];
        text += "\n  " + std::to_string(c.id) + " " + c.className + " \"" + c.text + "\"";
        if (lstrcmpiA(c.className, "ComboBox") == 0) {
            text += " #" + std::to_string(c.selected);
        }
    }
    hostPrint(text.c_str());
}

void TakeArmedScreenshot(HWND hWnd) {
    Driver& d = TheDriver();
    if (d.screenshotArmed) {
        // Disarmed before saving, so one request gives one picture even if the saving fails.
        d.screenshotArmed = false;
        d.screenshotSaved = SaveWindowPicture(hWnd, d.screenshotPath);
    }
}

// An index outside the list is ignored, which covers a window that was not recorded and records
// cleared while it was open.
void Closed(int recordIndex, int command, const std::string& how) {
    Driver& d = TheDriver();
    if (recordIndex >= 0 && recordIndex < int(d.records.size())) {
        d.records[size_t(recordIndex)].result = command;
        CopyText(d.records[size_t(recordIndex)].closedBy,
                 sizeof d.records[size_t(recordIndex)].closedBy, how);
    }
}

// Reads answer lines until the window closes or the input ends.
void Answer(HWND hWnd, int recordIndex, bool isMessageBox) {
    for (;;) {
        if (!WindowStillOpen(hWnd)) {
            return;
        }
        const char* line = hostReadWholeLine(kAnswerPrompt);
        if (!line) {
            int command = CloseAtEndOfInput(hWnd, isMessageBox);
            hostPrint("\n(Ende der Eingabe: Fenster geschlossen)");
            Closed(recordIndex, command, kEndOfInput);
            return;
        }
        std::string answer = withoutBlanksAround(line);
        if (answer == "?") {
            hostPrint(AnswerGrammar(hWnd, isMessageBox).c_str());
            HostUiRecord now;
            SnapshotWindow(hWnd, now);
            PrintListing(hWnd, now);
            continue;
        }
        const std::vector<DWORD> runningBefore = RunningChildPrograms();
        AnswerResult result =
            isMessageBox ? AnswerMessageBox(hWnd, answer) : AnswerDialog(hWnd, answer);
        if (result.outcome == kAnswerUnknown) {
            hostPrint(result.hint.c_str());
            continue;
        }
        if (!WindowStillOpen(hWnd)) {
            Closed(recordIndex, result.command, answer.empty() ? "ENTER" : answer);
            return;
        }
        AwaitStartedPrograms(runningBefore);
    }
}

void Take(HWND hWnd) {
    Driver& d = TheDriver();
    HostUiRecord record;
    SnapshotWindow(hWnd, record);
    d.records.push_back(record);
    const int index = int(d.records.size()) - 1;
    const bool isMessageBox = record.kind == kHostUiMessageBox;
    if (WatchedWindow* w = Watched(hWnd)) {
        w->taken = true;
        w->recordIndex = index;
    }
    HWND outer = d.current;
    d.current = hWnd;
    TakeArmedScreenshot(hWnd);
    if (d.mode == kHostUiScript || d.mode == kHostUiTerminal) {
        PrintListing(hWnd, record);
        Answer(hWnd, index, isMessageBox);
    } else {
        ScheduleFocusReturn();
    }
    d.current = outer;
}

// The newest watched window is the one whose modal loop runs now; it is taken once
// its initialisation is done. The dialog manager shows a dialog only when its loop
// first finds the queue empty, which a busy machine with a due timer may put off
// for good: the driver shows it itself, as the dialog manager would.
void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    Driver& d = TheDriver();
    // Drops entries at the end whose window is gone, since a dead newest entry would block the
    // ones below it.
    while (!d.windows.empty() && !IsWindow(d.windows.back().hWnd)) {
        d.windows.pop_back();
    }
    if (d.windows.empty()) {
        StopPolling();
        return;
    }
    // A copy, because Take can run nested loops in which the hooks add and erase entries of the
    // vector.
    WatchedWindow newest = d.windows.back();
    // Only the newest window counts. While it is initialising or already being answered, the older
    // ones wait, and the timer keeps running for the next tick.
    if (newest.taken || !newest.initialised) {
        return;
    }
    if (!IsWindowVisible(newest.hWnd)) {
        ShowWindow(newest.hWnd, SW_SHOWNORMAL);
    }
    Take(newest.hWnd);
}

LRESULT CALLBACK CbtHook(int code, WPARAM wParam, LPARAM lParam) {
    Driver& d = TheDriver();
    if (code == HCBT_CREATEWND) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        const CBT_CREATEWNDA* create = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        bool child = create && create->lpcs && (create->lpcs->style & WS_CHILD);
        if (!child && IsDialogWindowClass(hWnd)) {
            d.windows.push_back({hWnd, false, false, -1, nullptr});
            StartPolling();
        }
    } else if (code == HCBT_DESTROYWND) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        for (size_t i = 0; i < d.windows.size(); ++i) {
            if (d.windows[i].hWnd != hWnd) {
                continue;
            }
            int index = d.windows[i].recordIndex;
            if (index >= 0 && d.records[size_t(index)].closedBy[0] == '\0') {
                Closed(index, 0, kClosedByUser);
            }
            d.windows.erase(d.windows.begin() + long(i));
            ScheduleFocusReturn();
            break;
        }
    } else if (code == HCBT_SETFOCUS && wParam) {
        HWND gaining = reinterpret_cast<HWND>(wParam);
        if (WatchedWindow* w = Watched(GetAncestor(gaining, GA_ROOT))) {
            w->lastFocus = gaining;
        }
    }
    return CallNextHookEx(d.hook, code, wParam, lParam);
}

LRESULT CALLBACK ReturnHook(int code, WPARAM wParam, LPARAM lParam) {
    Driver& d = TheDriver();
    const CWPRETSTRUCT* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call && call->message == WM_INITDIALOG) {
        if (WatchedWindow* w = Watched(call->hwnd)) {
            w->initialised = true;
        }
    } else if (code == HC_ACTION && call && call->message == WM_ACTIVATE &&
               LOWORD(call->wParam) == WA_INACTIVE) {
        FocusTakenAway(call->hwnd, reinterpret_cast<HWND>(call->lParam));
    }
    return CallNextHookEx(d.returnHook, code, wParam, lParam);
}

} // namespace

void hostUiInstall() {
    Driver& d = TheDriver();
    DWORD thread = GetCurrentThreadId();
    // A repeated call on the same thread does nothing. On another thread the old hooks are removed
    // first, as a thread hook sees only its own thread.
    if (d.hook && d.thread == thread) {
        return;
    }
    hostUiUninstall();
    d.hook = SetWindowsHookExA(WH_CBT, &CbtHook, nullptr, thread);
    d.returnHook = SetWindowsHookExA(WH_CALLWNDPROCRET, &ReturnHook, nullptr, thread);
    // Stays 0 if the CBT hook failed, so a later call installs again.
    d.thread = d.hook ? thread : 0;
}

void hostUiUninstall() {
    Driver& d = TheDriver();
    StopPolling();
    StopFocusReturn();
    if (d.hook) {
        UnhookWindowsHookEx(d.hook);
    }
    if (d.returnHook) {
        UnhookWindowsHookEx(d.returnHook);
    }
    d.hook = nullptr;
    d.returnHook = nullptr;
    d.thread = 0;
    d.windows.clear();
}

void hostUiSetMode(HostUiMode mode) {
    TheDriver().mode = mode;
}

HostUiMode hostUiGetMode() {
    return TheDriver().mode;
}

bool hostUiAnswering() {
    Driver& d = TheDriver();
    return d.current != nullptr && (d.mode == kHostUiScript || d.mode == kHostUiTerminal);
}

int hostUiWindowCount() {
    return int(TheDriver().records.size());
}

// Copies the record out; on a bad index or null pointer it returns false and leaves the target
// untouched.
bool hostUiWindowRecord(int index, HostUiRecord* record) {
    Driver& d = TheDriver();
    if (!record || index < 0 || index >= int(d.records.size())) {
        return false;
    }
    *record = d.records[size_t(index)];
    return true;
}

void hostUiClearRecords() {
    Driver& d = TheDriver();
    d.records.clear();
    for (WatchedWindow& w : d.windows) {
        // Without this, destroying a window that is still open would index into the emptied
        // records.
        w.recordIndex = -1;
    }
}

// With a window being taken, the picture is made at once and the result tells whether it was
// saved. Otherwise the path is armed for the next window Take sees, and true means only that;
// hostUiScreenshotSaved gives the outcome later.
bool hostUiSaveScreenshot(const char* pngPath) {
    Driver& d = TheDriver();
    if (!pngPath || !*pngPath) {
        return false;
    }
    d.screenshotSaved = false;
    if (d.current && IsWindow(d.current)) {
        d.screenshotArmed = false;
        d.screenshotSaved = SaveWindowPicture(d.current, pngPath);
        return d.screenshotSaved;
    }
    d.screenshotPath = pngPath;
    d.screenshotArmed = true;
    return true;
}

bool hostUiScreenshotSaved() {
    return TheDriver().screenshotSaved;
}
