// Another session saves while the dialog is open: what the user left as it was shown
// does not undo that save; what the user typed is stored.
#include "tests/dialog/dialog_host.h"

#include <windows.h>

#include "tests/support/test_files.h"

namespace {

using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

// State A's dialog reads at opening. It differs from kSavedByB in the hatch name and colour alone,
// so any hatch value in the result tells which session it came from.
const char kOpened[] = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n"
                       "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
                       "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n";
// What session B saved meanwhile: the hatch name and colour.
const char kSavedByB[] = "[SchraffurLayer]\r\nLayername=SchraffurVonB\r\nLayerfarbe=5\r\n"
                         "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
                         "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n";
// A file in UTF-8 holding a letter the code page lacks (U+0141).
const char kUtf8[] = "[SchraffurLayer]\r\nLayername=\xC5\x81inie\r\nLayerfarbe=1\r\n"
                     "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n";

// One run: the file at opening, what the user types, what the other session writes just before the
// save, and the exact bytes expected at the end.
struct SessionCase {
    const char* what;
    const char* opened;    // the file when the dialog opens; null: none
    const char* meanwhile; // what another session saves before Speichern; null: nothing
    // Answer lines given before Speichern; empty means the user saves without touching anything.
    std::vector<std::string> typed;
    std::string after;
};

// The merge works per key, not per row. In the second case A types a hatch name while B has saved
// name and colour: the result holds A's name "SchraffurA" beside B's colour 5, not the 1 that A
// was shown. In the last case the file has no dimension section, so it is appended at the end,
// without a colour since none was chosen.
const SessionCase kCases[] = {
    {"only the text row changed: B's hatch name and colour stay",
     kOpened,
     kSavedByB,
     {"205=TextA"},
     "[SchraffurLayer]\r\nLayername=SchraffurVonB\r\nLayerfarbe=5\r\n"
     "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
     "[TextLayer]\r\nLayername=TextA\r\nLayerfarbe=2\r\n"},
    {"the hatch name typed anew wins over B's",
     kOpened,
     kSavedByB,
     {"203=SchraffurA"},
     "[SchraffurLayer]\r\nLayername=SchraffurA\r\nLayerfarbe=5\r\n"
     "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
     "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n"},
    {"nothing changed: B's save stays byte for byte", kOpened, kSavedByB, {}, kSavedByB},
    {"no other session: the text row alone changes",
     kOpened,
     nullptr,
     {"205=TextA"},
     "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n"
     "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
     "[TextLayer]\r\nLayername=TextA\r\nLayerfarbe=2\r\n"},
    {"no file at the opening, B made one: B's names stay",
     nullptr,
     kSavedByB,
     {"204=BemA"},
     "[SchraffurLayer]\r\nLayername=SchraffurVonB\r\nLayerfarbe=5\r\n"
     "[BemassungsLayer]\r\nLayername=BemA\r\nLayerfarbe=3\r\n"
     "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n"},
    {"a UTF-8 letter the dialog cannot show is not written back",
     kUtf8,
     nullptr,
     {"205=TextA", "204=Bem"},
     "[SchraffurLayer]\r\nLayername=\xC5\x81inie\r\nLayerfarbe=1\r\n"
     "[TextLayer]\r\nLayername=TextA\r\nLayerfarbe=2\r\n[BemassungsLayer]\r\nLayername=Bem\r\n"},
};

TEST_F(PresetDialogTest, WhatTheUserLeftAloneDoesNotUndoAnotherSessionsSave) {
    for (const SessionCase& c : kCases) {
        StartClean();
        // With no file written here the dialog opens on empty boxes, as StartClean has removed any
        // earlier file.
        if (c.opened) {
            ASSERT_TRUE(WriteRawFile(PresetPath(), c.opened)) << c.what;
        }
        ScriptedInput answers;
        for (const std::string& line : c.typed) {
            answers.then(line);
        }
        // This is the moment between the dialog's reading and its save: the action replaces the
        // file while the dialog still shows the old values, then Speichern is pressed.
        answers.then("Speichern", [&] {
            if (c.meanwhile) {
                WriteRawFile(PresetPath(), c.meanwhile);
            }
        });
        EXPECT_EQ(hostRunCommand("LAYERVORGABE"), kHostCommandEnded) << c.what;
        // An answer left over would mean the dialog closed early, and the file comparison would
        // then prove nothing.
        EXPECT_TRUE(answers.used()) << c.what;
        ASSERT_EQ(hostUiWindowCount(), 1) << c.what << ": a box was shown";
        EXPECT_STREQ(Record(0).closedBy, "Speichern") << c.what;
        // The whole file is compared, so section order and line ends count as well as the values.
        EXPECT_EQ(c.after, ReadRawFile(PresetPath())) << c.what;
    }
}

} // namespace
