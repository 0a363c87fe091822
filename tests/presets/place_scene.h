// The scene of the tests of the preset file in force: the installation's file
// beside the test program, project folders holding ezdxf's drawing
// (make_place_drawing.py), the user's settings folder under them (APPDATA), and
// the module loaded afresh for each case.
#pragma once
#include "tests/support/module_fixture.h"

#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/module_in_host.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <string>
#include <vector>

#include <windows.h>

namespace place_scene {

using namespace scene;
using dorq_test::CreateFolders;
using dorq_test::FileOrFolderExists;
using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

inline constexpr char kInstallationSections[] =
    "[SchraffurLayer]\r\nLayername=Installation\r\nLayerfarbe=1\r\n"
    "[BemassungsLayer]\r\nLayername=BemInst\r\nLayerfarbe=3\r\n"
    "[TextLayer]\r\nLayername=TextInst\r\nLayerfarbe=2\r\n";
inline constexpr char kProjectFile[] =
    "; Projekt A\r\n[SchraffurLayer]\r\nLayername=Projekt\r\nLayerfarbe=4\r\n";
inline constexpr char kOtherProjectFile[] =
    "[SchraffurLayer]\r\nLayername=ProjektB\r\nLayerfarbe=5\r\n";
inline constexpr char kUserFile[] = "[SchraffurLayer]\r\nLayername=Benutzer\r\nLayerfarbe=6\r\n";

inline constexpr char kProject[] = "[Optionen]\r\nProjektvorgaben=1\r\n";
inline constexpr char kUser[] = "[Optionen]\r\nBenutzervorgaben=1\r\n";
inline constexpr char kBoth[] = "[Optionen]\r\nProjektvorgaben=1\r\nBenutzervorgaben=1\r\n";

inline constexpr char kNameMissing[] =
    "box:Vorgabelayer nicht gefunden!\n\nLayer \"0\" wird verwendet";
inline constexpr char kColourMissing[] =
    "box:Vorgabefarbe f\xFCr Layer nicht gefunden!\n\nFarbe \"rot\" wird verwendet";

inline std::string Base() {
    return testFolder() + "orte\\";
}
inline std::string ProjectA() {
    return Base() + "projektA\\";
}
inline std::string ProjectB() {
    return Base() + "projektB\\";
}
inline std::string UserFile() {
    return Base() + "appdata\\Dorqmorvane\\clayer.ini";
}
inline std::string Drawing() {
    return testFolder() + "zeichnung\\plan.dxf";
}

inline std::string Line(const std::string& path, const char* origin) {
    return "\nLayervorgaben aus \"" + path + "\" (" + origin + ").";
}

inline constexpr char kNamingLine[] = "\nLayervorgaben aus \"";

inline int LinesNamingAFile() {
    return TranscriptCount(kNamingLine);
}

// The last line that named a file, empty when none did.
inline std::string LastNamingLine() {
    const std::string transcript = hostTranscript();
    const size_t at = transcript.rfind(kNamingLine);
    if (at == std::string::npos) {
        return std::string();
    }
    const size_t end = transcript.find('\n', at + 1);
    return transcript.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

inline void RemoveTree(const std::string& folder) {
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
inline std::string UnixName(const std::string& path) {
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

// Runs a Unix program (Wine starts one as it starts its own) for the steps a
// Windows program cannot take: rights and links. Wine does not wait for it.
inline bool StartUnixProgram(const char* program, std::string commandLine) {
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

inline std::string Quoted(const std::string& path) {
    return "\"" + UnixName(path) + "\"";
}

// Takes every right on the folder away (or gives them back) through the Unix
// chmod: Wine keeps no Windows rights of its own.
inline bool SetFolderReadable(const std::string& folder, bool readable) {
    if (!StartUnixProgram("Z:\\bin\\chmod", std::string("chmod ") + (readable ? "700 " : "000 ") +
                                                Quoted(folder.substr(0, folder.size() - 1)))) {
        return false;
    }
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

class PlaceFixture : public ModuleFixture {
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
        DeleteFileA((testFolder() + "neu.dxf").c_str());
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
        DeleteFileA((testFolder() + "neu.dxf").c_str());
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

} // namespace place_scene
