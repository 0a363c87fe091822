#include "uidriver/started_programs.h"
#include "win32/unique_handle.h"

#include <tlhelp32.h>

#include <algorithm>

namespace {

// A browser that shows the page runs on: it is waited for this long only.
const DWORD kLongestWaitMilliseconds = 6000;
// How long a window may take to look at the ended program and say what came of it.
const DWORD kAfterwardsMilliseconds = 500;
const DWORD kLookMilliseconds = 20;

bool StartedSince(const std::vector<DWORD>& runningBefore) {
    for (DWORD id : RunningChildPrograms()) {
        if (std::find(runningBefore.begin(), runningBefore.end(), id) == runningBefore.end()) {
            return true;
        }
    }
    return false;
}

void DeliverMessagesFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // The modal loop that is running must see it.
                PostQuitMessage(int(message.wParam));
                return;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        const DWORD passed = GetTickCount() - start;
        if (passed >= milliseconds) {
            return;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - passed, QS_ALLINPUT);
    }
}

} // namespace

std::vector<DWORD> RunningChildPrograms() {
    std::vector<DWORD> children;
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.valid()) {
        return children;
    }
    const DWORD self = GetCurrentProcessId();
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.get(), &entry); more;
         more = Process32Next(snapshot.get(), &entry)) {
        if (entry.th32ParentProcessID == self) {
            children.push_back(entry.th32ProcessID);
        }
    }
    return children;
}

void AwaitStartedPrograms(const std::vector<DWORD>& runningBefore) {
    if (!StartedSince(runningBefore)) {
        return;
    }
    const DWORD start = GetTickCount();
    while (StartedSince(runningBefore) && GetTickCount() - start < kLongestWaitMilliseconds) {
        DeliverMessagesFor(kLookMilliseconds);
    }
    DeliverMessagesFor(kAfterwardsMilliseconds);
}
