// The preset file follows the host program's file however the host was started:
// a program copied into folders with spaces and umlauts, started with quoted,
// unquoted and argument-laden command lines.
#include <gtest/gtest.h>

#include "tests/support/test_files.h"

using dorq_test::CurrentFolder;
using dorq_test::FreshFolder;
using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

namespace {

// Runs a copied program once for each pairing of a folder case with a command line form and
// compares its whole output with the text expected for that folder. The two tables supply the
// cases, CommandLine turns a form into text, and RunWithCommandLine starts the process and
// collects its output through a pipe. The folder, the copies and the preset file must be in place
// before the first start from that folder.
const char kProgram[] = "print_preset_path.exe";

// Runs program with exactly this command line; returns what it wrote.
std::string RunWithCommandLine(const std::string& program, const std::string& commandLine) {
    // TRUE makes both pipe ends inheritable; the child needs the write end as its output handle.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        return "<no pipe>";
    }
    // The child must not inherit the read end, which only this process uses.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process = {};
    std::string line = commandLine; // CreateProcessA may write into it
    // The program's path is passed separately, so the command line's form has no say in which file
    // is started.
    BOOL started = CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr,
                                  nullptr, &startup, &process);
    // The parent's copy has to go before the reading starts: while any write end is open, ReadFile
    // would wait for more instead of reporting the end.
    CloseHandle(writeEnd);
    std::string output;
    if (started) {
        char chunk[1024];
        DWORD got = 0;
        // Reading comes before the wait, since a child that fills the pipe would block until
        // someone empties it.
        while (ReadFile(readEnd, chunk, sizeof chunk, &got, nullptr) && got > 0) {
            output.append(chunk, got);
        }
        WaitForSingleObject(process.hProcess, 30000);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    } else {
        output = "<not started: " + std::to_string(GetLastError()) + ">";
    }
    CloseHandle(readEnd);
    return output;
}

bool CopyBeside(const std::string& folder, const char* file) {
    return CopyFileA((CurrentFolder() + "\\" + file).c_str(), (folder + "\\" + file).c_str(),
                     FALSE) != FALSE;
}

struct FolderCase {
    const char* name;
    const char* folder; // below the test's own folder, Windows-1252
};

// The literals are split because a hex escape takes every hex digit that follows: unsplit, \xDC
// would swallow the "be" of "bersicht".
const FolderCase kFolders[] = {
    {"plain", "host"},
    {"spaces", "Programme mit Leerzeichen\\Zeichnungs Editor"},
    {"umlauts", "Pl\xE4ne \xDC"
                "bersicht\\B\xFC"
                "ro \xC4\xD6\xDF"},
};

enum CommandLineForm {
    kQuoted,
    kQuotedWithOptions,
    kQuotedWithDrawingArgument,
    kUnquoted,
    kUnquotedWithOptions,
    kFileNameOnly,
    kEmpty
};

struct CommandLineCase {
    const char* name;
    CommandLineForm form;
};

const CommandLineCase kCommandLines[] = {
    {"quoted", kQuoted},
    {"quoted with options", kQuotedWithOptions},
    {"quoted with a drawing path", kQuotedWithDrawingArgument},
    {"unquoted", kUnquoted},
    {"unquoted with options", kUnquotedWithOptions},
    {"file name only", kFileNameOnly},
    {"empty", kEmpty},
};

std::string CommandLine(CommandLineForm form, const std::string& program) {
    switch (form) {
    case kQuoted:
        return "\"" + program + "\"";
    case kQuotedWithOptions:
        return "\"" + program + "\" /p Standard /nologo";
    case kQuotedWithDrawingArgument:
        return "\"" + program + "\" \"D:\\Pl\xE4ne\\Geb\xE4ude\\a.dwg\"";
    case kUnquoted:
        // In the "spaces" folder, splitting this at the first blank would end the program's name
        // after "Programme".
        return program;
    case kUnquotedWithOptions:
        return program + " /b C:\\Skripte\\start.scr";
    case kFileNameOnly:
        // No folder appears here, so the preset path cannot be worked out from this text.
        return std::string(kProgram) + " /p Standard";
    case kEmpty:
        return "";
    }
    return "";
}

TEST(PresetFileLaunch, FollowsTheProgramFile) {
    std::string root = FreshFolder("launch");
    for (const FolderCase& f : kFolders) {
        std::string folder = root + "\\" + f.folder;
        ASSERT_TRUE(dorq_test::CreateFolders(folder)) << "folder: " << f.name;
        ASSERT_TRUE(CopyBeside(folder, kProgram)) << "folder: " << f.name;
        ASSERT_TRUE(CopyBeside(folder, "mfclayer.dll")) << "folder: " << f.name;
        std::string expectedPath = folder + "\\clayer.ini";
        // The name differs per folder, as in "Text plain" and "Text umlauts", so values read from
        // another case's file would show.
        std::string layer = std::string("Text ") + f.name;
        ASSERT_TRUE(WriteRawFile(expectedPath, "[TextLayer]\r\nLayername=" + layer + "\r\n"));
        std::string program = folder + "\\" + kProgram;
        for (const CommandLineCase& c : kCommandLines) {
            // For "plain" the output must be root\host\clayer.ini|1|Text plain, with nothing after
            // it.
            EXPECT_EQ(RunWithCommandLine(program, CommandLine(c.form, program)),
                      expectedPath + "|1|" + layer)
                << "folder: " << f.name << ", command line: " << c.name;
        }
    }
}

} // namespace
