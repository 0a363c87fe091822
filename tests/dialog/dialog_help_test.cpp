// The help button opens clayerbefehl.html with the shell's open action; when the
// shell cannot, the host alert says so. Either way the dialog stays open.
#include "tests/dialog/dialog_host.h"

#include <windows.h>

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

TEST_F(HelpTest, OpensTheHelpPageAndStaysOpen) {
    // The build puts the page beside the host shell, two folders up.
    ASSERT_TRUE(CopyFileA((ProgramFolder() + "\\..\\..\\clayerbefehl.html").c_str(),
                          HelpCopy().c_str(), FALSE))
        << "no help page in the bin folder";
    // Has to be in place before the dialog runs, so that opening the page leaves a record.
    HelpAssociation association(ProgramFolder() + "\\help_recorder.exe");
    ASSERT_TRUE(association.installed());

    EXPECT_EQ(RunLayervorgabe({"203=Offen", "204=Bem", "205=Text", "Hilfe", "Speichern"}),
              kHostCommandEnded);
    std::string opened = WaitForRecordedHelp(HelpRecord(), 10000);
    ASSERT_FALSE(opened.empty()) << "the shell did not open the help page";
    const std::string name = "clayerbefehl.html";
    // Guards the subtraction below, which would wrap around on a shorter text.
    ASSERT_GE(opened.size(), name.size());
    EXPECT_EQ(opened.substr(opened.size() - name.size()), name) << opened;
    EXPECT_EQ(hostAlertCount(), 0);
    ASSERT_EQ(hostUiWindowCount(), 1);
    EXPECT_STREQ(Record(0).closedBy, "Speichern") << "the dialog closed on help";
    EXPECT_EQ(StoredValue("SchraffurLayer", "Layername"), "Offen");
}

TEST_F(HelpTest, MissingHelpPageAlertsAndStaysOpen) {
    HelpAssociation association(ProgramFolder() + "\\help_recorder.exe");
    ASSERT_TRUE(association.installed());
    ASSERT_FALSE(dorq_test::FileOrFolderExists(HelpCopy()));

    // The OK after each Hilfe answers the alert it raised; Speichern then goes to the dialog.
    EXPECT_EQ(RunLayervorgabe({"203=Trotzdem", "204=Bem", "205=Text", "Hilfe", "OK", "Hilfe", "OK",
                               "Speichern"}),
              kHostCommandEnded);
    EXPECT_EQ(hostAlertCount(), 2);
    EXPECT_STREQ(hostLastAlert(), kHelpMissing);
    // The dialog is record 0 and the two alerts follow it.
    ASSERT_EQ(hostUiWindowCount(), 3);
    HostUiRecord alert = Record(1);
    EXPECT_EQ(alert.kind, kHostUiMessageBox);
    EXPECT_STREQ(alert.caption, HOST_ALERT_CAPTION);
    EXPECT_STREQ(alert.text, kHelpMissing);
    EXPECT_STREQ(Record(0).closedBy, "Speichern") << "the dialog closed on help";
    EXPECT_EQ(StoredValue("SchraffurLayer", "Layername"), "Trotzdem");
    // A short wait, as nothing is expected to arrive.
    EXPECT_TRUE(WaitForRecordedHelp(HelpRecord(), 500).empty()) << "a missing page was opened";
}

} // namespace
