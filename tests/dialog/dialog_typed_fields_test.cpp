// What the user types into the preset dialog is stored or refused, never dropped
// without a word: blank names and colour texts that name no colour are refused
// with a box naming the row, the keyboard focus then on that field; a typed colour
// index is stored as a pick of that colour; Enter tells what was not saved.
#include "tests/dialog/dialog_host.h"

#include <windows.h>

#include "tests/support/test_files.h"

using dorq_test::kComplete;
using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

namespace {

// The control that has the keyboard focus, a combo box for its edit field.
int FocusedControl() {
    // The edit field of a combo box is a child of the box, so the loop climbs until the parent is
    // the dialog. The dialog must still be open; without a focus the result is 0.
    HWND focus = GetFocus();
    HWND dialog = OpenPresetDialog();
    while (focus && GetParent(focus) && GetParent(focus) != dialog) {
        focus = GetParent(focus);
    }
    return focus ? GetDlgCtrlID(focus) : 0;
}

// The umlaut is written as its byte in code page 1252, so the expected text does not hang on the
// encoding of the source.
std::string BlankWarning(const char* label) {
    return std::string("Der Layername f\xFC") + "r " + label +
           " darf nicht leer sein: erwartet wird ein Name.";
}

// The typed text is expected back unchanged between the quotes; an emptied field therefore gives a
// pair of quotes with nothing between.
std::string ColourWarning(const char* label, const std::string& typed) {
    return std::string("Ung\xFC") + "ltige Farbe \"" + typed + "\" f\xFC" + "r " + label +
           ": erwartet wird eine ganze Zahl von 1 bis 255 oder ein Eintrag der Liste.";
}

// Opens the dialog on the file (none when null), types the answers and closes it
// with the last line. False, with the failure noted, when the file cannot be made
// or the command does not end.
bool RunDialog(const char* what, const char* fileBefore, const std::vector<const char*>& answers,
               const char* closing) {
    // Null writes nothing and removes nothing, so the callers run StartClean before each case.
    if (fileBefore && !WriteRawFile(PresetPath(), fileBefore)) {
        ADD_FAILURE() << what << ": the preset file could not be made";
        return false;
    }
    // Every line is queued before the command starts, because hostRunCommand comes back only with
    // the outcome and leaves no moment to type in between.
    for (const char* line : answers) {
        hostPushInput(line);
    }
    hostPushInput(closing);
    const HostCommandOutcome outcome = hostRunCommand("LAYERVORGABE");
    EXPECT_EQ(outcome, kHostCommandEnded) << what;
    return outcome == kHostCommandEnded;
}

struct RefusalCase {
    const char* what;
    const char* fileBefore; // null: no preset file
    std::vector<std::string> typed;
    std::string warning;
    // For a combo box this is the id of the box itself, as FocusedControl reports it.
    int refusedId; // where the focus goes
};

// Runs the typed lines, Speichern, OK on the box, then ESC, and checks the refusal.
void ExpectRefused(const RefusalCase& c, HostUiRecord (*record)(int)) {
    // A failed ASSERT leaves only this function, so the caller's loop still goes on to the next
    // case.
    if (c.fileBefore) {
        ASSERT_TRUE(WriteRawFile(PresetPath(), c.fileBefore)) << c.what;
    }
    // Neither an id expected here nor the 0 of FocusedControl, so a callback that never ran shows
    // up as a wrong focus.
    int focused = -2;
    ScriptedInput answers;
    for (const std::string& line : c.typed) {
        answers.then(line);
    }
    // The focus is read in the callback of the last answer, while the dialog is still open; after
    // the command has ended there would be no window to ask.
    answers.then("Speichern").then("OK").then("ESC", [&] { focused = FocusedControl(); });
    EXPECT_EQ(hostRunCommand("LAYERVORGABE"), kHostCommandEnded) << c.what;
    EXPECT_TRUE(answers.used()) << c.what;
    // Record 0 is the dialog and record 1 the box over it; the assertion keeps record(1) from
    // being asked for when no box came.
    ASSERT_EQ(hostUiWindowCount(), 2) << c.what << "\n" << hostTranscript();
    HostUiRecord warning = record(1);
    EXPECT_EQ(warning.kind, kHostUiMessageBox) << c.what;
    EXPECT_STREQ(warning.caption, "Achtung !!!") << c.what;
    EXPECT_EQ(std::string(warning.text), c.warning) << c.what;
    EXPECT_STREQ(record(0).closedBy, "ESC") << c.what << ": the dialog did not stay open";
    EXPECT_EQ(focused, c.refusedId) << c.what << ": the focus is not on the refused field";
    // A save prints this line, even one that changes no colour (with -1), so its absence shows
    // that the refusal came before the save.
    EXPECT_EQ(CountOf(hostTranscript(), "zeilennummer"), 0) << c.what;
    if (c.fileBefore) {
        // The whole file is compared byte by byte, so values from the other rows must not have
        // been stored either, such as the pick "210#4" beside a blank 204.
        EXPECT_EQ(ReadRawFile(PresetPath()), c.fileBefore) << c.what << ": the file changed";
    } else {
        EXPECT_EQ(GetFileAttributesA(PresetPath().c_str()), INVALID_FILE_ATTRIBUTES)
            << c.what << ": a file was made";
    }
}

TEST_F(PresetDialogTest, ABlankNameIsRefusedNamingItsRow) {
    // The rows are checked from Schraffur over Bemassung to Text, not in the order typed: with 205
    // emptied before 204 the box still names Bemassung. Likewise the forbidden character in 203 is
    // reported ahead of the blank 204.
    const RefusalCase cases[] = {
        {"first start, nothing typed", nullptr, {}, BlankWarning("Schraffur"), 203},
        {"first start, one row left empty",
         nullptr,
         {"203=S", "205=T"},
         BlankWarning("Bemassung"),
         204},
        {"an emptied name", kComplete, {"203="}, BlankWarning("Schraffur"), 203},
        {"blanks only", kComplete, {"210#4", "204=   "}, BlankWarning("Bemassung"), 204},
        {"only blanks the profile read drops",
         kComplete,
         {"205=\t\v\f\x1a"},
         BlankWarning("Text"),
         205},
        {"the first blank row is named",
         kComplete,
         {"205=  ", "204="},
         BlankWarning("Bemassung"),
         204},
        {"an empty name in the file, left alone",
         "[SchraffurLayer]\r\nLayername=S\r\n[BemassungsLayer]\r\nLayername=B\r\n"
         "[TextLayer]\r\nLayername=\r\n",
         {},
         BlankWarning("Text"),
         205},
        {"a name the host refuses keeps its own warning",
         kComplete,
         {"203=A<B", "204="},
         std::string("Der Layername f\xFC") + "r Schraffur enth\xE4" +
             "lt das Zeichen \"<\", das in Layernamen nicht erlaubt ist.",
         203},
    };
    for (const RefusalCase& c : cases) {
        // The fixture is built once for the whole test, not once for each row of the table, so
        // every case has to clear what the one before left.
        StartClean();
        // Record belongs to the fixture and ExpectRefused does not, so it is handed over as a
        // function pointer.
        ExpectRefused(c, &PresetDialogTest::Record);
    }
}

TEST_F(PresetDialogTest, ATypedColourThatNamesNoColourIsRefused) {
    // 0 and 256 lie just outside the range 1 to 255. The first start types all three names, so
    // that the colour is the only thing left to refuse. With 212 typed before 210, Bemassung is
    // still the row named.
    const RefusalCase cases[] = {
        {"letters", kComplete, {"210=abc"}, ColourWarning("Bemassung", "abc"), 210},
        {"zero", kComplete, {"210=0"}, ColourWarning("Bemassung", "0"), 210},
        {"past the indices", kComplete, {"210=256"}, ColourWarning("Bemassung", "256"), 210},
        {"negative", kComplete, {"212=-1"}, ColourWarning("Text", "-1"), 212},
        {"digits and more", kComplete, {"209=3a"}, ColourWarning("Schraffur", "3a"), 209},
        {"a fraction", kComplete, {"209=2.5"}, ColourWarning("Schraffur", "2.5"), 209},
        {"emptied", kComplete, {"212="}, ColourWarning("Text", ""), 212},
        {"the entry that opens the choice, typed",
         kComplete,
         {"210=Weitere Farben..."},
         ColourWarning("Bemassung", "Weitere Farben..."),
         210},
        {"first start",
         nullptr,
         {"203=S", "204=B", "205=T", "212=rot?"},
         ColourWarning("Text", "rot?"),
         212},
        {"the first bad colour is named",
         kComplete,
         {"212=x", "210=y"},
         ColourWarning("Bemassung", "y"),
         210},
    };
    for (const RefusalCase& c : cases) {
        StartClean();
        ExpectRefused(c, &PresetDialogTest::Record);
    }
}

TEST_F(PresetDialogTest, ATypedColourIsStoredAsAPickOfIt) {
    struct Case {
        const char* what;
        const char* fileBefore;
        std::vector<const char*> answers;
        const char* section;
        const char* stored;
        // Follows the Bemassung colour alone: -1 when that colour stays as it was, even if another
        // row's colour changes.
        int dimensionPosition; // the line the save prints
    };
    // Typing "210=4" must end like the pick "210#5": 4 is stored and 5 is printed, one more than
    // the index. Indices that have to be added to the list, such as 30, 42 and 255, print 9.
    const Case cases[] = {
        {"index 1", kComplete, {"210=1"}, "BemassungsLayer", "1", 2},
        {"index 4, as a pick of Cyan", kComplete, {"210=4"}, "BemassungsLayer", "4", 5},
        {"the same by a pick", kComplete, {"210#5"}, "BemassungsLayer", "4", 5},
        {"the stored index typed again: nothing changed",
         kComplete,
         {"210=3"},
         "BemassungsLayer",
         "3",
         -1},
        {"index 255, added to the list", kComplete, {"210=255"}, "BemassungsLayer", "255", 9},
        {"blanks and leading zeros", kComplete, {"210= 030 "}, "BemassungsLayer", "30", 9},
        {"a name of the list", kComplete, {"210=Rot"}, "BemassungsLayer", "1", 2},
        {"hatch", kComplete, {"209=7"}, "SchraffurLayer", "7", -1},
        {"text", kComplete, {"212=100"}, "TextLayer", "100", -1},
        {"first start", nullptr, {"203=S", "204=B", "205=T", "212=5"}, "TextLayer", "5", -1},
        {"typed over a pick", kComplete, {"210#2", "210=42"}, "BemassungsLayer", "42", 9},
        {"a stored text that is no colour, left alone",
         "[SchraffurLayer]\r\nLayername=S\r\nLayerfarbe=abc\r\n[BemassungsLayer]\r\nLayername=B\r\n"
         "[TextLayer]\r\nLayername=T\r\n",
         {},
         "SchraffurLayer",
         "abc",
         -1},
    };
    for (const Case& c : cases) {
        StartClean();
        ASSERT_TRUE(RunDialog(c.what, c.fileBefore, c.answers, "Speichern"));
        // One window only: an accepted save shows no box.
        ASSERT_EQ(hostUiWindowCount(), 1) << c.what << "\n" << hostTranscript();
        EXPECT_STREQ(Record(0).closedBy, "Speichern") << c.what;
        EXPECT_EQ(StoredValue(c.section, "Layerfarbe"), c.stored) << c.what;
        // The blank and line feed after the number are part of the match, so a longer number that
        // begins with the same digits is not counted.
        const std::string line = "zeilennummer ist " + std::to_string(c.dimensionPosition) + " \n";
        EXPECT_EQ(CountOf(hostTranscript(), line), 1) << c.what << "\n" << hostTranscript();
    }
}

TEST_F(PresetDialogTest, AColourFromTheWholeChoiceIsStored) {
    ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete));
    // The pick opens a second window, and the next two answers go to that one: 30 is typed and OK
    // closes it. "Speichern" then reaches the dialog again. The save prints 9, just as for a typed
    // 30.
    EXPECT_EQ(RunLayervorgabe({"210#Weitere Farben...", "1002=30", "OK", "Speichern"}),
              kHostCommandEnded);
    ASSERT_EQ(hostUiWindowCount(), 2) << hostTranscript();
    EXPECT_STREQ(Record(1).caption, "Farbe w\xE4hlen");
    EXPECT_STREQ(Record(0).closedBy, "Speichern");
    EXPECT_EQ(StoredValue("BemassungsLayer", "Layerfarbe"), "30");
    EXPECT_EQ(CountOf(hostTranscript(), "zeilennummer ist 9 \n"), 1) << hostTranscript();
}

TEST_F(PresetDialogTest, EnterClosesWithoutSavingAndSaysSoWhenSomethingChanged) {
    const char kNotSaved[] =
        "\nDie \xC4nderungen wurden nicht gespeichert: gespeichert wird mit \"Speichern\" (Alt+S).";
    struct Case {
        const char* what;
        const char* fileBefore;
        std::vector<const char*> answers;
        // Judged by the values at closing, not by whether anything was typed: 203 set to "Neu" and
        // then back to "Schraffur" counts as unchanged.
        bool changed;
    };
    const Case cases[] = {
        {"nothing changed", kComplete, {}, false},
        {"a name typed", kComplete, {"203=Neu"}, true},
        {"a name typed back as it was", kComplete, {"203=Neu", "203=Schraffur"}, false},
        {"a colour picked", kComplete, {"210#4"}, true},
        {"a colour typed", kComplete, {"212=5"}, true},
        {"first start, nothing typed", nullptr, {}, false},
        {"first start, a name typed", nullptr, {"205=T"}, true},
    };
    for (const Case& c : cases) {
        StartClean();
        ASSERT_TRUE(RunDialog(c.what, c.fileBefore, c.answers, "ENTER"));
        ASSERT_EQ(hostUiWindowCount(), 1) << c.what;
        EXPECT_STREQ(Record(0).closedBy, "ENTER") << c.what;
        // Enter gives IDOK although nothing is stored, so this result must not be read as a sign
        // of a save.
        EXPECT_EQ(Record(0).result, IDOK) << c.what;
        const std::string transcript = hostTranscript();
        EXPECT_EQ(CountOf(transcript, kNotSaved), c.changed ? 1 : 0) << c.what << "\n"
                                                                     << transcript;
        EXPECT_EQ(CountOf(transcript, "zeilennummer"), 0) << c.what;
        // With or without a change the file must be as before, and a first start must not leave a
        // new one.
        if (c.fileBefore) {
            EXPECT_EQ(ReadRawFile(PresetPath()), c.fileBefore) << c.what;
        } else {
            EXPECT_EQ(GetFileAttributesA(PresetPath().c_str()), INVALID_FILE_ATTRIBUTES) << c.what;
        }
    }
}

} // namespace
