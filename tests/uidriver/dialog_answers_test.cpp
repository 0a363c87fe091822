// The driver answers a dialog: texts, list choices, buttons by caption or id,
// ESC and ENTER, unknown lines, the end of input; a box a handler opens is answered
// inside the dialog's run.
#include "tests/uidriver/driver_fixture.h"
#include "tests/uidriver/preset_like_dialog.h"

namespace {

// Finds the first control with the given id. The result points into the record passed in, so it is
// usable only while that record lives, and it is null when no id matches. Several controls can
// share -1, and then only the first of them is found.
const HostUiControl* Control(const HostUiRecord& record, int id) {
    for (int i = 0; i < record.controlCount; ++i) {
        if (record.controls[i].id == id) {
            return &record.controls[i];
        }
    }
    return nullptr;
}

TEST_F(DriverTest, DialogIsPrintedAndRecordedAsItOpened) {
    Lines({"ESC"});
    PresetLikeDialog dialog;
    dialog.DoModal();
    ASSERT_EQ(hostUiWindowCount(), 1);
    // Record returns a copy, so it still holds the captions and texts after DoModal has returned
    // and the window is gone.
    HostUiRecord record = Record(0);
    EXPECT_EQ(record.kind, kHostUiDialog);
    EXPECT_STREQ(record.caption, "Probevorgabe");
    struct Expected {
        int id;
        const char* className;
        const char* text;
    };
    const Expected controls[] = {
        {IDC_NAME, "Edit", "vorher"},       {IDC_OTHER_NAME, "Edit", ""},
        {IDC_COLOR, "ComboBox", ""},        {IDC_SAVE, "Button", "&Speichern"},
        {IDCANCEL, "Button", "&Abbrechen"}, {IDC_HELP_BUTTON, "Button", "&Hilfe"},
    };
    for (const Expected& e : controls) {
        // Looked up by id, so the order in which the driver lists the controls does not matter
        // here.
        const HostUiControl* c = Control(record, e.id);
        ASSERT_NE(c, nullptr) << "control " << e.id;
        EXPECT_STREQ(c->className, e.className) << "control " << e.id;
        EXPECT_STREQ(c->text, e.text) << "control " << e.id;
    }
    const HostUiControl* combo = Control(record, IDC_COLOR);
    // -1 means that no entry is chosen, the same value the transcript shows as "#-1".
    EXPECT_EQ(combo->selected, -1);
    EXPECT_EQ(combo->itemCount, 10) << "the colours and the entry that opens the choice";
    // Six controls from the table above plus the two with id -1 make 8.
    EXPECT_EQ(record.controlCount, 8) << "the label and the group box too";
    EXPECT_NE(Control(record, -1), nullptr) << "unnamed controls are -1";

    std::string transcript = Transcript();
    // The leading line break in each piece pins it to the start of a printed line. The pieces are
    // searched one by one, so their order is not checked.
    const char* printed[] = {"\n[Probevorgabe]",
                             "\n  203 Edit \"vorher\"",
                             "\n  209 ComboBox \"\" #-1",
                             "\n  206 Button \"&Speichern\"",
                             "\n  -1 Static \"Schraffur\"",
                             "\nAntwort: "};
    for (const char* p : printed) {
        EXPECT_NE(transcript.find(p), std::string::npos) << p << " in " << transcript;
    }
}

// One way of closing the dialog. The result is what DoModal returns, while recordedCommand is the
// command that closed the dialog. They differ for the save button, which records IDC_SAVE although
// its handler ends the dialog with IDOK.
struct DialogCase {
    const char* what;
    std::initializer_list<const char*> lines;
    INT_PTR result;
    // Handler names in call order, each followed by a space, so an extra or a lacking call changes
    // the string.
    const char* log;
    int recordedCommand;
    const char* closedBy;
};

// Every row must leave exactly one window record and one log entry, whether the closing line is a
// key, a caption, an id or the end of input. Captions match without the "&" of the template:
// "Speichern" presses "&Speichern". The id "2" is IDCANCEL.
TEST_F(DriverTest, DialogClosesTheWayTheAnswerSays) {
    const DialogCase cases[] = {
        {"ESC: the dialog manager's cancel", {"ESC"}, IDCANCEL, "cancel ", IDCANCEL, "ESC"},
        {"ENTER: the dialog manager's OK", {"ENTER"}, IDOK, "ok ", IDOK, "ENTER"},
        {"cancel button by caption", {"Abbrechen"}, IDCANCEL, "cancel ", IDCANCEL, "Abbrechen"},
        {"caption in any case", {"abbrechen"}, IDCANCEL, "cancel ", IDCANCEL, "abbrechen"},
        {"cancel button by id", {"2"}, IDCANCEL, "cancel ", IDCANCEL, "2"},
        {"save by caption", {"Speichern"}, IDOK, "save ", IDC_SAVE, "Speichern"},
        {"save by id", {"206"}, IDOK, "save ", IDC_SAVE, "206"},
        {"unknown lines are skipped",
         {"Quatsch", "999", "209#99", "77=x", "Name", "ESC"},
         IDCANCEL,
         "cancel ",
         IDCANCEL,
         "ESC"},
        {"end of input cancels", {}, IDCANCEL, "cancel ", IDCANCEL, "Ende der Eingabe"},
        {"end of input after answers",
         {"203=neu"},
         IDCANCEL,
         "cancel ",
         IDCANCEL,
         "Ende der Eingabe"},
    };
    for (const DialogCase& c : cases) {
        // SetUp runs once per test, not per row, so each row clears what the row before it left.
        // Otherwise the window count would grow past 1 and unread lines would answer the next
        // dialog.
        hostUiClearRecords();
        hostClearTranscript();
        hostClearInput();
        Lines(c.lines);
        PresetLikeDialog dialog;
        EXPECT_EQ(dialog.DoModal(), c.result) << c.what;
        EXPECT_EQ(dialog.log, c.log) << c.what;
        ASSERT_EQ(hostUiWindowCount(), 1) << c.what;
        HostUiRecord record = Record(0);
        // For "206" the record holds 206 while DoModal returned IDOK.
        EXPECT_EQ(record.result, c.recordedCommand) << c.what;
        EXPECT_STREQ(record.closedBy, c.closedBy) << c.what;
    }
}

// Each refused line consumes only itself: the dialog stays open and the next line is read, until
// ESC closes it. 209 has 10 entries, so 99 lies outside 0 to 9, and 204 exists but is an edit
// field, so a position means nothing there.
TEST_F(DriverTest, UnknownLinesGetHintsAndTheDialogStaysOpen) {
    Lines({"Quatsch", "999", "209#99", "204#1", "Name", "ESC"});
    PresetLikeDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    std::string transcript = Transcript();
    const char* hints[] = {"Unbekannte Antwort", "Kein Steuerelement mit der id 999",
                           "Position 99 gibt es in 209 nicht (0 bis 9)",
                           "Kein Kombinationsfeld mit der id 204"};
    for (const char* h : hints) {
        EXPECT_NE(transcript.find(h), std::string::npos) << h << " in " << transcript;
    }
    // "Name" is a group box: no button to press, so it is no answer either.
    EXPECT_EQ(dialog.log, "cancel ");
}

// Numbers past the range of an id or a position are never wrapped into it: each
// line below would, wrapped, reach the control or entry named in its comment.
TEST_F(DriverTest, NumbersOutOfRangeNameNoControlAndNoPosition) {
    // The hint must repeat the number as it was typed. A wrapped value would show up as a
    // different number, or as no hint at all.
    struct Case {
        const char* line;
        const char* hint;
    };
    const Case cases[] = {
        {"4294967499=X", "\nKein Steuerelement mit der id 4294967499."},   // 203
        {"-4294967093=X", "\nKein Steuerelement mit der id -4294967093."}, // 203
        {"65739=X", "\nKein Steuerelement mit der id 65739."},             // 203 in 16 bits
        {"2147483647=X", "\nKein Steuerelement mit der id 2147483647."},   // none
        {"99999999999999999999999=X", "\nKein Steuerelement mit der id 99999999999999999999999."},
        {"4294967505#3", "\nKein Kombinationsfeld mit der id 4294967505."},          // 209
        {"4294967502", "\nKein Steuerelement mit der id 4294967502."},               // Speichern
        {"209#4294967299", "\nPosition 4294967299 gibt es in 209 nicht (0 bis 9)."}, // 3
        {"209#-4294967293", "\nPosition -4294967293 gibt es in 209 nicht (0 bis 9)."},
        {"209#2147483648", "\nPosition 2147483648 gibt es in 209 nicht (0 bis 9)."}, // INT_MIN
    };
    for (const Case& c : cases) {
        hostUiClearRecords();
        hostClearTranscript();
        hostClearInput();
        // The save that follows closes the dialog and copies the name and the list position out,
        // which makes any change by the first line visible. Taken modulo 4294967296, 4294967499
        // would be 203 and the saved name would become "X".
        Lines({c.line, "Speichern"});
        PresetLikeDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.line;
        // A wrapped "4294967505#3" would put "chosen " in front of the save.
        EXPECT_EQ(dialog.log, "save ") << c.line << ": nothing but the save reached the dialog";
        EXPECT_EQ(dialog.savedName, "vorher") << c.line;
        EXPECT_EQ(dialog.savedPosition, -1) << c.line;
        // The prompt has to follow the hint directly, so the line was refused and the next one
        // asked for. This also catches 4294967502: wrapped to 206 it would press save itself and
        // leave the same log, but no hint.
        EXPECT_NE(Transcript().find(std::string(c.hint) + "\nAntwort: "), std::string::npos)
            << c.line << " in " << Transcript();
    }
}

TEST_F(DriverTest, TextOfAnyLengthReachesTheFieldWhole) {
    // 5000 letters and "Ende" make 5004 characters. The distinct tail shows that the end of the
    // text arrived, not just its start.
    std::string name(5000, 'n');
    name += "Ende";
    std::string line = "203=" + name;
    Lines({line.c_str(), "Speichern"});
    std::string inField;
    PresetLikeDialog dialog;
    // The field is read in the save handler because its window no longer exists after DoModal. The
    // dialog's own savedName cannot serve here, since OnSave reads through a buffer of 128 bytes.
    dialog.onSave = [&](PresetLikeDialog& d) {
        std::string text(8192, '\0');
        // GetDlgItemTextA returns the number of characters copied without the terminator, so the
        // resize cuts the buffer of 8192 down to the text.
        text.resize(size_t(GetDlgItemTextA(d.m_hWnd, IDC_NAME, &text[0], int(text.size()))));
        inField = text;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(inField, name);
}

// Answers are applied in the order of the lines, so the name and the position are set before the
// handler reads them. CB_SETCURSEL alone sends no CBN_SELCHANGE, so "chosen " in the log needs a
// notification of its own.
TEST_F(DriverTest, TextsAndListChoicesReachTheDialogBeforeItSaves) {
    Lines({"203=Schraffur-Layer", "209#3", "Speichern"});
    PresetLikeDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Save calls the host's OK itself, past this class's OnOK.
    EXPECT_EQ(dialog.log, "chosen save ") << "the choice was notified as a user's would be";
    EXPECT_EQ(dialog.savedName, "Schraffur-Layer");
    EXPECT_EQ(dialog.savedPosition, 3);
    EXPECT_EQ(dialog.savedColorIndex, 2) << "position 3 is Gelb, colour 2";
}

// Typing into the box selects no entry, so CB_GETCURSEL gives -1, yet the box still turns the text
// "5" into colour 5. Both values differ from the initial -2, which shows that OnSave ran.
TEST_F(DriverTest, ColourBoxTextWithoutAChoiceGivesTheTypedIndex) {
    Lines({"209=5", "Speichern"});
    PresetLikeDialog dialog;
    dialog.DoModal();
    EXPECT_EQ(dialog.savedPosition, -1);
    EXPECT_EQ(dialog.savedColorIndex, 5);
}

// No line is queued, so the first read already meets the end of input. The log holds one refusal
// and no "cancel ", so the dialog ended without the base class's OnCancel. Without this forced end
// the run would have no further input to close it.
TEST_F(DriverTest, EndOfInputClosesEvenADialogThatRefusesToCancel) {
    PresetLikeDialog dialog;
    dialog.refuseCancel = true;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.log, "refused ");
    EXPECT_STREQ(Record(0).closedBy, "Ende der Eingabe");
}

// "Hilfe" runs OnHelp, which blocks in its message box. The empty line presses OK there, the
// handler goes on to "after-help ", and only then does "Abbrechen" reach the dialog.
TEST_F(DriverTest, BoxOpenedByAHandlerIsAnsweredInsideTheDialog) {
    Lines({"Hilfe", "", "Abbrechen"});
    PresetLikeDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.log, "help after-help cancel ");
    ASSERT_EQ(hostUiWindowCount(), 2);
    // Records are numbered by opening, so the dialog is 0 and the box 1 although the box closes
    // first.
    HostUiRecord outer = Record(0);
    HostUiRecord inner = Record(1);
    EXPECT_EQ(outer.kind, kHostUiDialog);
    EXPECT_EQ(inner.kind, kHostUiMessageBox);
    EXPECT_STREQ(inner.text, "Keine Hilfe da");
    EXPECT_EQ(inner.result, IDOK);
    EXPECT_STREQ(outer.closedBy, "Abbrechen");
}

// The single line is used up by opening the box. The end of input then presses the box's OK,
// OnHelp finishes, and the dialog meets the same end of input and is cancelled.
TEST_F(DriverTest, EndOfInputInsideANestedBoxClosesBoxThenDialog) {
    Lines({"Hilfe"});
    PresetLikeDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.log, "help after-help cancel ");
    ASSERT_EQ(hostUiWindowCount(), 2);
    EXPECT_STREQ(Record(1).closedBy, "Ende der Eingabe");
    EXPECT_STREQ(Record(0).closedBy, "Ende der Eingabe");
}

// Window timers repeat, so the timer is ended first and the cancel is sent once. Posting lets the
// callback return before the dialog's message loop handles the command.
void CALLBACK PersonCancels(HWND hWnd, UINT, UINT_PTR id, DWORD) {
    KillTimer(hWnd, id);
    PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

// The queued "Speichern" would close the dialog with IDOK if the driver read it. The timer cancels
// instead, so the result and the log tell the two apart.
TEST_F(DriverTest, RecordOnlyModeDoesNotAnswerDialogs) {
    hostUiSetMode(kHostUiRecordOnly);
    Lines({"Speichern"});
    PresetLikeDialog dialog;
    // The person: closes the dialog a while after it opened.
    dialog.onInit = [](PresetLikeDialog& d) { SetTimer(d.m_hWnd, 1, 300, &PersonCancels); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.log, "cancel ");
    ASSERT_EQ(hostUiWindowCount(), 1);
    EXPECT_STREQ(Record(0).caption, "Probevorgabe");
    EXPECT_STREQ(Record(0).closedBy, "Benutzer");
    EXPECT_EQ(Transcript().find("[Probevorgabe]"), std::string::npos);
}

} // namespace

namespace {

TEST_F(DriverTest, AnsweringIsTrueOnlyWhileTheDriverReadsForAWindow) {
    EXPECT_FALSE(hostUiAnswering());
    bool duringAnswer = false;
    PresetLikeDialog dialog;
    // The flag is sampled inside the save handler, which runs within DoModal while the driver is
    // applying "Speichern". Before and after the run it must be false.
    dialog.onSave = [&](PresetLikeDialog&) { duringAnswer = hostUiAnswering(); };
    Lines({"Speichern"});
    dialog.DoModal();
    EXPECT_TRUE(duringAnswer);
    EXPECT_FALSE(hostUiAnswering());
}

} // namespace
