// A save that cannot write the preset file says so, owned by the dialog, and the
// dialog stays open with everything entered.
#include "tests/dialog/dialog_host.h"

#include <windows.h>

#include "tests/support/test_files.h"
#include "tests/support/unwritable_file.h"

using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

namespace {

using dorq_test::kComplete;

// Handles of the two windows a failing save has open together; null for one that was not found.
struct OpenWindows {
    HWND box = nullptr;
    HWND dialog = nullptr;
};

// Sorts this thread's visible windows by caption. It returns TRUE even after a match, since both
// the box and the dialog are to be found in one pass.
BOOL CALLBACK NoteWindow(HWND hWnd, LPARAM found) {
    char caption[128] = {};
    GetWindowTextA(hWnd, caption, sizeof caption);
    OpenWindows* windows = reinterpret_cast<OpenWindows*>(found);
    if (IsWindowVisible(hWnd) && lstrcmpA(caption, "Achtung !!!") == 0) {
        windows->box = hWnd;
    } else if (IsWindowVisible(hWnd) && lstrcmpA(caption, "Layervorgabe") == 0) {
        windows->dialog = hWnd;
    }
    return TRUE;
}

OpenWindows FindOpenWindows() {
    OpenWindows windows;
    EnumThreadWindows(GetCurrentThreadId(), &NoteWindow, LPARAM(&windows));
    return windows;
}

// Reads a box of the live dialog; text beyond 255 characters is cut.
std::string DialogItemText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// What the test saw while the warning was open.
struct WhileWarning {
    // Starts false, so a warning that never came shows as a failed check and not as leftover
    // state.
    bool seen = false;
    HWND boxOwner = nullptr;
    HWND dialog = nullptr;
};

using dorq_test::UnwritableFile;

struct LockCase {
    const char* name;
    UnwritableFile::Way way;
    const char* cause;
};

// Two obstacles that the warning must tell apart: each has its own cause sentence.
const LockCase kLockCases[] = {
    {"read-only file", UnwritableFile::kReadOnly, kReadOnlyCause},
    {"file locked by another holder", UnwritableFile::kLocked, kHeldCause},
};

TEST_F(PresetDialogTest, FailedSaveWarnsAndKeepsTheDialogOpen) {
    for (const LockCase& c : kLockCases) {
        StartClean();
        ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete));
        // The file is written first and obstructed afterwards, because the obstacle would stop the
        // test's own write too.
        UnwritableFile unwritable(PresetPath(), c.way);
        unwritable.Apply();
        // Makes sure that the obstacle really works here; otherwise the save would succeed and the
        // failures below would point at the dialog.
        ASSERT_TRUE(unwritable.refusesWrites()) << "case: " << c.name;

        WhileWarning seen;
        std::string typedHatch, typedDimension;
        ScriptedInput answers;
        // Answers and observations are interleaved: the action before OK sees the warning still
        // open, the one before Abbrechen sees the dialog after the warning has gone but before it
        // closes. After the command both windows are gone.
        answers.then("203=Neu")
            .then("204=Bem2")
            .then("205=Text")
            .then("210#4")
            .then("Speichern")
            .then("OK",
                  [&] {
                      OpenWindows windows = FindOpenWindows();
                      seen.seen = windows.box != nullptr;
                      // The owner is what ties the box to the dialog. It is asked for only when a
                      // box was found.
                      seen.boxOwner = windows.box ? GetWindow(windows.box, GW_OWNER) : nullptr;
                      seen.dialog = windows.dialog;
                  })
            .then("Abbrechen", [&] {
                // By now the warning has been answered, so what the boxes hold is what the user
                // would go on editing.
                OpenWindows windows = FindOpenWindows();
                typedHatch = DialogItemText(windows.dialog, 203);
                typedDimension = DialogItemText(windows.dialog, 204);
            });
        EXPECT_EQ(hostRunCommand("LAYERVORGABE"), kHostCommandEnded) << "case: " << c.name;
        EXPECT_TRUE(answers.used()) << "case: " << c.name;

        EXPECT_TRUE(seen.seen) << "case: " << c.name << ": no warning while the dialog was open";
        // Needed besides the next check: with neither window found, owner and dialog would both be
        // null and compare equal.
        EXPECT_NE(seen.dialog, nullptr) << "case: " << c.name;
        EXPECT_EQ(seen.boxOwner, seen.dialog) << "case: " << c.name << ": warning not owned";
        ASSERT_EQ(hostUiWindowCount(), 2) << "case: " << c.name;
        HostUiRecord warning = Record(1);
        EXPECT_EQ(warning.kind, kHostUiMessageBox) << "case: " << c.name;
        EXPECT_STREQ(warning.caption, "Achtung !!!") << "case: " << c.name;
        EXPECT_EQ(std::string(warning.text), ExpectedWarning(c.cause)) << "case: " << c.name;
        HostUiRecord dialog = Record(0);
        EXPECT_STREQ(dialog.closedBy, "Abbrechen") << "case: " << c.name;
        EXPECT_EQ(typedHatch, "Neu") << "case: " << c.name;
        EXPECT_EQ(typedDimension, "Bem2") << "case: " << c.name;
        // The line is printed although nothing was stored; 4 is the list position chosen with
        // 210#4.
        EXPECT_EQ(CountOf(hostTranscript(), "zeilennummer ist 4 \n"), 1) << "case: " << c.name;
        // The obstacle has to go before the file is read back, as a locked file may refuse reading
        // as well.
        unwritable.Release();
        EXPECT_EQ(ReadRawFile(PresetPath()), kComplete) << "case: " << c.name;
    }
}

TEST_F(PresetDialogTest, SaveAgainAfterTheFileIsFreedStoresWhatWasEntered) {
    ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete));
    UnwritableFile unwritable(PresetPath(), UnwritableFile::kReadOnly);
    unwritable.Apply();
    ASSERT_TRUE(unwritable.refusesWrites());
    ScriptedInput answers;
    // The first Speichern meets the read-only file and brings the warning. The action frees the
    // file just before the second one, which then stores what is still in the boxes without any
    // retyping.
    answers.then("203=Neu").then("212#5").then("Speichern").then("OK").then("Speichern", [&] {
        unwritable.Release();
    });
    EXPECT_EQ(hostRunCommand("LAYERVORGABE"), kHostCommandEnded);
    EXPECT_TRUE(answers.used());
    // Dialog and one warning: the second save must not add another box.
    ASSERT_EQ(hostUiWindowCount(), 2);
    EXPECT_STREQ(Record(0).closedBy, "Speichern");
    EXPECT_EQ(StoredValue("SchraffurLayer", "Layername"), "Neu");
    EXPECT_EQ(StoredValue("BemassungsLayer", "Layername"), "Bem");
    // 212#5 is list position 5. The list starts with two entries that are no indexed colours, so
    // the stored index is one less than the position: 4.
    EXPECT_EQ(StoredValue("TextLayer", "Layerfarbe"), "4");
    // Both attempts print the line, the failed one too; -1 because no dimension colour was chosen.
    EXPECT_EQ(CountOf(hostTranscript(), "zeilennummer ist -1 \n"), 2);
}

TEST_F(PresetDialogTest, SaveOverAFolderOfThatNameWarns) {
    // A folder named like the preset file: it counts as present, and no write can
    // replace it.
    UnwritableFile folder(PresetPath(), UnwritableFile::kFolder);
    folder.Apply();
    ASSERT_TRUE(folder.refusesWrites());
    // There is no file to read, so the dialog opens empty and the three names are typed; without
    // them the name check would stop the save before it reached the folder.
    EXPECT_EQ(RunLayervorgabe({"203=X", "204=Y", "205=Z", "Speichern", "OK", "ESC"}),
              kHostCommandEnded);
    ASSERT_EQ(hostUiWindowCount(), 2);
    EXPECT_EQ(std::string(Record(1).text), ExpectedWarning(kFolderCause));
    EXPECT_STREQ(Record(0).closedBy, "ESC");
}

} // namespace
