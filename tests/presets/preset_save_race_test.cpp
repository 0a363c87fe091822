// Two processes save into one preset file at the same time, each its own keys, many
// times: every save reported as stored is in the file at the end. The test program
// is both: started with "--save" it is one of the two savers.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "presets/preset_file.h"
#include "presets/preset_file_update.h"
#include "presets/preset_save_failure.h"
#include "tests/support/test_files.h"

namespace {

const int kSaves = 100;

std::string OwnProgram() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

// Events of this run, named after the parent's process, which the children name too.
std::string EventName(const char* what, const char* saver, DWORD parent) {
    char name[96];
    snprintf(name, sizeof name, "Local\\DorqSaveRace%lu%s%s", (unsigned long)parent, what, saver);
    return name;
}

std::string Category(const char* saver, int save) {
    char name[32];
    snprintf(name, sizeof name, "Kat%s%03d", saver, save);
    return name;
}

// One saver: each save lists its category in [Befehle] and gives it a layer; the
// record holds one line per save, 1 when it was reported as stored.
int Saver(const char* path, const char* saver, const char* record, DWORD parent) {
    // Both savers start together, or the first might be done before the second runs.
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, EventName("ready", saver, parent).c_str());
    HANDLE start = OpenEventA(SYNCHRONIZE, FALSE, EventName("start", "", parent).c_str());
    if (!ready || !start) {
        return 2;
    }
    SetEvent(ready);
    if (WaitForSingleObject(start, 30000) != WAIT_OBJECT_0) {
        return 3;
    }
    CloseHandle(ready);
    CloseHandle(start);
    std::string outcomes;
    for (int save = 0; save < kSaves; ++save) {
        // Between two saves a session does something else for a moment, if only for
        // a few milliseconds; a save without any pause would never let the other in.
        Sleep(DWORD(5 + save % 7));
        const std::string category = Category(saver, save);
        PresetFileUpdate update(path);
        update.Write("Befehle", ("CMD" + category).c_str(), category);
        update.Write(category.c_str(), "Layername", "L" + category);
        update.Write(category.c_str(), "Layerfarbe", "3");
        if (update.Commit()) {
            outcomes += "1\n";
        } else {
            const SaveFailureCause cause = update.Failure();
            outcomes += "0 " + std::to_string(int(cause.what)) + " " + std::to_string(cause.error) +
                        " " + SaveFailureWords(cause) + "\n";
        }
    }
    return dorq_test::WriteRawFile(record, outcomes) ? 0 : 1;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

struct Child {
    PROCESS_INFORMATION process = {};
    bool started = false;
};

Child Start(const std::string& path, const char* saver, const std::string& record) {
    Child child;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string line = "\"" + OwnProgram() + "\" --save \"" + path + "\" " + saver + " \"" +
                       record + "\" " + std::to_string(GetCurrentProcessId());
    child.started = CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &child.process) != FALSE;
    return child;
}

TEST(PresetSaveRace, EverySaveReportedAsStoredIsInTheFile) {
    const std::string folder = dorq_test::FreshFolder("race");
    const std::string path = folder + "\\clayer.ini";
    ASSERT_TRUE(dorq_test::WriteRawFile(path, "; zwei Sitzungen\r\n[Befehle]\r\n"));
    const char* const savers[] = {"A", "B"};
    HANDLE start =
        CreateEventA(nullptr, TRUE, FALSE, EventName("start", "", GetCurrentProcessId()).c_str());
    HANDLE ready[2] = {};
    Child children[2];
    for (int i = 0; i < 2; ++i) {
        ready[i] = CreateEventA(nullptr, TRUE, FALSE,
                                EventName("ready", savers[i], GetCurrentProcessId()).c_str());
        children[i] = Start(path, savers[i], folder + "\\" + savers[i] + ".txt");
        ASSERT_TRUE(children[i].started) << "saver " << savers[i];
    }
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(2, ready, TRUE, 30000));
    SetEvent(start);
    for (Child& child : children) {
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(child.process.hProcess, 60000));
        DWORD code = 1;
        GetExitCodeProcess(child.process.hProcess, &code);
        EXPECT_EQ(0u, code);
        CloseHandle(child.process.hProcess);
        CloseHandle(child.process.hThread);
    }
    CloseHandle(start);
    CloseHandle(ready[0]);
    CloseHandle(ready[1]);
    for (const char* saver : savers) {
        const std::vector<std::string> outcomes =
            Lines(dorq_test::ReadRawFile(folder + "\\" + saver + ".txt"));
        ASSERT_EQ(size_t(kSaves), outcomes.size()) << "saver " << saver;
        int stored = 0;
        for (int save = 0; save < kSaves; ++save) {
            const std::string category = Category(saver, save);
            const bool reported = outcomes[size_t(save)] == "1";
            stored += reported ? 1 : 0;
            EXPECT_TRUE(reported) << category << " gave up: " << outcomes[size_t(save)];
            if (reported) {
                EXPECT_EQ(category, ReadPresetValue(path, "Befehle", ("CMD" + category).c_str()))
                    << category << " was reported as stored";
                EXPECT_EQ("L" + category, ReadPresetValue(path, category.c_str(), "Layername"))
                    << category << " was reported as stored";
            }
        }
        // A save waits for the other's; none should have given up.
        EXPECT_EQ(kSaves, stored) << "saver " << saver;
    }
    EXPECT_EQ(0u, dorq_test::ReadRawFile(path).find("; zwei Sitzungen\r\n[Befehle]\r\n"));
}

} // namespace

int main(int argc, char** argv) {
    // A saver never runs the tests, whatever its arguments: it would start savers.
    if (argc >= 2 && strcmp(argv[1], "--save") == 0) {
        return argc == 6 ? Saver(argv[2], argv[3], argv[4], DWORD(strtoul(argv[5], nullptr, 10)))
                         : 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
