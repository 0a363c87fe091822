// What SAVE must not write over, and what it leaves. The file an opened drawing came
// from, while the drawing cannot be written back whole, under every name that leads
// to it (with_other_names.sh makes the other names); a drawing the system marks
// read-only (mode 0444). The partial files of saves that were stopped: the next save
// of the same drawing removes them, but not one a writer still holds.
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "tests/dxfopen/open_support.h"
#include "tests/support/folder_listing.h"
#include "tests/support/host_reset.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

class SaveGuard : public OpenTest {
protected:
    void SetUp() override {
        OpenTest::SetUp();
        hostRegisterFileCommands();
        SetCurrentDirectoryA(root().c_str());
    }
    void TearDown() override {
        SetCurrentDirectoryA(testFolder().c_str());
        OpenTest::TearDown();
    }
    static std::string root() { return testFolder() + "andere_namen\\"; }
    static int said(const std::string& part) {
        const std::string transcript = hostTranscript();
        int count = 0;
        for (size_t at = transcript.find(part); at != std::string::npos;
             at = transcript.find(part, at + 1)) {
            ++count;
        }
        return count;
    }
};

const char kNotAll[] = "\nNicht gespeichert: ";

// The drawing of ordner\offen.dxf has handles beyond the ones the host writes, so
// it is not written back, and SAVE writes it under no name: not under any other
// spelling of the opened file's, nor as a copy beside it. It asks no name.
TEST_F(SaveGuard, NoNameTakesADrawingThatCannotBeWrittenWhole) {
    const std::string opened = root() + "ordner\\offen.dxf";
    const std::string copy = root() + "ordner\\kopie.dxf";
    ASSERT_TRUE(CopyFileA(opened.c_str(), copy.c_str(), FALSE));
    const std::string before = dorq_test::ReadRawFile(opened);
    ASSERT_FALSE(before.empty());
    struct Case {
        const char* how;
        std::string openAs;
        std::string saveAs;
        bool refused;
    };
    const Case cases[] = {
        {"as it was opened", opened, opened, true},
        {"with \\\\?\\ before it", opened, "\\\\?\\" + opened, true},
        {"with \\\\.\\ before it", opened, "\\\\.\\" + opened, true},
        {"through the drive letter Y:", opened, "Y:\\offen.dxf", true},
        {"opened through Y:, saved by its name", "Y:\\offen.dxf", opened, true},
        {"through a linked folder", opened, root() + "verknuepft\\offen.dxf", true},
        {"relative, through the linked folder", opened, "ordner\\..\\verknuepft\\offen", true},
        {"a copy beside it", opened, copy, true},
    };
    for (const Case& c : cases) {
        ResetHost();
        ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {c.openAs.c_str()}))
            << c.how << hostTranscript();
        ASSERT_STRNE("", hostDrawingSaveLacks()) << c.how;
        ASSERT_TRUE(hostCreateLayer("Neu", 2));
        hostClearTranscript();
        // Refused: the name is asked again, and ESC ends the command. A copy gets the
        // question whether to replace it, answered with Nein.
        runWith("SAVE", {c.saveAs.c_str(), c.refused ? "ESC" : "Nein"});
        EXPECT_EQ(c.refused ? 1 : 0, said(kNotAll)) << c.how << "\n" << hostTranscript();
        EXPECT_EQ(c.refused ? 0 : 1, said("Ersetzen?")) << c.how << "\n" << hostTranscript();
        EXPECT_EQ(before, dorq_test::ReadRawFile(opened))
            << c.how << ": the opened file was written";
        EXPECT_EQ(before, dorq_test::ReadRawFile(copy)) << c.how << ": the copy was written";
        EXPECT_EQ(0, said("Dateiname eingeben")) << c.how << "\n" << hostTranscript();
        EXPECT_TRUE(hostDrawingModified()) << c.how;
    }
    DeleteFileA(copy.c_str());
}

// plan.dxf is of mode 0444: SAVE says so, naming the drawing as DWGNAME does, and
// asks for another name, under which it saves; the file stays as it was
// (with_other_names.sh checks its bytes and mode).
TEST_F(SaveGuard, ReadOnlyDrawingIsNotReplaced) {
    ASSERT_TRUE(SetCurrentDirectoryA((root() + "schreibgeschuetzt").c_str()));
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {"plan.dxf"})) << hostTranscript();
    ASSERT_STREQ("", hostDrawingSaveLacks());
    ASSERT_TRUE(hostCreateLayer("Neu", 2));
    const std::string kRefused = "\nZeichnung \"plan.dxf\" ist schreibgesch\xfctzt: unter einem "
                                 "anderen Namen speichern.\nDateiname eingeben";
    for (const char* command : {"SAVE", "SAVEAS", "DXFOUT"}) {
        hostClearTranscript();
        EXPECT_EQ(kHostCommandCancelled, runWith(command, {"plan.dxf", "ESC"})) << command;
        // SAVEAS offers the release beside the name.
        const char* offer = strcmp(command, "SAVEAS") == 0 ? " oder [Format]" : "";
        EXPECT_EQ(1, said(kRefused + offer + " <")) << command << "\n" << hostTranscript();
        EXPECT_EQ(0, said("Ersetzen?")) << command << "\n" << hostTranscript();
        EXPECT_TRUE(hostDrawingModified()) << command;
    }
    // The name offered is the opened file's: refused the same.
    hostClearTranscript();
    DeleteFileA("anders.dxf");
    EXPECT_EQ(kHostCommandEnded, runWith("SAVE", {"", "anders.dxf"})) << hostTranscript();
    EXPECT_EQ(1, said(kRefused + " <")) << hostTranscript();
    EXPECT_EQ(1, said("Zeichnung gespeichert in \"anders.dxf\"")) << hostTranscript();
    EXPECT_FALSE(hostDrawingModified());
    DeleteFileA("anders.dxf");
}

// Partial files as stopped saves of zeichnung.dxf leave them: the next save of it
// removes them. It leaves what is not such a file by its name (another drawing's, a
// name without a number, a folder) and what a writer still holds: this program, by
// a file open without sharing, and with_other_names.sh, by the writer's lock.
TEST_F(SaveGuard, NextSaveRemovesWhatStoppedSavesLeft) {
    const std::string folder = root() + "reste\\";
    for (const char* stale : {"zeichnung.dxf.neu.0", "zeichnung.dxf.neu.17", "zeichnung.dxf.neu.x",
                              "zeichnung.dxf.neu.0.alt", "zeichnung.dxf.neu.1a", "andere.dxf.neu.0",
                              "zeichnung.dxf.neu.6"}) {
        ASSERT_TRUE(dorq_test::WriteRawFile(folder + stale, "  0\nSECTION\n")) << stale;
    }
    ASSERT_TRUE(CreateDirectoryA((folder + "zeichnung.dxf.neu.3").c_str(), nullptr));
    HANDLE open = CreateFileA((folder + "zeichnung.dxf.neu.6").c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, open);
    ASSERT_EQ(kHostCommandEnded, runWith("LINE", {"0,0", "10,10", ""}));
    ASSERT_TRUE(hostSaveDrawingDxf((folder + "zeichnung.dxf").c_str())) << hostLastSaveError();
    const std::vector<std::string> left = {".",
                                           "..",
                                           "andere.dxf.neu.0",
                                           "zeichnung.dxf",
                                           "zeichnung.dxf.neu.0.alt",
                                           "zeichnung.dxf.neu.1a",
                                           "zeichnung.dxf.neu.3",
                                           "zeichnung.dxf.neu.5",
                                           "zeichnung.dxf.neu.6",
                                           "zeichnung.dxf.neu.x"};
    EXPECT_EQ(left, dorq_test::NamesInFolder(folder));
    CloseHandle(open);
    ASSERT_TRUE(hostSaveDrawingDxf((folder + "zeichnung.dxf").c_str())) << hostLastSaveError();
    std::vector<std::string> later = left;
    later.erase(later.begin() + 8);
    // The drawing the second save replaced is its backup.
    later.insert(later.begin() + 3, "zeichnung.bak");
    EXPECT_EQ(later, dorq_test::NamesInFolder(folder)) << "no longer held, it goes too";
}

// The save that the next test kills: the drawing it names opened and saved, a run
// of this program of its own.
const char kKilledSource[] = "DORQ_KILLED_SAVE_SOURCE";
const char kKilledTarget[] = "DORQ_KILLED_SAVE_TARGET";

TEST_F(SaveGuard, SaveToBeKilled) {
    const char* source = getenv(kKilledSource);
    const char* target = getenv(kKilledTarget);
    if (!source || !target) {
        GTEST_SKIP() << "run by SaveKilledInTheMiddleLeavesWhatTheNextSaveRemoves";
    }
    ASSERT_TRUE(hostOpenDrawingDxf(source)) << hostLastOpenError();
    ASSERT_TRUE(hostSaveDrawingDxf(target)) << hostLastSaveError();
}

// A save killed while it writes leaves its partial file, named after the drawing;
// the next save of that drawing removes it.
TEST_F(SaveGuard, SaveKilledInTheMiddleLeavesWhatTheNextSaveRemoves) {
    const std::string folder = dorq_test::FreshFolder("abgebrochen") + "\\";
    const std::string source = folder + "gross.dxf";
    const std::string target = folder + "zeichnung.dxf";
    std::string dxf = "  0\nSECTION\n  2\nENTITIES\n";
    for (int i = 0; i < 400000; ++i) {
        dxf += "  0\nLINE\n  8\n0\n 10\n" + std::to_string(i) + "\n 20\n0\n 11\n" +
               std::to_string(i) + "\n 21\n1\n";
    }
    dxf += "  0\nENDSEC\n  0\nEOF\n";
    ASSERT_TRUE(dorq_test::WriteRawFile(source, dxf));

    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string commandLine =
        "\"" + std::string(program) + "\" --gtest_filter=SaveGuard.SaveToBeKilled";
    SetEnvironmentVariableA(kKilledSource, source.c_str());
    SetEnvironmentVariableA(kKilledTarget, target.c_str());
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child = {};
    const bool started = CreateProcessA(program, &commandLine[0], nullptr, nullptr, FALSE, 0,
                                        nullptr, testFolder().c_str(), &startup, &child);
    SetEnvironmentVariableA(kKilledSource, nullptr);
    SetEnvironmentVariableA(kKilledTarget, nullptr);
    ASSERT_TRUE(started);
    bool writing = false;
    for (DWORD begun = GetTickCount(); !writing && GetTickCount() - begun < 60000;) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((target + ".neu.*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            FindClose(search);
            writing = true;
        } else if (WaitForSingleObject(child.hProcess, 0) == WAIT_OBJECT_0) {
            break;
        }
    }
    TerminateProcess(child.hProcess, 1);
    WaitForSingleObject(child.hProcess, 10000);
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
    ASSERT_TRUE(writing) << "the save ended before it could be killed";
    EXPECT_EQ(std::vector<std::string>({".", "..", "gross.dxf", "zeichnung.dxf.neu.0"}),
              dorq_test::NamesInFolder(folder));

    ASSERT_TRUE(hostOpenDrawingDxf(source.c_str())) << hostLastOpenError();
    ASSERT_TRUE(hostSaveDrawingDxf(target.c_str())) << hostLastSaveError();
    EXPECT_EQ(std::vector<std::string>({".", "..", "gross.dxf", "zeichnung.dxf"}),
              dorq_test::NamesInFolder(folder));
    DeleteFileA(source.c_str());
    DeleteFileA(target.c_str());
}

// A save that replaces a file keeps it as plan.bak, replacing an older backup; a
// save of a new file makes none. Where the backup cannot be made (a folder has its
// name), the save goes on and says so.
TEST_F(SaveGuard, ReplacedFileIsKeptAsItsBackup) {
    const std::string folder = dorq_test::FreshFolder("sicherung") + "\\";
    const std::string target = folder + "plan.dxf";
    const std::string backup = folder + "plan.bak";
    struct Step {
        const char* what;
        std::vector<const char*> answers;
        bool replaces;
        bool backupIsFolder;
    };
    const Step steps[] = {
        {"a new file", {target.c_str()}, false, false},
        {"the file replaced", {target.c_str(), "Ja"}, true, false},
        {"replaced again, the older backup too", {target.c_str(), "Ja"}, true, false},
        {"a folder named as the backup", {target.c_str(), "Ja"}, true, true},
    };
    for (const Step& step : steps) {
        if (step.backupIsFolder) {
            ASSERT_TRUE(DeleteFileA(backup.c_str())) << step.what;
            ASSERT_TRUE(CreateDirectoryA(backup.c_str(), nullptr)) << step.what;
        }
        const std::string before = dorq_test::ReadRawFile(target);
        ASSERT_EQ(kHostCommandEnded, runWith("LINE", {"0,0", "10,10", ""})) << step.what;
        hostClearTranscript();
        ASSERT_EQ(kHostCommandEnded, runWith("SAVE", step.answers)) << step.what;
        EXPECT_EQ(1, said("Zeichnung gespeichert in")) << step.what << "\n" << hostTranscript();
        EXPECT_NE(before, dorq_test::ReadRawFile(target)) << step.what;
        const std::string noBackup =
            "\nOhne Sicherungskopie gespeichert: \"" + backup + "\" kann nicht angelegt werden: ";
        EXPECT_EQ(step.backupIsFolder ? 1 : 0, said(noBackup)) << step.what << "\n"
                                                               << hostTranscript();
        if (step.replaces && !step.backupIsFolder) {
            EXPECT_EQ(before, dorq_test::ReadRawFile(backup)) << step.what;
        }
        const std::vector<std::string> names =
            step.replaces ? std::vector<std::string>{".", "..", "plan.bak", "plan.dxf"}
                          : std::vector<std::string>{".", "..", "plan.dxf"};
        EXPECT_EQ(names, dorq_test::NamesInFolder(folder)) << step.what;
    }
    // A save that fails (another program holds the file open and lets nobody
    // replace it) leaves the file and the older backup as they were. The file's
    // second name cannot go while the file is held; it is a partial file of the
    // drawing, which the next save removes.
    ASSERT_TRUE(RemoveDirectoryA(backup.c_str()));
    ASSERT_TRUE(dorq_test::WriteRawFile(backup, "alte Sicherung"));
    const std::string before = dorq_test::ReadRawFile(target);
    HANDLE held = CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    ASSERT_EQ(kHostCommandEnded, runWith("LINE", {"0,0", "10,10", ""}));
    EXPECT_FALSE(hostSaveDrawingDxf(target.c_str()));
    CloseHandle(held);
    EXPECT_EQ(before, dorq_test::ReadRawFile(target));
    EXPECT_EQ("alte Sicherung", dorq_test::ReadRawFile(backup));
    for (const std::string& name : dorq_test::NamesInFolder(folder)) {
        EXPECT_TRUE(name == "." || name == ".." || name == "plan.bak" || name == "plan.dxf" ||
                    name.rfind("plan.dxf.neu.", 0) == 0)
            << name;
    }
    ASSERT_TRUE(hostSaveDrawingDxf(target.c_str())) << hostLastSaveError();
    EXPECT_EQ(before, dorq_test::ReadRawFile(backup));
    EXPECT_EQ(std::vector<std::string>({".", "..", "plan.bak", "plan.dxf"}),
              dorq_test::NamesInFolder(folder));
}

} // namespace
