// The test program is the host: it loads the real module from its own folder, runs
// LAYERVORGABE and lets the UI driver answer the preset dialog. The preset file
// lies beside the program, since it follows the host program's file.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "inspect/host_view_core.h"
#include "inspect/ui_driver.h"
#include "tests/support/count_of.h"
#include "tests/support/preset_file.h"
#include "tests/support/scripted_input.h"

using dorq_test::CountOf;
using scene::kMissing;
using scene::PresetPath;
using scene::ScriptedInput;
using scene::StoredValue;

std::string ProgramFolder();

// The causes the dialog's warning names, as the user reads them.
extern const char kReadOnlyCause[];
extern const char kHeldCause[];
extern const char kFolderCause[];
extern const char kDiskFullCause[];
// The dialog's warning when a save could not store the presets, for that cause.
std::string ExpectedWarning(const std::string& cause);
// The names in the program's folder, sorted: a save leaves no file of its own behind.
std::vector<std::string> FolderListing();

const HostUiControl* FindControl(const HostUiRecord& record, int id);
// The preset dialog open on this thread, or null.
HWND OpenPresetDialog();

// Loads the module once for all tests of the program, installs the UI driver and
// starts each test with no preset file, no input and nothing recorded.
class PresetDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    // Where each test starts, and each case of a test that runs a table of them.
    static void StartClean();

    // Queues the answers and runs the command; the command's outcome.
    HostCommandOutcome RunLayervorgabe(std::initializer_list<const char*> answers);
    static HostUiRecord Record(int index);
};
