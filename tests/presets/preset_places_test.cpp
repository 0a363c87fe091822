// Which preset file is in force: with Projektvorgaben=1 a clayer.ini in the
// working drawing's folder, with Benutzervorgaben=1 the user's own in
// %APPDATA%\Dorqmorvane, else the installation's beside the host program; the line
// that names it, its saves, and -LAYERVORGABE and the dialog on it. The drawing is
// ezdxf's (make_place_drawing.py), copied into the project folders and opened.
#include "tests/presets/place_scene.h"

#include "presets/preset_file.h"
#include "presets/preset_file_in_force.h"

namespace {

using namespace scene;
using namespace place_scene;
using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

using PresetPlaces = PlaceFixture;

enum class Where { kNew, kNewInProjectFolder, kProjectA, kProjectB, kInstallationFolder };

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
        {"Projektvorgaben=1, a drawing saved beside the installation's file", kProject, nullptr,
         nullptr, Where::kInstallationFolder, "Installation", nullptr},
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
        case Where::kInstallationFolder:
            SaveAs(testFolder());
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
    // The keys taken out and put back: the user's file is in force again, and said.
    WritePresets(kInstallationSections);
    hostClearTranscript();
    EXPECT_EQ("Installation", HatchLayer());
    EXPECT_EQ(0, LinesNamingAFile()) << "nothing is said with both keys off";
    WritePresets(std::string(kInstallationSections) + kBoth);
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

// FindFirstFileA's answer for the exact name: what Wine says once a Unix program
// has made or removed a link there.
DWORD FindError(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return GetLastError();
    }
    FindClose(search);
    return ERROR_SUCCESS;
}

// Runs the Unix program and waits until the name is found as wanted.
bool UnixStep(const char* program, const std::string& commandLine, const std::string& path,
              bool found) {
    if (!StartUnixProgram(program, commandLine)) {
        return false;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        if ((FindError(path) != ERROR_FILE_NOT_FOUND) == found) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

// A clayer.ini in the project folder that is no file (a folder, a link that leads
// nowhere, a link loop) counts as absent: the next file in order serves, without a
// box, and one line names it once.
TEST_F(PresetPlaces, AProjectFileThatIsNoFileCountsAsAbsentWithOneLine) {
    enum class Odd { kFolder, kNowhere, kLoop };
    struct Case {
        const char* what;
        Odd odd;
        const char* options;
        const char* layer;
        const char* origin;
    };
    const Case cases[] = {
        {"a folder", Odd::kFolder, kProject, "Installation", "Installation"},
        {"a folder, a user file", Odd::kFolder, kBoth, "Benutzer", "Benutzer"},
        {"a link that leads nowhere", Odd::kNowhere, kProject, "Installation", "Installation"},
        {"a link loop", Odd::kLoop, kBoth, "Benutzer", "Benutzer"},
    };
    const std::string file = ProjectA() + "clayer.ini";
    const std::string unixFile = UnixName(ProjectA()) + "/clayer.ini";
    for (const Case& c : cases) {
        Fresh();
        WritePresets(std::string(kInstallationSections) + c.options);
        WriteUserFile(kUserFile);
        Open(ProjectA());
        switch (c.odd) {
        case Odd::kFolder:
            ASSERT_TRUE(CreateDirectoryA(file.c_str(), nullptr)) << c.what;
            break;
        case Odd::kNowhere:
            ASSERT_TRUE(UnixStep("Z:\\bin\\ln", "ln -s nirgends \"" + unixFile + "\"", file, true))
                << c.what;
            break;
        case Odd::kLoop:
            ASSERT_TRUE(
                UnixStep("Z:\\bin\\ln", "ln -s clayer.ini \"" + unixFile + "\"", file, true))
                << c.what;
            break;
        }
        hostClearTranscript();
        hostUiClearRecords();
        const std::string layer = HatchLayer();
        const std::string path = std::string(c.origin) == "Benutzer" ? UserFile() : PresetPath();
        const std::string line = "\n\"" + file +
                                 (c.odd == Odd::kFolder ? "\" ist ein Ordner, keine Datei: "
                                                        : "\" f\xFChrt zu keiner Datei: ") +
                                 Line(path, c.origin).substr(1);
        EXPECT_EQ(c.layer, layer) << c.what << "\n" << hostTranscript();
        EXPECT_EQ(1, TranscriptCount(line)) << c.what << "\n" << hostTranscript();
        EXPECT_TRUE(WindowsShown().empty()) << c.what;
        hostClearTranscript();
        EXPECT_EQ(c.layer, HatchLayer()) << c.what;
        EXPECT_EQ(0, LinesNamingAFile()) << c.what << ": said once\n" << hostTranscript();
        EXPECT_EQ("", LeftOver()) << c.what;
        if (c.odd != Odd::kFolder) {
            ASSERT_TRUE(UnixStep("Z:\\bin\\rm", "rm -f \"" + unixFile + "\"", file, false))
                << c.what;
        }
    }
}

// The installation's own clayer.ini is the installation's, however the drawing's
// folder is spelled: here through a link to the installation's folder, where the
// file is the installation's by its identity but not by its name.
TEST_F(PresetPlaces, TheInstallationsFileThroughAnotherNameIsTheInstallations) {
    WritePresets(std::string(kInstallationSections) + kProject);
    // Beside the folders the fixture removes, which would follow the link.
    const std::string linked = testFolder() + "verknuepft";
    std::string installationFolder = UnixName(testFolder());
    while (!installationFolder.empty() && installationFolder.back() == '/') {
        installationFolder.pop_back();
    }
    if (FindError(linked) != ERROR_SUCCESS) {
        ASSERT_TRUE(UnixStep("Z:\\bin\\ln",
                             "ln -s \"" + installationFolder + "\" \"" + UnixName(linked) + "\"",
                             linked, true));
    }
    ASSERT_TRUE(FileOrFolderExists(linked + "\\clayer.ini"));
    SaveAs(linked + "\\");
    hostClearTranscript();
    EXPECT_EQ("Installation", HatchLayer()) << hostTranscript();
    EXPECT_EQ(0, LinesNamingAFile()) << "the installation's file was named as a project's\n"
                                     << hostTranscript();
    ASSERT_TRUE(UnixStep("Z:\\bin\\rm", "rm -f \"" + UnixName(linked) + "\"", linked, false));
}

// A project file that cannot be read is there all the same: it is in force and
// gives the boxes and stand-ins an unreadable installation's file gives.
TEST_F(PresetPlaces, AnUnreadableProjectFileGivesTheBoxesOfAFileWithoutValues) {
    WritePresets(std::string(kInstallationSections) + kProject);
    const std::string file = ProjectA() + "clayer.ini";
    ASSERT_TRUE(WriteRawFile(file, kProjectFile));
    ASSERT_TRUE(StartUnixProgram("Z:\\bin\\chmod", "chmod 000 " + Quoted(file)));
    for (int attempt = 0; attempt < 100 && !ReadRawFile(file).empty(); ++attempt) {
        Sleep(50);
    }
    ASSERT_EQ("", ReadRawFile(file)) << "the file stays readable";
    Open(ProjectA());
    hostUiClearRecords();
    EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"", "", "1,1"})) << hostTranscript();
    EXPECT_EQ("0", LastEntityLayer());
    const std::vector<std::string> boxes = {kNameMissing, kColourMissing};
    EXPECT_EQ(boxes, WindowsShown());
    EXPECT_EQ(1, TranscriptCount(Line(file, "Projekt"))) << hostTranscript();
    EXPECT_EQ("", LeftOver());
    // Windows cannot delete a file it may not open.
    ASSERT_TRUE(StartUnixProgram("Z:\\bin\\chmod", "chmod 600 " + Quoted(file)));
    for (int attempt = 0; attempt < 100 && ReadRawFile(file).empty(); ++attempt) {
        Sleep(50);
    }
}

// The one function every reader of the presets asks (the switch, the dialog,
// -LAYERVORGABE, LAYERVORGABEPRUEFEN) gives the file in force, here called outside
// any command, where it chooses anew at each call.
TEST_F(PresetPlaces, GetPresetFilePathNamesTheFileInForce) {
    WritePresets(std::string(kInstallationSections) + kBoth);
    ASSERT_TRUE(WriteRawFile(ProjectA() + "clayer.ini", kProjectFile));
    EXPECT_EQ(PresetPath(), GetPresetFilePath()) << "a new drawing, no user's file";
    WriteUserFile(kUserFile);
    EXPECT_EQ(UserFile(), GetPresetFilePath());
    Open(ProjectA());
    EXPECT_EQ(ProjectA() + "clayer.ini", GetPresetFilePath());
    const PresetFileChoice& choice = PresetFileForCommand();
    EXPECT_TRUE(choice.found);
    EXPECT_EQ(PresetOrigin::kProject, choice.place.origin);
    EXPECT_EQ(UserFile(), choice.place.userPath) << "where a save would go instead";
    EXPECT_TRUE(ChoiceNamesFile(choice));
    WritePresets(kInstallationSections);
    EXPECT_EQ(PresetPath(), GetPresetFilePath()) << "both keys gone";
    EXPECT_FALSE(ChoiceNamesFile(PresetFileForCommand()));
}

TEST_F(PresetPlaces, TheCheckOfADrawingTakesTheProjectsPresets) {
    Fresh();
    WritePresets(std::string(kInstallationSections) + "[Optionen]\r\nProjektvorgaben=1\r\n");
    ASSERT_TRUE(WriteRawFile(ProjectA() + "clayer.ini", kProjectFile));
    Open(ProjectA());
    ASSERT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"})) << hostTranscript();
    ASSERT_EQ("Projekt", LastEntityLayer());
    // The project's standard changes; the hatch drawn under the old one is off it now.
    ASSERT_TRUE(WriteRawFile(ProjectA() + "clayer.ini",
                             "[SchraffurLayer]\r\nLayername=Neu\r\nLayerfarbe=6\r\n"
                             "[BemassungsLayer]\r\nLayername=B\r\nLayerfarbe=3\r\n"
                             "[TextLayer]\r\nLayername=T\r\nLayerfarbe=2\r\n"));
    hostClearTranscript();
    EXPECT_EQ(kHostCommandEnded, RunCommand("LAYERVORGABEPRUEFEN", {"Ja"})) << hostTranscript();
    const std::string transcript = hostTranscript();
    EXPECT_NE(std::string::npos,
              transcript.find("Schraffur: 1 von 1 Objekt nicht auf Layer \"Neu\" (Projekt: 1)"))
        << transcript;
    EXPECT_EQ(std::string::npos, transcript.find("Installation")) << transcript;
    EXPECT_EQ("Neu", LastEntityLayer()) << transcript;
    EXPECT_EQ("Wand", CurrentLayer());
}

} // namespace
