/*
 * Shared fixture and helpers for tests that drive the preset dialog inside this process. The suite
 * installs the UI driver, then loads the module once; StartClean resets the host and deletes the
 * preset file before a test or table case. RunLayervorgabe queues its answers first and then runs
 * the command, which has ended by the time it returns, so the tests look at the window records,
 * the transcript and the preset file afterwards.
 */
#include "tests/dialog/dialog_host.h"
#include "tests/support/folder_listing.h"
#include "tests/support/host_reset.h"
#include "tests/support/module_in_host.h"
#include "tests/support/test_paths.h"

#include <windows.h>

std::string ProgramFolder() {
    const std::string folder = testFolder();
    // Drops the last character, the trailing separator, because callers append "\\name"
    // themselves.
    return folder.substr(0, folder.size() - 1);
}

const char kReadOnlyCause[] = "Die Datei ist schreibgesch\xFC"
                              "tzt.";
// The literal is split after \xF6 because the next letter, f, is a hex digit and would otherwise
// be read into the escape.
const char kHeldCause[] = "Die Datei ist von einem anderen Programm ge\xF6"
                          "ffnet oder gesperrt.";
const char kFolderCause[] = "An Stelle der Datei liegt ein Ordner gleichen Namens.";
const char kDiskFullCause[] = "Der Datentr\xE4ger ist voll.";

std::string ExpectedWarning(const std::string& cause) {
    return "Die Layervorgaben konnten nicht gespeichert werden:\n" + PresetPath() + "\n\n" + cause;
}

std::vector<std::string> FolderListing() {
    return dorq_test::NamesInFolder(ProgramFolder());
}

namespace {
BOOL CALLBACK NotePresetDialog(HWND window, LPARAM found) {
    char caption[64] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (IsWindowVisible(window) && lstrcmpA(caption, "Layervorgabe") == 0) {
        *reinterpret_cast<HWND*>(found) = window;
    }
    // Returning TRUE keeps the enumeration going, so with several matches the last one is kept.
    return TRUE;
}
} // namespace

HWND OpenPresetDialog() {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &NotePresetDialog, LPARAM(&dialog));
    return dialog;
}

// The result points into the record passed in, so that record must outlive it; null means no
// control has this id.
const HostUiControl* FindControl(const HostUiRecord& record, int id) {
    for (int i = 0; i < record.controlCount; ++i) {
        if (record.controls[i].id == id) {
            return &record.controls[i];
        }
    }
    return nullptr;
}

void PresetDialogTest::SetUpTestSuite() {
    hostSetAbortEndsProcess(false);
    hostUiInstall();
    ASSERT_TRUE(hostLoadApp(ModulePath().c_str())) << hostLastLoadError();
}

void PresetDialogTest::TearDownTestSuite() {
    hostUnloadApp(ModulePath().c_str());
    scene::RemovePresets();
}

void PresetDialogTest::SetUp() {
    StartClean();
}

void PresetDialogTest::StartClean() {
    ResetHost();
    scene::RemovePresets();
}

void PresetDialogTest::TearDown() {
    hostClearInput();
    hostSetWholeLineReader(nullptr, nullptr);
}

HostCommandOutcome PresetDialogTest::RunLayervorgabe(std::initializer_list<const char*> answers) {
    for (const char* line : answers) {
        hostPushInput(line);
    }
    return hostRunCommand("LAYERVORGABE");
}

// A bad index fails the test but does not stop it; the caller then gets the zeroed record.
HostUiRecord PresetDialogTest::Record(int index) {
    HostUiRecord record = {};
    EXPECT_TRUE(hostUiWindowRecord(index, &record)) << "no window record " << index;
    return record;
}
