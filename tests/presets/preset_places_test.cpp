// Which preset file is in force: with Projektvorgaben=1 a clayer.ini in the
// working drawing's folder, with Benutzervorgaben=1 the user's own in
// %APPDATA%\Dorqmorvane, else the installation's beside the host program; the line
// that names it, its saves, and -LAYERVORGABE and the dialog on it. The drawing is
// ezdxf's (make_place_drawing.py), copied into the project folders and opened.
#include "tests/support/module_fixture.h"

#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/module_in_host.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <windows.h>

namespace {

using namespace scene;
using dorq_test::CreateFolders;
using dorq_test::FileOrFolderExists;
using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

const char kInstallationSections[] =
    "[SchraffurLayer]\r\nLayername=Installation\r\nLayerfarbe=1\r\n"
    "[BemassungsLayer]\r\nLayername=BemInst\r\nLayerfarbe=3\r\n"
    "[TextLayer]\r\nLayername=TextInst\r\nLayerfarbe=2\r\n";
const char kProjectFile[] =
    "; Projekt A\r\n[SchraffurLayer]\r\nLayername=Projekt\r\nLayerfarbe=4\r\n";
const char kOtherProjectFile[] = "[SchraffurLayer]\r\nLayername=ProjektB\r\nLayerfarbe=5\r\n";
const char kUserFile[] = "[SchraffurLayer]\r\nLayername=Benutzer\r\nLayerfarbe=6\r\n";

const char kProject[] = "[Optionen]\r\nProjektvorgaben=1\r\n";
const char kUser[] = "[Optionen]\r\nBenutzervorgaben=1\r\n";
const char kBoth[] = "[Optionen]\r\nProjektvorgaben=1\r\nBenutzervorgaben=1\r\n";

const char kNameMissing[] = "box:Vorgabelayer nicht gefunden!\n\nLayer \"0\" wird verwendet";
const char kColourMissing[] =
    "box:Vorgabefarbe f\xFCr Layer nicht gefunden!\n\nFarbe \"rot\" wird verwendet";

std::string Base() {
    return testFolder() + "orte\\";
}
std::string ProjectA() {
    return Base() + "projektA\\";
}
std::string ProjectB() {
    return Base() + "projektB\\";
}
std::string UserFile() {
    return Base() + "appdata\\Dorqmorvane\\clayer.ini";
}
std::string Drawing() {
    return testFolder() + "zeichnung\\plan.dxf";
}

std::string Line(const std::string& path, const char* origin) {
    return "\nLayervorgaben aus \"" + path + "\" (" + origin + ").";
}

const char kNamingLine[] = "\nLayervorgaben aus \"";

int LinesNamingAFile() {
    return TranscriptCount(kNamingLine);
}

// The last line that named a file, empty when none did.
std::string LastNamingLine() {
    const std::string transcript = hostTranscript();
    const size_t at = transcript.rfind(kNamingLine);
    if (at == std::string::npos) {
        return std::string();
    }
    const size_t end = transcript.find('\n', at + 1);
    return transcript.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") {
                continue;
            }
            const std::string path = folder + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path + "\\");
            } else {
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

// The Unix name of a file, for the one step a Windows program cannot take.
std::string UnixName(const std::string& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    auto toUnix = reinterpret_cast<ToUnix>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name"));
    wchar_t wide[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
    char* name = toUnix ? toUnix(wide) : nullptr;
    if (!name) {
        return std::string();
    }
    std::string unix = name;
    HeapFree(GetProcessHeap(), 0, name);
    return unix;
}

// Takes every right on the folder away (or gives them back), through the Unix
// chmod: Windows has no rights that Wine would keep.
bool SetFolderReadable(const std::string& folder, bool readable) {
    std::string command = std::string("chmod ") + (readable ? "700" : "000") + " \"" +
                          UnixName(folder.substr(0, folder.size() - 1)) + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA("Z:\\bin\\chmod", &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    // Wine does not wait for a Unix program: the folder is asked until it says
    // what the rights make of it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((folder + "clayer.ini").c_str(), &found);
        const DWORD error = search == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        if (search != INVALID_HANDLE_VALUE) {
            FindClose(search);
        }
        if ((error == ERROR_ACCESS_DENIED) != readable) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

class PresetPlaces : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        hostRegisterOpenCommands();
        hostRegisterFileCommands();
        SetEnvironmentVariableA("APPDATA", (Base() + "appdata").c_str());
        Fresh();
    }
    void TearDown() override {
        SetCurrentDirectoryA(testFolder().c_str());
        RemoveTree(Base());
        ModuleFixture::TearDown();
    }

    // A case of a table starts afresh: the module knows of no file in force, the
    // folders hold only the drawing, a new drawing, nothing recorded.
    void Fresh() {
        hostNewDrawing();
        if (m_loaded) {
            ASSERT_TRUE(hostUnloadApp(ModulePath().c_str()));
            ASSERT_TRUE(hostLoadApp(ModulePath().c_str())) << hostLastLoadError();
        }
        SetCurrentDirectoryA(testFolder().c_str());
        RemoveTree(Base());
        ASSERT_TRUE(CreateFolders(ProjectA()));
        ASSERT_TRUE(CreateFolders(ProjectB()));
        ASSERT_TRUE(CopyFileA(Drawing().c_str(), (ProjectA() + "plan.dxf").c_str(), FALSE))
            << Drawing();
        ASSERT_TRUE(CopyFileA(Drawing().c_str(), (ProjectB() + "plan.dxf").c_str(), FALSE));
        RemovePresets();
        hostUiClearRecords();
        hostClearTranscript();
    }

    static void WriteUserFile(const char* content) {
        ASSERT_TRUE(CreateFolders(Base() + "appdata\\Dorqmorvane"));
        ASSERT_TRUE(WriteRawFile(UserFile(), content));
    }

    // OPEN of the drawing in the folder, whatever the working drawing holds.
    static void Open(const std::string& folder) {
        std::vector<std::string> answers;
        if (hostDrawingModified()) {
            answers.push_back("Ja");
        }
        answers.push_back(folder + "plan.dxf");
        ASSERT_EQ(kHostCommandEnded, RunCommand("OPEN", answers)) << hostTranscript();
    }

    static void SaveAs(const std::string& folder) {
        ASSERT_EQ(kHostCommandEnded, RunCommand("SAVEAS", {folder + "neu.dxf"}))
            << hostTranscript();
    }

    // The layer a hatch drawn now lands on.
    static std::string HatchLayer() {
        EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"})) << hostTranscript();
        return LastEntityLayer();
    }
};

enum class Where { kNew, kNewInProjectFolder, kProjectA, kProjectB };

TEST_F(PresetPlaces, TheFileInForceAndTheLineThatNamesIt) {
    struct Case {
        const char* what;
        const char* options; // the installation's [Optionen]
        const char* project; // projektA's clayer.ini, or null
        const char* user;    // the user's clayer.ini, or null
        Where drawing;
        const char* layer;  // where the hatch lands
        const char* origin; // the line's word, or null for no line
    };
    const Case cases[] = {
        {"both options off", "", kProjectFile, kUserFile, Where::kProjectA, "Installation",
         nullptr},
        {"options of another value", "[Optionen]\r\nProjektvorgaben=ja\r\nBenutzervorgaben=2\r\n",
         kProjectFile, kUserFile, Where::kProjectA, "Installation", nullptr},
        {"Projektvorgaben=1, a project file", kProject, kProjectFile, nullptr, Where::kProjectA,
         "Projekt", "Projekt"},
        {"Projektvorgaben=1 in another case and with blanks",
         "[optionen]\r\nPROJEKTVORGABEN = 1 \r\n", kProjectFile, nullptr, Where::kProjectA,
         "Projekt", "Projekt"},
        {"Projektvorgaben=1, the folder without a file", kProject, nullptr, kUserFile,
         Where::kProjectB, "Installation", nullptr},
        {"Projektvorgaben=1, a drawing without a folder", kProject, kProjectFile, nullptr,
         Where::kNew, "Installation", nullptr},
        {"Projektvorgaben=1, a drawing without a folder while the current folder has a file",
         kProject, kProjectFile, nullptr, Where::kNewInProjectFolder, "Installation", nullptr},
        {"Projektvorgaben=1 alone, a user file", kProject, nullptr, kUserFile, Where::kProjectB,
         "Installation", nullptr},
        {"Benutzervorgaben=1, a user file", kUser, nullptr, kUserFile, Where::kNew, "Benutzer",
         "Benutzer"},
        {"Benutzervorgaben=1 alone, a project file too", kUser, kProjectFile, kUserFile,
         Where::kProjectA, "Benutzer", "Benutzer"},
        {"Benutzervorgaben=1, no user file", kUser, kProjectFile, nullptr, Where::kProjectA,
         "Installation", nullptr},
        {"both, a project file and a user file", kBoth, kProjectFile, kUserFile, Where::kProjectA,
         "Projekt", "Projekt"},
        {"both, a user file, the folder without a file", kBoth, kProjectFile, kUserFile,
         Where::kProjectB, "Benutzer", "Benutzer"},
        {"both, a user file, a drawing without a folder", kBoth, kProjectFile, kUserFile,
         Where::kNew, "Benutzer", "Benutzer"},
        {"the project file says Projektvorgaben=0", kProject,
         "[Optionen]\r\nProjektvorgaben=0\r\n[SchraffurLayer]\r\nLayername=Projekt\r\n"
         "Layerfarbe=4\r\n",
         nullptr, Where::kProjectA, "Projekt", "Projekt"},
    };
    for (const Case& c : cases) {
        Fresh();
        WritePresets(std::string(kInstallationSections) + c.options);
        if (c.project) {
            ASSERT_TRUE(WriteRawFile(ProjectA() + "clayer.ini", c.project)) << c.what;
        }
        if (c.user) {
            WriteUserFile(c.user);
        }
        switch (c.drawing) {
        case Where::kNew:
            break;
        case Where::kNewInProjectFolder:
            SetCurrentDirectoryA(ProjectA().c_str());
            break;
        case Where::kProjectA:
            Open(ProjectA());
            break;
        case Where::kProjectB:
            Open(ProjectB());
            break;
        }
        // The line may come at the start of OPEN already, with the user's file.
        EXPECT_EQ(c.layer, HatchLayer()) << c.what << "\n" << hostTranscript();
        EXPECT_EQ("", LeftOver()) << c.what;
        EXPECT_TRUE(WindowsShown().empty()) << c.what;
        const std::string path = std::string(c.layer) == "Projekt"    ? ProjectA() + "clayer.ini"
                                 : std::string(c.layer) == "Benutzer" ? UserFile()
                                                                      : PresetPath();
        // OPEN's own start may name the file in force before the drawing was opened.
        if (c.origin) {
            EXPECT_EQ(1, TranscriptCount(Line(path, c.origin))) << c.what << "\n"
                                                                << hostTranscript();
            EXPECT_EQ(Line(path, c.origin), LastNamingLine()) << c.what;
        } else {
            EXPECT_EQ(0, LinesNamingAFile()) << c.what << "\n" << hostTranscript();
        }
        // The line comes once; the next start uses the same file in silence.
        hostClearTranscript();
        EXPECT_EQ(c.layer, HatchLayer()) << c.what << ", second start";
        EXPECT_EQ(0, LinesNamingAFile()) << c.what << ", second start\n" << hostTranscript();
    }
}

// The project file counts whole: its sections, and only its own, serve as the
// installation's would, with the same boxes and stand-ins where it lacks them.
TEST_F(PresetPlaces, AProjectFileCountsWholeAsIfItStoodBesideTheModule) {
    struct Case {
        const char* what;
        const char* installation; // beyond the categories and Projektvorgaben=1
        const char* project;
        const char* command;
        std::vector<std::string> answers;
        const char* layer;        // where the object lands
        const char* currentAfter; // the current layer after the command
        std::vector<std::string> windows;
    };
    const Case cases[] = {
        {"without the category's section",
         "",
         "[BemassungsLayer]\r\nLayername=B\r\n",
         "HATCH",
         {"", "", "1,1"},
         "0",
         "Wand",
         {kNameMissing, kColourMissing}},
        {"without Layerfarbe",
         "",
         "[SchraffurLayer]\r\nLayername=Projekt\r\n",
         "HATCH",
         {"", "1,1"},
         "Projekt",
         "Wand",
         {kColourMissing}},
        {"an empty file",
         "",
         "",
         "HATCH",
         {"", "", "1,1"},
         "0",
         "Wand",
         {kNameMissing, kColourMissing}},
        {"its own [Optionen] Zuruecksetzen=0",
         "",
         "[SchraffurLayer]\r\nLayername=Projekt\r\nLayerfarbe=4\r\n[Optionen]\r\n"
         "Zuruecksetzen=0\r\n",
         "HATCH",
         {"1,1"},
         "Projekt",
         "Projekt",
         {}},
        {"without [Optionen], the installation's Zuruecksetzen=0 does not count",
         "Zuruecksetzen=0\r\n",
         kProjectFile,
         "HATCH",
         {"1,1"},
         "Projekt",
         "Wand",
         {}},
        {"its own [Befehle]",
         "",
         "[SchraffurLayer]\r\nLayername=Projekt\r\nLayerfarbe=4\r\n[Befehle]\r\n"
         "LINE=SchraffurLayer\r\n",
         "LINE",
         {"0,0", "1,1", ""},
         "Projekt",
         "Wand",
         {}},
        {"without [Befehle], the installation's do not count",
         "[Befehle]\r\nLINE=TextLayer\r\n",
         kProjectFile,
         "LINE",
         {"0,0", "1,1", ""},
         "Wand",
         "Wand",
         {}},
    };
    for (const Case& c : cases) {
        Fresh();
        // [Optionen] comes last, so that the case's keys of it join the section.
        const std::string installation = c.installation;
        const bool options = installation.find('[') == std::string::npos;
        WritePresets(std::string(kInstallationSections) + (options ? "" : installation) +
                     "[Optionen]\r\nProjektvorgaben=1\r\n" + (options ? installation : ""));
        ASSERT_TRUE(WriteRawFile(ProjectA() + "clayer.ini", c.project)) << c.what;
        Open(ProjectA());
        hostUiClearRecords();
        hostClearTranscript();
        EXPECT_EQ(kHostCommandEnded, RunCommand(c.command, c.answers)) << c.what << "\n"
                                                                       << hostTranscript();
        EXPECT_EQ(c.layer, LastEntityLayer()) << c.what << "\n" << hostTranscript();
        EXPECT_EQ(c.currentAfter, CurrentLayer()) << c.what;
        EXPECT_EQ(c.windows, WindowsShown()) << c.what;
        EXPECT_EQ(1, TranscriptCount(Line(ProjectA() + "clayer.ini", "Projekt"))) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

TEST_F(PresetPlaces, TheLineComesAgainWheneverTheFileInForceChanges) {
    WritePresets(std::string(kInstallationSections) + kBoth);
    ASSERT_TRUE(WriteRawFile(ProjectA() + "clayer.ini", kProjectFile));
    WriteUserFile(kUserFile);
    const std::string fileA = ProjectA() + "clayer.ini";
    const std::string fileB = ProjectB() + "clayer.ini";

    // Opened from one project, saved into another that has a file, and into a
    // third that has none; then two drawings in turn.
    Open(ProjectA());
    EXPECT_EQ("Projekt", HatchLayer());
    SaveAs(ProjectB());
    EXPECT_EQ(1, TranscriptCount(Line(fileA, "Projekt"))) << hostTranscript();
    ASSERT_TRUE(WriteRawFile(fileB, kOtherProjectFile));
    hostClearTranscript();
    EXPECT_EQ("ProjektB", HatchLayer()) << "the drawing's folder is the one it was saved into";
    EXPECT_EQ(1, TranscriptCount(Line(fileB, "Projekt"))) << hostTranscript();
    EXPECT_EQ(1, LinesNamingAFile());

    hostClearTranscript();
    SaveAs(Base());
    EXPECT_EQ("Benutzer", HatchLayer());
    EXPECT_EQ(1, TranscriptCount(Line(UserFile(), "Benutzer"))) << hostTranscript();

    struct Turn {
        const std::string folder;
        const char* layer;
        std::string line;
    };
    const Turn turns[] = {
        {ProjectA(), "Projekt", Line(fileA, "Projekt")},
        {ProjectB(), "ProjektB", Line(fileB, "Projekt")},
        {ProjectA(), "Projekt", Line(fileA, "Projekt")},
    };
    for (const Turn& turn : turns) {
        hostClearTranscript();
        Open(turn.folder);
        EXPECT_EQ(turn.layer, HatchLayer()) << turn.folder;
        EXPECT_EQ(1, TranscriptCount(turn.line)) << turn.folder << "\n" << hostTranscript();
        EXPECT_EQ(1, LinesNamingAFile()) << turn.folder << "\n" << hostTranscript();
    }
    // A new drawing has no folder: back to the user's file.
    hostNewDrawing();
    hostClearTranscript();
    EXPECT_EQ("Benutzer", HatchLayer());
    EXPECT_EQ(1, TranscriptCount(Line(UserFile(), "Benutzer"))) << hostTranscript();
    EXPECT_EQ("", LeftOver());
}

// A project folder that cannot be read: the next file in order serves, and one line
// says so once.
TEST_F(PresetPlaces, AnUnreadableProjectFolderFallsBackWithOneLine) {
    struct Case {
        const char* what;
        const char* options;
        const char* user;
        const char* layer;
        const char* origin;
    };
    const Case cases[] = {
        {"Projektvorgaben=1", kProject, kUserFile, "Installation", "Installation"},
        {"both, a user file", kBoth, kUserFile, "Benutzer", "Benutzer"},
    };
    for (const Case& c : cases) {
        Fresh();
        WritePresets(std::string(kInstallationSections) + c.options);
        WriteUserFile(c.user);
        ASSERT_TRUE(WriteRawFile(ProjectA() + "clayer.ini", kProjectFile));
        Open(ProjectA());
        ASSERT_TRUE(SetFolderReadable(ProjectA(), false))
            << c.what << ": the folder stays readable";
        hostClearTranscript();
        const std::string layer = HatchLayer();
        const std::string path = std::string(c.origin) == "Benutzer" ? UserFile() : PresetPath();
        const std::string folder = ProjectA().substr(0, ProjectA().size() - 1);
        const std::string line = "\nOrdner \"" + folder +
                                 "\" kann nicht gelesen werden: " + Line(path, c.origin).substr(1);
        EXPECT_EQ(c.layer, layer) << c.what << "\n" << hostTranscript();
        EXPECT_EQ(1, TranscriptCount(line)) << c.what << "\n" << hostTranscript();
        EXPECT_TRUE(WindowsShown().empty()) << c.what;
        hostClearTranscript();
        EXPECT_EQ(c.layer, HatchLayer()) << c.what;
        EXPECT_EQ(0, TranscriptCount("kann nicht gelesen werden")) << c.what << ": said once";
        // Readable again, the project's file is in force and named.
        ASSERT_TRUE(SetFolderReadable(ProjectA(), true)) << c.what;
        hostClearTranscript();
        EXPECT_EQ("Projekt", HatchLayer()) << c.what;
        EXPECT_EQ(1, TranscriptCount(Line(ProjectA() + "clayer.ini", "Projekt"))) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

} // namespace
