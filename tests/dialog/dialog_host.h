// The test program is the host: it loads the real module from its own folder, runs
// LAYERVORGABE and lets the UI driver answer the preset dialog. The preset file
// lies beside the program, since it follows the host program's file.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "inspect/host_view_core.h"
#include "inspect/ui_driver.h"

std::string ProgramFolder();
std::string PresetPath();
// Removes the preset file (and anything a failed run left in its place).
void RemovePresetFile();
// The value as the profile functions read it, or kMissing when there is no such key.
std::string StoredValue(const char* section, const char* key);
extern const char kMissing[];

// The dialog's warning when a save could not store the presets.
std::string ExpectedWarning();
// The names in the program's folder, sorted: a save leaves no file of its own behind.
std::vector<std::string> FolderListing();

int CountOf(const std::string& text, const std::string& part);
const HostUiControl* FindControl(const HostUiRecord& record, int id);

// Answers for the UI driver that may run test code between two lines, while the
// windows are open: a step is a line, or an action that runs when the driver asks
// for the next line.
class ScriptedAnswers {
public:
    ScriptedAnswers& Line(const std::string& line);
    ScriptedAnswers& Then(std::function<void()> action);
    // Becomes the host's line reader until destroyed.
    void Install();
    ~ScriptedAnswers();

private:
    static bool Read(char* buffer, int size, void* context);
    struct Step {
        std::string line;
        std::function<void()> action;
    };
    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_installed = false;
};

// Loads the module once for all tests of the program, installs the UI driver and
// starts each test with no preset file, no input and nothing recorded.
class PresetDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Queues the answers and runs the command; the command's outcome.
    HostCommandOutcome RunLayervorgabe(std::initializer_list<const char*> answers);
    static HostUiRecord Record(int index);
};
