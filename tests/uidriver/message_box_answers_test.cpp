// The driver answers Windows message boxes, the host's alert box included, from
// the input lines and records what each showed.
#include "tests/uidriver/driver_fixture.h"

#include "hostapi/cmdline.h"

namespace {

// One box and the lines offered to it. closedBy is the line as typed, so "ok" stays lower case,
// with two exceptions: an empty line is recorded as "ENTER" and running out of lines as "Ende der
// Eingabe".
struct BoxCase {
    const char* what;
    UINT style;
    std::initializer_list<const char*> lines;
    int expected;
    const char* closedBy;
    // True when a line before the accepted one fits no button and must draw the hint.
    bool hinted;
};

// At the end of input OK is taken if the box has it, else cancel, else the first button:
// MB_OKCANCEL gives IDOK, MB_YESNOCANCEL IDCANCEL and MB_YESNO IDYES. The id "6" is IDYES.
TEST_F(DriverTest, MessageBoxAnswersFromTheInputLines) {
    const BoxCase cases[] = {
        {"empty line presses OK", MB_OK | MB_ICONWARNING, {""}, IDOK, "ENTER", false},
        {"OK presses OK", MB_OK, {"OK"}, IDOK, "OK", false},
        {"ok in any case", MB_OKCANCEL, {"ok"}, IDOK, "ok", false},
        {"ESC cancels", MB_OKCANCEL, {"ESC"}, IDCANCEL, "ESC", false},
        {"ESC on a box with only OK is OK", MB_OK, {"esc"}, IDOK, "esc", false},
        {"a button's text", MB_YESNO, {"Nein"}, IDNO, "Nein", false},
        {"a button's id", MB_YESNOCANCEL, {"6"}, IDYES, "6", false},
        {"unknown line, then a button", MB_YESNO, {"vielleicht", "Ja"}, IDYES, "Ja", true},
        {"OK where there is none is unknown", MB_YESNO, {"OK", "Nein"}, IDNO, "Nein", true},
        {"end of input presses OK", MB_OKCANCEL, {}, IDOK, "Ende der Eingabe", false},
        {"end of input, no OK: cancel", MB_YESNOCANCEL, {}, IDCANCEL, "Ende der Eingabe", false},
        {"end of input, yes/no: first button", MB_YESNO, {}, IDYES, "Ende der Eingabe", false},
    };
    for (const BoxCase& c : cases) {
        // The rows share one fixture, so records, transcript and leftover lines are cleared before
        // each box.
        hostUiClearRecords();
        hostClearTranscript();
        hostClearInput();
        Lines(c.lines);
        int result = MessageBoxA(nullptr, "Der Text der Box", "Achtung !!!", c.style);
        EXPECT_EQ(result, c.expected) << c.what;
        ASSERT_EQ(hostUiWindowCount(), 1) << c.what;
        HostUiRecord record = Record(0);
        EXPECT_EQ(record.kind, kHostUiMessageBox) << c.what;
        EXPECT_STREQ(record.caption, "Achtung !!!") << c.what;
        EXPECT_STREQ(record.text, "Der Text der Box") << c.what;
        EXPECT_EQ(record.result, c.expected) << c.what;
        EXPECT_STREQ(record.closedBy, c.closedBy) << c.what;
        std::string transcript = Transcript();
        EXPECT_NE(transcript.find("\n[Achtung !!!] Der Text der Box"), std::string::npos)
            << c.what << ": " << transcript;
        // Compared with the expected flag, so a hint where none belongs fails as well as a lacking
        // one.
        EXPECT_EQ(transcript.find("Unbekannte Antwort") != std::string::npos, c.hinted)
            << c.what << ": " << transcript;
    }
}

TEST_F(DriverTest, HostAlertBoxIsAnsweredWithTheHostCaption) {
    Lines({""});
    acedAlert("Hilfe Datei nicht gefunden !");
    ASSERT_EQ(hostUiWindowCount(), 1);
    HostUiRecord record = Record(0);
    EXPECT_STREQ(record.caption, HOST_ALERT_CAPTION);
    EXPECT_STREQ(record.text, "Hilfe Datei nicht gefunden !");
    EXPECT_EQ(record.result, IDOK);
    // HOST_ALERT_CAPTION has to be a string literal, because it is joined to its neighbours at
    // compile time.
    EXPECT_NE(Transcript().find("[" HOST_ALERT_CAPTION "] Hilfe Datei nicht gefunden !"),
              std::string::npos);
}

// The answers differ from box to box, so a box that took two lines, or none, would shift the
// results of those after it.
TEST_F(DriverTest, BoxesInARowTakeOneLineEachInOrder) {
    Lines({"Nein", "Ja", "OK"});
    EXPECT_EQ(MessageBoxA(nullptr, "eins", "A", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "zwei", "B", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBoxA(nullptr, "drei", "C", MB_OK), IDOK);
    ASSERT_EQ(hostUiWindowCount(), 3);
    const char* texts[] = {"eins", "zwei", "drei"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(Record(i).text, texts[i]) << "box " << i;
    }
}

// Runs every 100 ms until the box is there. "#32770" is the window class of Windows dialogs,
// message boxes included. While the box is not found or not yet visible the timer stays alive and
// tries again.
void CALLBACK PersonSaysYes(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = FindWindowA("#32770", "Frage");
    if (box && IsWindowVisible(box)) {
        KillTimer(nullptr, id);
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
    }
}

TEST_F(DriverTest, RecordOnlyModeLeavesTheAnswerToSomeoneElse) {
    hostUiSetMode(kHostUiRecordOnly);
    Lines({"Nein"});
    // Someone else answers: a thread timer standing in for the person.
    UINT_PTR timer = SetTimer(nullptr, 0, 100, &PersonSaysYes);
    int result = MessageBoxA(nullptr, "Wirklich?", "Frage", MB_YESNO);
    // Ends the timer in case the box closed without the callback having answered it.
    KillTimer(nullptr, timer);
    EXPECT_EQ(result, IDYES);
    ASSERT_EQ(hostUiWindowCount(), 1);
    EXPECT_STREQ(Record(0).text, "Wirklich?");
    EXPECT_STREQ(Record(0).closedBy, "Benutzer");
    EXPECT_EQ(Transcript().find("[Frage]"), std::string::npos) << "nothing printed";
    char line[16];
    // The queued "Nein" is still there to be read, and the result was IDYES, so the driver neither
    // used nor dropped it.
    EXPECT_TRUE(hostReadLine(nullptr, line, sizeof line)) << "the line was not used";
    EXPECT_STREQ(line, "Nein");
}

} // namespace
