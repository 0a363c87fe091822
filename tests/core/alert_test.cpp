// acedAlert shows a real message box with the host's caption and waits for it.
#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"
#include "hostapi/lisp.h"
#include "win32/unique_handle.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {
// Watches for the alert box on its own thread, writes down what it showed and
// presses its OK button.
class AlertCloser {
public:
    // The thread starts inside the constructor and gets this object's address, so the object must
    // stay in place until the thread ends. The destructor therefore waits for it.
    AlertCloser() : m_thread(CreateThread(nullptr, 0, watch, this, 0, nullptr)) {}
    ~AlertCloser() { join(); }
    AlertCloser(const AlertCloser&) = delete;
    AlertCloser& operator=(const AlertCloser&) = delete;

    // Read text and found only after this call, since the other thread writes them without a lock.
    // A second call, as from the destructor, returns at once because the handle of an ended thread
    // stays signalled.
    void join() { WaitForSingleObject(m_thread.get(), 15000); }

    std::string text;
    bool found = false;

private:
    static DWORD WINAPI watch(void* self) {
        static_cast<AlertCloser*>(self)->closeWhenShown();
        return 0;
    }
    void closeWhenShown() {
        for (int tries = 0; tries < 1000; ++tries) {
            HWND box = FindWindowA("#32770", HOST_ALERT_CAPTION);
            if (box && IsWindowVisible(box)) {
                char shown[512] = {};
                GetDlgItemTextA(box, 0xFFFF, shown, sizeof shown);
                text = shown;
                found = true;
                // Posted after the text is read, because the box and its controls go away once OK
                // is handled.
                PostMessageA(box, WM_COMMAND, IDOK, 0);
                return;
            }
            Sleep(10);
        }
    }

    // Declared last, so text and found are already constructed when the thread starts.
    UniqueHandle m_thread;
};

TEST(Alert, ShowsTheTextUnderTheHostsCaptionAndIsRecorded) {
    hostResetCounters();
    const char* messages[] = {"Die Datei clayer.ini fehlt.", "Umlaute: \xc4\xd6\xdc\xdf", ""};
    int shown = 0;
    for (const char* message : messages) {
        // Must exist before acedAlert, which does not return until someone presses OK.
        AlertCloser closer;
        EXPECT_EQ(RTNORM, acedAlert(message)) << message;
        closer.join();
        ++shown;
        // For the empty message only found tells a box without text from no box at all.
        EXPECT_TRUE(closer.found) << message;
        EXPECT_EQ(message, closer.text) << message;
        EXPECT_EQ(shown, hostAlertCount()) << message;
        EXPECT_STREQ(message, hostLastAlert()) << message;
    }
    hostResetCounters();
    EXPECT_EQ(0, hostAlertCount());
    EXPECT_STREQ("", hostLastAlert());
}
} // namespace
