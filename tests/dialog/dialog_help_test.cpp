// The help button opens clayerbefehl.html with the shell's open action. When the
// page is there but nothing can show it, a box says so and where the page is;
// when there is no page, the host alert says that. Either way the dialog stays
// open, and it stays usable while the program started for the page runs.
#include "tests/dialog/dialog_host.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "tests/dialog/help_association.h"
#include "tests/support/test_files.h"

namespace {

// Runs the dialog from a list of scripted inputs and presses its help button, once with the page
// in place and once without. Both tests then check the alerts, the recorded windows and the stored
// layer name, and a text file shows whether the page was opened. The text is split after \xFC
// because a hex escape takes in all hex digits that follow, and b and f are such digits.
const char kHelpMissing[] = "Hilfe Datei nicht gefunden ! Bitte \xFC"
                            "berpr\xFC"
                            "fen Sie den Supportpfad";

std::string HelpCopy() {
    return ProgramFolder() + "\\clayerbefehl.html";
}
std::string HelpRecord() {
    return ProgramFolder() + "\\help_opened.txt";
}
std::string HelpRecorder() {
    return ProgramFolder() + "\\help_recorder.exe";
}
std::string NoProgramText() {
    return "Kein Programm konnte die Hilfe anzeigen.\n\nDie Hilfeseite steht in:\n" + HelpCopy();
}

// Asks the open preset dialog, from another thread, to answer a message that does
// nothing, again and again, and keeps the longest wait: a dialog whose thread
// waits for something else answers late or not at all.
class ResponsivenessProbe {
public:
    ResponsivenessProbe() : m_thread([this] { Run(); }) {}
    ~ResponsivenessProbe() {
        m_stop = true;
        m_thread.join();
    }
    ResponsivenessProbe(const ResponsivenessProbe&) = delete;
    ResponsivenessProbe& operator=(const ResponsivenessProbe&) = delete;
    DWORD longestWait() const { return m_longest; }
    int answers() const { return m_answers; }

private:
    void Run() {
        while (!m_stop) {
            HWND dialog = FindWindowA("#32770", "Layervorgabe");
            if (dialog) {
                const DWORD start = GetTickCount();
                DWORD_PTR result = 0;
                if (SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_NORMAL, kGiveUp, &result)) {
                    ++m_answers;
                }
                m_longest = std::max<DWORD>(m_longest, GetTickCount() - start);
            }
            Sleep(20);
        }
    }

    static const UINT kGiveUp = 2000;
    std::atomic<bool> m_stop{false};
    std::atomic<DWORD> m_longest{0};
    std::atomic<int> m_answers{0};
    std::thread m_thread;
};

class HelpTest : public PresetDialogTest {
protected:
    void SetUp() override {
        PresetDialogTest::SetUp();
        // A record left by an earlier run would pass for a page opened now, and a leftover page
        // would spoil the missing-page test.
        DeleteFileA(HelpCopy().c_str());
        DeleteFileA(HelpRecord().c_str());
    }
    void TearDown() override {
        DeleteFileA(HelpCopy().c_str());
        DeleteFileA(HelpRecord().c_str());
        PresetDialogTest::TearDown();
    }
};

// The build puts the page beside the host shell, two folders up.
bool CopyHelpPage() {
    return CopyFileA((ProgramFolder() + "\\..\\..\\clayerbefehl.html").c_str(), HelpCopy().c_str(),
                     FALSE) != 0;
}

TEST_F(HelpTest, OpensTheHelpPageAndStaysOpen) {
    ASSERT_TRUE(CopyHelpPage()) << "no help page in the bin folder";
    HelpAssociation association(HelpRecorder());
    ASSERT_TRUE(association.installed());

    EXPECT_EQ(RunLayervorgabe({"203=Offen", "204=Bem", "205=Text", "Hilfe", "Speichern"}),
              kHostCommandEnded);
    std::string opened = WaitForRecordedHelp(HelpRecord(), 10000);
    ASSERT_FALSE(opened.empty()) << "the shell did not open the help page";
    const std::string name = "clayerbefehl.html";
    ASSERT_GE(opened.size(), name.size());
    EXPECT_EQ(opened.substr(opened.size() - name.size()), name) << opened;
    EXPECT_EQ(hostAlertCount(), 0);
    ASSERT_EQ(hostUiWindowCount(), 1);
    EXPECT_STREQ(Record(0).closedBy, "Speichern") << "the dialog closed on help";
    EXPECT_EQ(StoredValue("SchraffurLayer", "Layername"), "Offen");
}

TEST_F(HelpTest, MissingHelpPageAlertsAndStaysOpen) {
    HelpAssociation association(HelpRecorder());
    ASSERT_TRUE(association.installed());
    ASSERT_FALSE(dorq_test::FileOrFolderExists(HelpCopy()));

    EXPECT_EQ(RunLayervorgabe({"203=Trotzdem", "204=Bem", "205=Text", "Hilfe", "OK", "Hilfe", "OK",
                               "Speichern"}),
              kHostCommandEnded);
    EXPECT_EQ(hostAlertCount(), 2);
    EXPECT_STREQ(hostLastAlert(), kHelpMissing);
    ASSERT_EQ(hostUiWindowCount(), 3);
    HostUiRecord alert = Record(1);
    EXPECT_EQ(alert.kind, kHostUiMessageBox);
    EXPECT_STREQ(alert.caption, HOST_ALERT_CAPTION);
    EXPECT_STREQ(alert.text, kHelpMissing);
    EXPECT_STREQ(Record(0).closedBy, "Speichern") << "the dialog closed on help";
    EXPECT_EQ(StoredValue("SchraffurLayer", "Layername"), "Trotzdem");
    EXPECT_TRUE(WaitForRecordedHelp(HelpRecord(), 500).empty()) << "a missing page was opened";
}

// No program is registered for .html files: the page is there, and the box says
// that nothing could show it and where it is, not that it was not found.
TEST_F(HelpTest, PageWithoutProgramSaysWhereThePageIs) {
    ASSERT_TRUE(CopyHelpPage()) << "no help page in the bin folder";

    EXPECT_EQ(RunLayervorgabe({"203=Ohne", "204=Bem", "205=Text", "Hilfe", "OK", "Speichern"}),
              kHostCommandEnded);
    EXPECT_EQ(hostAlertCount(), 0) << hostLastAlert();
    ASSERT_EQ(hostUiWindowCount(), 2);
    HostUiRecord box = Record(1);
    EXPECT_EQ(box.kind, kHostUiMessageBox);
    EXPECT_STREQ(box.caption, "Achtung !!!");
    EXPECT_EQ(std::string(box.text), NoProgramText());
    EXPECT_STREQ(Record(0).closedBy, "Speichern") << "the dialog closed on help";
    EXPECT_EQ(StoredValue("SchraffurLayer", "Layername"), "Ohne");
}

// The program started for the page keeps running (a browser's first window) or
// says only after a while that it could not show the page: the dialog answers all
// the while, and a late refusal is told all the same.
TEST_F(HelpTest, DialogStaysUsableWhileTheProgramRuns) {
    struct Case {
        const char* name;
        const char* recorderOptions;
        bool refused;
    };
    const Case cases[] = {
        {"runs on as a browser does", "--bleiben 3000", false},
        {"refuses after a while", "--ablehnen 1500", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartClean();
        DeleteFileA(HelpRecord().c_str());
        ASSERT_TRUE(CopyHelpPage()) << "no help page in the bin folder";
        HelpAssociation association(HelpRecorder(), c.recorderOptions);
        ASSERT_TRUE(association.installed());
        HostCommandOutcome outcome;
        DWORD longestWait = 0;
        {
            ResponsivenessProbe probe;
            outcome =
                c.refused
                    ? RunLayervorgabe(
                          {"203=Offen", "204=Bem", "205=Text", "Hilfe", "OK", "Speichern"})
                    : RunLayervorgabe({"203=Offen", "204=Bem", "205=Text", "Hilfe", "Speichern"});
            longestWait = probe.longestWait();
            EXPECT_GT(probe.answers(), 0) << "the probe never found the dialog";
        }
        EXPECT_EQ(outcome, kHostCommandEnded);
        EXPECT_FALSE(WaitForRecordedHelp(HelpRecord(), 1000).empty())
            << "the program for the page was not started";
        EXPECT_LT(longestWait, 1000u) << "the dialog did not answer while the program ran";
        EXPECT_EQ(hostAlertCount(), 0) << hostLastAlert();
        ASSERT_EQ(hostUiWindowCount(), c.refused ? 2 : 1);
        if (c.refused) {
            EXPECT_EQ(std::string(Record(1).text), NoProgramText());
        }
        EXPECT_STREQ(Record(0).closedBy, "Speichern");
        EXPECT_EQ(StoredValue("SchraffurLayer", "Layername"), "Offen");
        DeleteFileA(HelpCopy().c_str());
    }
}

} // namespace
