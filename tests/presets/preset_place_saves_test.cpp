// The saves of -LAYERVORGABE and of the dialog go into the preset file in force,
// with every guarantee of the installation's; into the user's file when the
// installation's cannot be written and Benutzervorgaben=1; and both name the file
// they show.
#include "tests/presets/place_scene.h"

#include "presets/preset_file_lock.h"

#include <memory>

namespace {

using namespace scene;
using namespace place_scene;
using dorq_test::FileOrFolderExists;
using dorq_test::ReadOnlyFile;
using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

using PresetPlaceSaves = PlaceFixture;

const char kSavedHatch[] = "\nVorgaben f\xFCr Schraffur gespeichert.";

std::string SavedIntoUserFile() {
    return "\nLayervorgaben gespeichert in \"" + UserFile() + "\" (Benutzer): \"" + PresetPath() +
           "\" kann nicht geschrieben werden.";
}

std::string NotSaved(const std::string& path, const char* cause) {
    return "\nDie Vorgaben f\xFCr Schraffur konnten nicht in \"" + path +
           "\" gespeichert werden. " + cause;
}

const char kReadOnlyCause[] = "Die Datei ist schreibgesch\xFC"
                              "tzt.";
const char kHeldCause[] = "Die Datei ist von einem anderen Programm ge\xF6"
                          "ffnet oder gesperrt.";

std::string WithHatch(std::string file, const char* name, const char* colour) {
    const std::string oldName = "Layername=Installation\r\nLayerfarbe=1\r\n";
    file.replace(file.find(oldName), oldName.size(),
                 std::string("Layername=") + name + "\r\nLayerfarbe=" + colour + "\r\n");
    return file;
}

TEST_F(PresetPlaceSaves, MinusLayervorgabeSavesIntoTheFileInForce) {
    enum Obstacle { kNone, kInstallationReadOnly, kInstallationHeld, kProjectReadOnly };
    struct Case {
        const char* what;
        const char* options;
        bool project, user;
        Obstacle obstacle;
        // The file that holds the new values afterwards, empty when none does.
        std::string written;
        std::string expectedLine; // the line that says where, or why not
    };
    const std::string projectFile = ProjectA() + "clayer.ini";
    const Case cases[] = {
        {"the installation's file", kUser, false, false, kNone, PresetPath(), kSavedHatch},
        {"the project's file", kProject, true, false, kNone, projectFile, kSavedHatch},
        {"the user's file", kBoth, false, true, kNone, UserFile(), kSavedHatch},
        {"the installation's read-only, Benutzervorgaben=1, no user's file yet", kUser, true, false,
         kInstallationReadOnly, UserFile(), SavedIntoUserFile()},
        {"the installation's read-only, both, the folder without a project file", kBoth, false,
         false, kInstallationReadOnly, UserFile(), SavedIntoUserFile()},
        {"the installation's read-only, options off", "", true, true, kInstallationReadOnly, "",
         NotSaved(PresetPath(), kReadOnlyCause)},
        {"the installation's read-only, Projektvorgaben=1 alone", kProject, false, true,
         kInstallationReadOnly, "", NotSaved(PresetPath(), kReadOnlyCause)},
        {"the installation's held by another program: no lasting move for a passing lock", kUser,
         false, false, kInstallationHeld, "", NotSaved(PresetPath(), kHeldCause)},
        {"the project's read-only: no other file takes its values", kBoth, true, false,
         kProjectReadOnly, "", NotSaved(projectFile, kReadOnlyCause)},
    };
    for (const Case& c : cases) {
        Fresh();
        const std::string installation = std::string(kInstallationSections) + c.options;
        WritePresets(installation);
        if (c.project) {
            ASSERT_TRUE(WriteRawFile(projectFile, kProjectFile)) << c.what;
        }
        if (c.user) {
            WriteUserFile(kUserFile);
        }
        Open(ProjectA());
        std::unique_ptr<ReadOnlyFile> readOnly;
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.obstacle == kInstallationReadOnly || c.obstacle == kProjectReadOnly) {
            readOnly.reset(
                new ReadOnlyFile(c.obstacle == kProjectReadOnly ? projectFile : PresetPath()));
            ASSERT_TRUE(readOnly->refusesWrites()) << c.what;
        } else if (c.obstacle == kInstallationHeld) {
            held = CreateFileA(PresetPath().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(INVALID_HANDLE_VALUE, held) << c.what;
        }
        const std::string projectBefore = ReadRawFile(projectFile);
        const std::string userBefore = ReadRawFile(UserFile());
        hostClearTranscript();
        const HostCommandOutcome outcome = RunCommand("-LAYERVORGABE", {"S", "Neu", "4"});
        if (held != INVALID_HANDLE_VALUE) {
            CloseHandle(held);
        }
        readOnly.reset();
        EXPECT_EQ(c.written.empty() ? kHostCommandFailed : kHostCommandEnded, outcome) << c.what;
        EXPECT_EQ(1, TranscriptCount(c.expectedLine)) << c.what << "\n" << hostTranscript();
        if (c.expectedLine != kSavedHatch) {
            EXPECT_EQ(c.written.empty() ? 0 : 1, TranscriptCount(kSavedHatch)) << c.what;
        }
        // Every file but the one written is as it was, byte for byte.
        if (c.written != PresetPath()) {
            EXPECT_EQ(installation, ReadRawFile(PresetPath())) << c.what;
        }
        if (c.written != projectFile) {
            EXPECT_EQ(projectBefore, ReadRawFile(projectFile)) << c.what;
        }
        if (c.written != UserFile()) {
            EXPECT_EQ(userBefore, ReadRawFile(UserFile())) << c.what;
            EXPECT_EQ(c.user, FileOrFolderExists(UserFile())) << c.what;
        }
        if (c.written == PresetPath()) {
            EXPECT_EQ(WithHatch(installation, "Neu", "4"), ReadRawFile(PresetPath())) << c.what;
        } else if (c.written == projectFile) {
            // Only the two lines change: the comment, the line ends stay.
            EXPECT_EQ("; Projekt A\r\n[SchraffurLayer]\r\nLayername=Neu\r\nLayerfarbe=4\r\n",
                      ReadRawFile(projectFile))
                << c.what;
        } else if (c.written == UserFile() && c.user) {
            EXPECT_EQ("[SchraffurLayer]\r\nLayername=Neu\r\nLayerfarbe=4\r\n",
                      ReadRawFile(UserFile()))
                << c.what;
        } else if (c.written == UserFile()) {
            // A new user's file begins as the installation's, so that it serves for
            // every category the installation's did.
            EXPECT_EQ(WithHatch(installation, "Neu", "4"), ReadRawFile(UserFile())) << c.what;
        }
        // The next start takes the values from where they were saved.
        if (!c.written.empty()) {
            hostClearTranscript();
            EXPECT_EQ("Neu", HatchLayer()) << c.what << "\n" << hostTranscript();
            EXPECT_EQ("", LeftOver()) << c.what;
        }
    }
}

// The save keeps a link: the project's clayer.ini may be a link to a file the
// office shares, which then holds the values.
TEST_F(PresetPlaceSaves, ASaveThroughALinkedProjectFileWritesTheSharedFile) {
    WritePresets(std::string(kInstallationSections) + kProject);
    const std::string shared = Base() + "geteilt\\clayer.ini";
    ASSERT_TRUE(dorq_test::CreateFolders(Base() + "geteilt"));
    ASSERT_TRUE(WriteRawFile(shared, kProjectFile));
    const std::string link = ProjectA() + "clayer.ini";
    ASSERT_TRUE(StartUnixProgram("Z:\\bin\\ln", "ln -s ../geteilt/clayer.ini " +
                                                    Quoted(ProjectA() + "clayer.ini")));
    for (int attempt = 0; attempt < 100 && !FileOrFolderExists(link); ++attempt) {
        Sleep(50);
    }
    ASSERT_EQ(kProjectFile, ReadRawFile(link));
    Open(ProjectA());
    EXPECT_EQ(kHostCommandEnded, RunCommand("-LAYERVORGABE", {"S", "Neu", "4"}))
        << hostTranscript();
    const char expected[] = "; Projekt A\r\n[SchraffurLayer]\r\nLayername=Neu\r\nLayerfarbe=4\r\n";
    EXPECT_EQ(expected, ReadRawFile(shared)) << "the link's target holds the values";
    EXPECT_EQ(expected, ReadRawFile(link));
    EXPECT_EQ("Neu", HatchLayer());
    // Windows would delete the target through the link; the link goes as it came.
    ASSERT_TRUE(StartUnixProgram("Z:\\bin\\rm", "rm " + Quoted(link)));
    for (int attempt = 0; attempt < 100 && FileOrFolderExists(link); ++attempt) {
        Sleep(50);
    }
    EXPECT_EQ(expected, ReadRawFile(shared)) << "the shared file stays";
}

// The file's Unix mode in octal, as stat says it on the Unix side into a file the
// test then reads; empty when it did not come.
std::string UnixMode(const std::string& path) {
    const std::string out = ProjectA() + "mode.txt";
    DeleteFileA(out.c_str());
    if (!StartUnixProgram("Z:\\bin\\sh", "sh -c \"stat -c %a " + UnixName(path) + " > " +
                                             UnixName(out) + ".new && mv " + UnixName(out) +
                                             ".new " + UnixName(out) + "\"")) {
        return std::string();
    }
    for (int attempt = 0; attempt < 100 && !FileOrFolderExists(out); ++attempt) {
        Sleep(50);
    }
    std::string mode = ReadRawFile(out);
    DeleteFileA(out.c_str());
    return mode;
}

// The file's rights stay: a project file of mode 0640 (the office's group may
// read it) is still 0640 after the save.
TEST_F(PresetPlaceSaves, ASaveKeepsTheRightsOfAProjectFile) {
    WritePresets(std::string(kInstallationSections) + kProject);
    const std::string file = ProjectA() + "clayer.ini";
    ASSERT_TRUE(WriteRawFile(file, kProjectFile));
    ASSERT_TRUE(StartUnixProgram("Z:\\bin\\chmod", "chmod 640 " + Quoted(file)));
    for (int attempt = 0; attempt < 20 && UnixMode(file) != "640\n"; ++attempt) {
    }
    ASSERT_EQ("640\n", UnixMode(file));
    Open(ProjectA());
    EXPECT_EQ(kHostCommandEnded, RunCommand("-LAYERVORGABE", {"S", "Neu", "4"}))
        << hostTranscript();
    EXPECT_EQ("; Projekt A\r\n[SchraffurLayer]\r\nLayername=Neu\r\nLayerfarbe=4\r\n",
              ReadRawFile(file));
    EXPECT_EQ("640\n", UnixMode(file));
}

// Saves into a project file take turns as the installation's do: while another
// save holds its lock, this one waits, then fails and writes nothing, here or in
// any other file.
TEST_F(PresetPlaceSaves, ASaveWaitsForTheLockOfAProjectFile) {
    WritePresets(std::string(kInstallationSections) + kBoth);
    const std::string file = ProjectA() + "clayer.ini";
    ASSERT_TRUE(WriteRawFile(file, kProjectFile));
    Open(ProjectA());
    PresetFileLock otherSave;
    ASSERT_EQ(PresetFileLock::kLocked,
              otherSave.Acquire(LockFileOf(file), PresetFileLock::kLockFile, 0));
    hostClearTranscript();
    EXPECT_EQ(kHostCommandFailed, RunCommand("-LAYERVORGABE", {"S", "Neu", "4"}));
    otherSave.Release();
    EXPECT_EQ(1, TranscriptCount(NotSaved(file, "Eine andere Sitzung speichert gerade in die "
                                                "Datei; bitte versuchen Sie es noch einmal.")))
        << hostTranscript();
    EXPECT_EQ(kProjectFile, ReadRawFile(file));
    EXPECT_FALSE(FileOrFolderExists(UserFile()));
}

TEST_F(PresetPlaceSaves, TheListOfMinusLayervorgabeNamesTheFileInForce) {
    struct Case {
        const char* what;
        const char* options;
        std::string line; // empty: no line names a file
    };
    const Case cases[] = {
        {"options off", "", ""},
        {"Projektvorgaben=1, a project file", kProject, Line(ProjectA() + "clayer.ini", "Projekt")},
        {"Benutzervorgaben=1, the installation's file", kUser, Line(PresetPath(), "Installation")},
    };
    for (const Case& c : cases) {
        Fresh();
        WritePresets(std::string(kInstallationSections) + c.options);
        ASSERT_TRUE(WriteRawFile(ProjectA() + "clayer.ini", kProjectFile));
        Open(ProjectA());
        hostClearTranscript();
        EXPECT_EQ(kHostCommandCancelled, RunCommand("-LAYERVORGABE", {"?", "ESC"})) << c.what;
        const std::string transcript = hostTranscript();
        const size_t list = transcript.find("\nSchraffur: Layer \"");
        ASSERT_NE(std::string::npos, list) << c.what << "\n" << transcript;
        if (c.line.empty()) {
            EXPECT_EQ(0, LinesNamingAFile()) << c.what << "\n" << transcript;
            EXPECT_NE(std::string::npos, transcript.find("Layer \"Installation\"")) << c.what;
        } else {
            // The start names a project file once, and the list names it again first.
            const size_t named = transcript.rfind(c.line, list);
            EXPECT_EQ(list, named + c.line.size()) << c.what << "\n" << transcript;
        }
    }
}

TEST_F(PresetPlaceSaves, TheDialogsCaptionNamesTheFileAndItsSaveGoesThere) {
    struct Case {
        const char* what;
        const char* options;
        bool installationReadOnly;
        std::string caption;
        std::string written;
    };
    const std::string projectFile = ProjectA() + "clayer.ini";
    const Case cases[] = {
        {"options off", "", false, "Layervorgabe", PresetPath()},
        {"Projektvorgaben=1, a project file", kProject, false,
         "Layervorgabe - \"" + projectFile + "\" (Projekt)", projectFile},
        {"Benutzervorgaben=1, the installation's read-only", kUser, true,
         "Layervorgabe - \"" + PresetPath() + "\" (Installation)", UserFile()},
    };
    for (const Case& c : cases) {
        Fresh();
        WritePresets(std::string(kInstallationSections) + c.options);
        // Every name in it: the dialog refuses to store a blank one.
        ASSERT_TRUE(WriteRawFile(projectFile, std::string(kProjectFile) +
                                                  "[BemassungsLayer]\r\nLayername=BemP\r\n"
                                                  "[TextLayer]\r\nLayername=TextP\r\n"));
        Open(ProjectA());
        std::unique_ptr<ReadOnlyFile> readOnly;
        if (c.installationReadOnly) {
            readOnly.reset(new ReadOnlyFile(PresetPath()));
        }
        hostUiClearRecords();
        hostClearTranscript();
        EXPECT_EQ(kHostCommandEnded, RunCommand("LAYERVORGABE", {"203=Dialog", "Speichern"}))
            << c.what;
        readOnly.reset();
        EXPECT_EQ(std::vector<std::string>{"dialog:" + c.caption}, WindowsShown()) << c.what;
        char value[64] = {};
        GetPrivateProfileStringA("SchraffurLayer", "Layername", "", value, sizeof value,
                                 c.written.c_str());
        EXPECT_STREQ("Dialog", value) << c.what;
        EXPECT_EQ(c.installationReadOnly ? 1 : 0, TranscriptCount(SavedIntoUserFile()))
            << c.what << "\n"
            << hostTranscript();
    }
}

} // namespace
