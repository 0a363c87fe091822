#include "tests/dialog/dialog_host.h"
#include "tests/support/test_paths.h"

#include <windows.h>
#include <string.h>
#include <algorithm>

const char kMissing[] = "<fehlt>";

std::string ProgramFolder() {
    const std::string folder = testFolder();
    return folder.substr(0, folder.size() - 1);
}

std::string PresetPath() {
    return ProgramFolder() + "\\clayer.ini";
}

void RemovePresetFile() {
    std::string path = PresetPath();
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileA(path.c_str())) {
        RemoveDirectoryA(path.c_str());
    }
}

std::string StoredValue(const char* section, const char* key) {
    char value[600] = {};
    GetPrivateProfileStringA(section, key, kMissing, value, sizeof value, PresetPath().c_str());
    return value;
}

std::string ExpectedWarning() {
    return "Die Layervorgaben konnten nicht gespeichert werden:\n" + PresetPath() +
           "\n\nBitte pr\xFC"
           "fen Sie, ob die Datei schreibgesch\xFC"
           "tzt oder gesperrt ist.";
}

std::vector<std::string> FolderListing() {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA((ProgramFolder() + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

const HostUiControl* FindControl(const HostUiRecord& record, int id) {
    for (int i = 0; i < record.controlCount; ++i) {
        if (record.controls[i].id == id) {
            return &record.controls[i];
        }
    }
    return nullptr;
}

ScriptedAnswers& ScriptedAnswers::Line(const std::string& line) {
    m_steps.push_back({line, nullptr});
    return *this;
}

ScriptedAnswers& ScriptedAnswers::Then(std::function<void()> action) {
    m_steps.push_back({std::string(), std::move(action)});
    return *this;
}

void ScriptedAnswers::Install() {
    hostSetLineReader(&ScriptedAnswers::Read, this);
    m_installed = true;
}

ScriptedAnswers::~ScriptedAnswers() {
    if (m_installed) {
        hostSetLineReader(nullptr, nullptr);
    }
}

bool ScriptedAnswers::Read(char* buffer, int size, void* context) {
    ScriptedAnswers* self = static_cast<ScriptedAnswers*>(context);
    while (self->m_next < self->m_steps.size()) {
        Step& step = self->m_steps[self->m_next++];
        if (step.action) {
            step.action();
            continue;
        }
        lstrcpynA(buffer, step.line.c_str(), size);
        return true;
    }
    return false;
}

void PresetDialogTest::SetUpTestSuite() {
    hostSetAbortEndsProcess(false);
    hostUiInstall();
    std::string module = ProgramFolder() + "\\Dorqmorvane.arx";
    ASSERT_TRUE(hostLoadApp(module.c_str())) << hostLastLoadError();
}

void PresetDialogTest::TearDownTestSuite() {
    hostUnloadApp((ProgramFolder() + "\\Dorqmorvane.arx").c_str());
    RemovePresetFile();
}

void PresetDialogTest::SetUp() {
    hostUiSetMode(kHostUiScript);
    hostSetLineReader(nullptr, nullptr);
    hostClearInput();
    hostClearTranscript();
    hostUiClearRecords();
    hostResetCounters();
    RemovePresetFile();
}

void PresetDialogTest::TearDown() {
    hostClearInput();
    hostSetLineReader(nullptr, nullptr);
}

HostCommandOutcome PresetDialogTest::RunLayervorgabe(std::initializer_list<const char*> answers) {
    for (const char* line : answers) {
        hostPushInput(line);
    }
    return hostRunCommand("LAYERVORGABE");
}

HostUiRecord PresetDialogTest::Record(int index) {
    HostUiRecord record = {};
    EXPECT_TRUE(hostUiWindowRecord(index, &record)) << "no window record " << index;
    return record;
}
