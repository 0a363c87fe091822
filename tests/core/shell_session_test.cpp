// The host shell as the user meets it: run as a child process with a session on
// its standard input (or from a session file), its transcript compared whole.
#include "win32/unique_handle.h"
#include "tests/support/count_of.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <windows.h>

namespace {
// A folder beside the test holding the shell and the host's DLLs, and as start-up
// module whatever the case asks for.
std::string shellFolder(const char* name, const char* startupModule) {
    std::string folder = besideTest(name);
    CreateDirectoryA(folder.c_str(), nullptr);
    const char* files[] = {"hostshell.exe", "hostcore.dll", "linientypen.lin", "mfclayer.dll",
                           "probe_aborts.arx"};
    for (const char* file : files) {
        // FALSE lets the copy replace a file left in the folder by an earlier case or run.
        CopyFileA(besideTest(file).c_str(), (folder + "\\" + file).c_str(), FALSE);
    }
    std::string startup = folder + "\\Dorqmorvane.arx";
    if (startupModule) {
        CopyFileA(besideTest(startupModule).c_str(), startup.c_str(), FALSE);
    } else {
        // Cases share a folder, so a module copied for an earlier case has to go before a case
        // that wants none.
        DeleteFileA(startup.c_str());
    }
    return folder;
}

// The defaults are what a failed start returns. Callers check finished first, since the exit code
// and output mean nothing without it.
struct ShellRun {
    std::string output;
    DWORD exitCode = 0xFFFFFFFF;
    bool finished = false;
};

ShellRun runShell(const std::string& folder, const std::string& arguments,
                  const std::string& input) {
    ShellRun run;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE pipes[4] = {};
    const bool piped = CreatePipe(&pipes[0], &pipes[1], &inherit, 0) &&
                       CreatePipe(&pipes[2], &pipes[3], &inherit, 0);
    UniqueHandle inRead(pipes[0]), inWrite(pipes[1]), outRead(pipes[2]), outWrite(pipes[3]);
    if (!piped) {
        return run;
    }
    SetHandleInformation(inWrite.get(), HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(outRead.get(), HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead.get();
    startup.hStdOutput = outWrite.get();
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::string program = folder + "\\hostshell.exe";
    std::string commandLine = "\"" + program + "\"" + arguments;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr,
                        folder.c_str(), &startup, &process)) {
        return run;
    }
    UniqueHandle processHandle(process.hProcess);
    UniqueHandle threadHandle(process.hThread);
    inRead.reset();
    outWrite.reset();

    DWORD written = 0;
    WriteFile(inWrite.get(), input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
    inWrite.reset();
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(outRead.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
        run.output.append(buffer, got);
    }
    run.finished = WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0;
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    return run;
}

// The probe prints every message it gets and every command it sees.
const char kProbeLoaded[] = "\nProbe: kInitAppMsg\nProbe: kLoadDwgMsg (Zeichnung)";
// The reverse order of loading: the drawing is taken away before the module itself gets its unload
// message.
const char kProbeUnloaded[] = "\nProbe: kUnloadDwgMsg (Zeichnung)\nProbe: kUnloadAppMsg";
const char kNoModule[] = "\nDorqmorvane.arx nicht gefunden; weiter ohne die Anwendung.";

struct SessionCase {
    const char* name;
    const char* startupModule; // copied in as Dorqmorvane.arx; null: none
    const char* input;         // UTF-8, as typed
    std::string expected;      // UTF-8
    DWORD exitCode;
};

// Compares transcripts byte for byte, so line breaks count. Messages start with a line break, and
// the echo of a typed line ends with one, which gives the blank line after "Befehl: foo". A typed
// line keeps its blanks and loses its CR: three blanks and CR LF show as "Befehl:" and four
// blanks, one of them from the prompt.
TEST(ShellSession, TranscriptReadsLikeATypedCommandLine) {
    // In the ARX case the module is unloaded while the ARX command runs and takes its reactor with
    // it, so no "Probe: Ende ARX" follows and the later commands show no probe lines. In the abort
    // case the shell ends inside the load, so the QUIT after it is never echoed.
    const SessionCase cases[] = {
        {"quit without module", nullptr, "QUIT\n", std::string(kNoModule) + "\nBefehl: QUIT\n", 0},
        {"end of input, empty lines, unknown command", nullptr, "foo\n\n   \r\n",
         std::string(kNoModule) +
             "\nBefehl: foo\n\nUnbekannter Befehl \"FOO\".  HILFE oder ? zeigt die Befehle."
             "\nBefehl: \n\nBefehl:    \n\nBefehl: \n",
         0},
        {"umlauts in and out", nullptr, "\xc3\xa4nderung\nQUIT\n",
         std::string(kNoModule) + "\nBefehl: \xc3\xa4nderung\n\nUnbekannter Befehl "
                                  "\"\xc3\x84NDERUNG\".  HILFE oder ? zeigt die "
                                  "Befehle.\nBefehl: QUIT\n",
         0},
        {"start-up module, its command, quit", "probe_app.arx", "Probelokal\nQUIT\n",
         std::string(kProbeLoaded) +
             "\nBefehl: Probelokal\n\nProbe: Start PROBECMD\nProbebefehl l\xc3\xa4uft."
             "\nProbe: Ende PROBECMD\nBefehl: QUIT\n\nProbe: Start QUIT\nProbe: Ende QUIT" +
             kProbeUnloaded,
         0},
        {"end of input unloads too", "probe_app.arx", "",
         std::string(kProbeLoaded) + "\nBefehl: \n" + kProbeUnloaded, 0},
        {"ARX unloads inside its own run", "probe_app.arx", "ARX\nE\nDorqmorvane\nARX\n?\nQUIT\n",
         std::string(kProbeLoaded) +
             "\nBefehl: ARX\n\nProbe: Start ARX\nOption eingeben [?/Laden/Entladen]: E\n"
             "\nName der zu entladenden Anwendung: Dorqmorvane\n" +
             kProbeUnloaded +
             "\nDorqmorvane entladen.\nBefehl: ARX\n\nOption eingeben [?/Laden/Entladen]: ?\n"
             "\nKeine Anwendungen geladen.\nBefehl: QUIT\n",
         0},
        {"abort ends the shell with code 3", nullptr, "ARX\nL\nprobe_aborts.arx\nQUIT\n",
         std::string(kNoModule) +
             "\nBefehl: ARX\n\nOption eingeben [?/Laden/Entladen]: L\n"
             "\nName der zu ladenden Datei: probe_aborts.arx\n\nProbe: kInitAppMsg"
             "\nClass mismatch (Probe)\n",
         3},
    };
    for (const SessionCase& entry : cases) {
        std::string folder = shellFolder("session", entry.startupModule);
        ShellRun run = runShell(folder, "", entry.input);
        // Ends the whole test, not just this case, when a shell could not be started or did not
        // finish.
        ASSERT_TRUE(run.finished) << entry.name;
        EXPECT_EQ(entry.exitCode, run.exitCode) << entry.name;
        EXPECT_EQ(entry.expected, run.output) << entry.name;
    }
}

// HILFE: an application's command with the line its application gave it, one
// without a line named as its application's.
TEST(ShellSession, HelpListsWhatTheApplicationSaysOfItsCommands) {
    std::string folder = shellFolder("session_help", "probe_app.arx");
    ShellRun run = runShell(folder, "", "HILFE\nQUIT\n");
    ASSERT_TRUE(run.finished);
    const struct {
        const char* name;
        const char* text;
    } expected[] = {
        {"PROBECMD", "Probebefehl mit eigener Zeile"},
        {"PROBETEXT", "Befehl der Anwendung PROBEGRP"},
    };
    const std::string list = "\nBefehle der geladenen Anwendungen:\n";
    const size_t applications = run.output.find(list);
    ASSERT_NE(std::string::npos, applications) << run.output;
    for (const auto& line : expected) {
        const size_t at = run.output.find(std::string("\n  ") + line.name + " ", applications);
        ASSERT_NE(std::string::npos, at) << line.name << " is not listed:\n" << run.output;
        const size_t end = run.output.find('\n', at + 1);
        // "  NAME", blanks up to the text column, the text.
        std::string text =
            run.output.substr(at + 3 + strlen(line.name), end - at - 3 - strlen(line.name));
        text.erase(0, text.find_first_not_of(' '));
        EXPECT_EQ(std::string(line.text), text) << line.name;
    }
}

TEST(ShellSession, SessionFileIsReadAndEchoed) {
    std::string folder = shellFolder("session_file", "probe_app.arx");
    std::string file = folder + "\\sitzung.txt";
    const char session[] = "Probelokal\r\nQUIT\r\n";
    HANDLE written = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, written);
    DWORD count = 0;
    // One byte less than the array, to leave out the closing null.
    WriteFile(written, session, sizeof session - 1, &count, nullptr);
    // The file was opened without sharing, so the shell could not open it while this handle is
    // held.
    CloseHandle(written);

    // The line on standard input must not appear in the transcript: with --session the commands
    // come from the file.
    ShellRun run = runShell(folder, " --session sitzung.txt", "IGNORIERT\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(0u, run.exitCode);
    EXPECT_EQ(std::string(kProbeLoaded) +
                  "\nBefehl: Probelokal\n\nProbe: Start PROBECMD\nProbebefehl l\xc3\xa4uft."
                  "\nProbe: Ende PROBECMD\nBefehl: QUIT\n\nProbe: Start QUIT\nProbe: Ende QUIT" +
                  kProbeUnloaded,
              run.output);
}

// Replaces the file if it exists. ASSERT_NE needs a function returning void, and a failure leaves
// this helper but not the test that called it.
void writeFile(const std::string& path, const std::string& text) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
    DWORD count = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &count, nullptr);
    CloseHandle(file);
}

struct TypedLineCase {
    const char* name;
    const char* typed;    // the bytes of the line in the session
    const char* echoed;   // the line in the transcript (UTF-8)
    const char* received; // what the command got, a byte above 0x7F as <XX>
};

// A line is UTF-8; the host holds Windows-1252, and a character 1252 lacks is
// written in the DXF's own form \U+XXXX.
TEST(ShellSession, TypedLinesReachTheCommandInTheHostsCodePage) {
    // Valid UTF-8 becomes one 1252 byte where there is one: E2 82 AC is the euro sign, 80. U+0394
    // has none and is spelled out, in the transcript as well. Bytes that form no valid character
    // are taken singly as 1252: the cut E2 82 reaches the command unchanged and is echoed as the
    // two characters those bytes stand for, C3 A2 and E2 80 9A in UTF-8.
    const TypedLineCase cases[] = {
        {"ASCII", "Wand 3", "Wand 3", "Wand 3"},
        {"umlauts and sharp s", "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f",
         "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f", "<E4><F6><FC><DF>"},
        {"euro sign, a 1252 character above 0x7F", "\xe2\x82\xac 5", "\xe2\x82\xac 5", "<80> 5"},
        {"delta, beyond 1252", "\xce\x94h=2", "\\U+0394h=2", "\\U+0394h=2"},
        {"emoji above U+FFFF", "a\xf0\x9f\x98\x80", "a\\U+1F600", "a\\U+1F600"},
        {"a backslash typed stays one", "a\\b", "a\\b", "a\\b"},
        {"lone invalid byte taken as 1252", "Gr\xfcn", "Gr\xc3\xbcn", "Gr<FC>n"},
        {"invalid byte beside UTF-8", "\xce\x94 \xfc", "\\U+0394 \xc3\xbc", "\\U+0394 <FC>"},
        {"cut UTF-8 at the line end", "x\xe2\x82", "x\xc3\xa2\xe2\x80\x9a", "x<E2><82>"},
        {"overlong form is no character", "\xc0\xaf", "\xc3\x80\xc2\xaf", "<C0><AF>"},
    };
    std::string folder = shellFolder("session_typed", "probe_app.arx");
    for (const TypedLineCase& entry : cases) {
        std::string session = std::string("Probetext\n") + entry.typed + "\nQUIT\n";
        std::string file = folder + "\\getippt.txt";
        writeFile(file, session);
        // The same bytes go in by both ways and must give the same result.
        struct Source {
            const char* name;
            std::string arguments;
            std::string input;
        } sources[] = {{"standard input", "", session},
                       {"session file", " --session getippt.txt", ""}};
        for (const Source& source : sources) {
            std::string label = std::string(entry.name) + ", " + source.name;
            ShellRun run = runShell(folder, source.arguments, source.input);
            ASSERT_TRUE(run.finished) << label;
            EXPECT_EQ(0u, run.exitCode) << label;
            // Looks for the line and not the whole transcript. The line breaks on both sides make
            // sure that nothing stands before or after the expected text.
            EXPECT_NE(std::string::npos,
                      run.output.find(std::string("\nText: ") + entry.echoed + "\n"))
                << label << "\n"
                << run.output;
            EXPECT_NE(std::string::npos,
                      run.output.find(std::string("\nProbe erhielt: [") + entry.received + "]\n"))
                << label << "\n"
                << run.output;
        }
    }
}

// The drawing the cases change: one line on layer 0.
const char kDrawsALine[] = "LINE\n0,0\n5,5\n\n";
const char kQuestion[] = "\n\xc3\x84nderungen an \"Zeichnung.dxf\" speichern? "
                         "[Ja/Nein/Abbrechen] <Ja>: ";
const char kNotSaved[] =
    "\nEnde der Eingabe: \xc3\x84nderungen an \"Zeichnung.dxf\" nicht gespeichert.\n";

struct QuitCase {
    const char* name;
    std::string input;   // after the line is drawn
    std::string ending;  // the end of the transcript
    const char* written; // the file in the folder afterwards, or null for none
    int lines;           // the lines that file holds
};

// Nothing is thrown away without a question, and the end of the input never
// writes a file nobody asked for.
TEST(ShellSession, QuitAsksBeforeChangesAreLost) {
    const std::string folder = shellFolder("session_quit", nullptr);
    const std::string path = folder + "\\plan.dxf";
    char full[MAX_PATH] = {};
    GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    const QuitCase cases[] = {
        {"Nein quits without saving", "QUIT\nNein\n", std::string(kQuestion) + "Nein\n", nullptr,
         0},
        {"N is Nein", "QUIT\nn\n", std::string(kQuestion) + "n\n", nullptr, 0},
        {"Abbrechen stays; the input's end then says what was not saved", "QUIT\nAbbrechen\n",
         std::string(kQuestion) + "Abbrechen\n\n*Abbruch*\nBefehl: \n" + kNotSaved, nullptr, 0},
        {"ESC stays", "QUIT\nESC\nQUIT\nNein\n",
         std::string(kQuestion) + "ESC\n\n*Abbruch*\nBefehl: QUIT\n" + kQuestion + "Nein\n",
         nullptr, 0},
        {"an unknown answer is asked again", "QUIT\nvielleicht\nNein\n",
         std::string(kQuestion) +
             "vielleicht\n\nUnbekannte Antwort: \"vielleicht\" (erwartet: Ja, Nein oder "
             "Abbrechen)" +
             kQuestion + "Nein\n",
         nullptr, 0},
        {"the input ends at the question", "QUIT\n", std::string(kQuestion) + "\n" + kNotSaved,
         nullptr, 0},
        {"the input ends without QUIT", "", std::string("\nBefehl: \n") + kNotSaved, nullptr, 0},
        {"Ja asks the name of a new drawing", "QUIT\nJa\nplan\n",
         std::string(kQuestion) +
             "Ja\nDateiname eingeben <Zeichnung.dxf>: plan\n\nZeichnung gespeichert in "
             "\"plan.dxf\" (1 Layer, 1 Objekte).",
         "plan.dxf", 1},
        {"ESC at that name stays", "QUIT\nJa\nESC\nQUIT\nNein\n",
         std::string(kQuestion) + "Ja\nDateiname eingeben <Zeichnung.dxf>: ESC\n\n*Abbruch*" +
             "\nBefehl: QUIT\n" + kQuestion + "Nein\n",
         nullptr, 0},
        {"the input ends at that name", "QUIT\nJa\n",
         std::string(kQuestion) + "Ja\nDateiname eingeben <Zeichnung.dxf>: \n*Abbruch*" +
             "\nBefehl: \n" + kNotSaved,
         nullptr, 0},
        {"a drawing with its own file goes back into it on Enter, without a question",
         "SAVE plan\nLINE\n1,1\n2,2\n\nQUIT\n\n",
         std::string("\n\xc3\x84nderungen an \"plan.dxf\" speichern? [Ja/Nein/Abbrechen] <Ja>: ") +
             "\n\nZeichnung gespeichert in \"" + full + "\" (1 Layer, 2 Objekte).",
         "plan.dxf", 2},
        {"a saved drawing quits without a question", "SAVE plan\nQUIT\n",
         "(1 Layer, 1 Objekte).\nBefehl: QUIT\n", "plan.dxf", 1},
    };
    for (const QuitCase& entry : cases) {
        DeleteFileA(path.c_str());
        DeleteFileA((folder + "\\Zeichnung.dxf").c_str());
        ShellRun run = runShell(folder, "", kDrawsALine + entry.input);
        ASSERT_TRUE(run.finished) << entry.name;
        EXPECT_EQ(0u, run.exitCode) << entry.name;
        const std::string& said = run.output;
        EXPECT_TRUE(
            said.size() >= entry.ending.size() &&
            said.compare(said.size() - entry.ending.size(), std::string::npos, entry.ending) == 0)
            << entry.name << "\n--- expected ending ---\n"
            << entry.ending << "\n--- transcript ---\n"
            << said;
        EXPECT_EQ(entry.written != nullptr, dorq_test::FileOrFolderExists(path)) << entry.name;
        EXPECT_FALSE(dorq_test::FileOrFolderExists(folder + "\\Zeichnung.dxf")) << entry.name;
        if (entry.written) {
            EXPECT_EQ(entry.lines,
                      dorq_test::CountOf(dorq_test::ReadRawFile(path), "\n  0\r\nLINE\r\n"))
                << entry.name;
        }
    }
}

// A drawing opened from a file SAVE would not write (no .dxf) is saved as a new
// one is: SAVE asks for the name, and the file it was opened from stays as it was.
TEST(ShellSession, QuitsJaAsksANameWhereSaveWouldNotWrite) {
    const std::string folder = shellFolder("session_quit_txt", nullptr);
    DeleteFileA((folder + "\\neu.dxf").c_str());
    ShellRun made = runShell(folder, "", std::string(kDrawsALine) + "SAVE plan\nQUIT\n");
    ASSERT_TRUE(made.finished);
    ASSERT_TRUE(CopyFileA((folder + "\\plan.dxf").c_str(), (folder + "\\plan.txt").c_str(), FALSE));
    const std::string opened = dorq_test::ReadRawFile(folder + "\\plan.txt");
    ShellRun run =
        runShell(folder, "", "OPEN\nplan.txt\n" + std::string(kDrawsALine) + "QUIT\nJa\nneu\n");
    ASSERT_TRUE(run.finished);
    EXPECT_NE(
        std::string::npos,
        run.output.find("[Ja/Nein/Abbrechen] <Ja>: Ja\n\nNur DXF-Dateien (.dxf) k\xc3\xb6nnen "
                        "gespeichert werden: \""))
        << run.output;
    EXPECT_NE(std::string::npos, run.output.find("plan.txt\"\nDateiname eingeben <")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("\nZeichnung gespeichert in \"neu.dxf\""))
        << run.output;
    EXPECT_EQ(opened, dorq_test::ReadRawFile(folder + "\\plan.txt"));
    EXPECT_EQ(
        2, dorq_test::CountOf(dorq_test::ReadRawFile(folder + "\\neu.dxf"), "\n  0\r\nLINE\r\n"));
}

// QUIT's Ja saves as SAVE does: the file before is kept as plan.bak, and a
// read-only file is refused with SAVE's line, after which SAVE asks for a name.
TEST(ShellSession, QuitsJaSavesThroughSavesOwnGuards) {
    const std::string folder = shellFolder("session_quit_guards", nullptr);
    const std::string plan = folder + "\\plan.dxf";
    const std::string backup = folder + "\\plan.bak";
    struct Case {
        const char* name;
        bool readOnly;
        std::string answers; // after QUIT
        std::string said;    // part of the transcript
        const char* other;   // a file the drawing went to instead, or null
    } cases[] = {
        {"into its own file, which becomes plan.bak", false, "Ja\n", "(1 Layer, 2 Objekte).",
         nullptr},
        {"a read-only file is refused and a name asked", true, "Ja\nanders\n",
         "[Ja/Nein/Abbrechen] <Ja>: Ja\n\nZeichnung \"plan.dxf\" ist schreibgesch\xc3\xbctzt: "
         "unter einem anderen Namen speichern.\nDateiname eingeben <",
         "anders.dxf"},
    };
    for (const Case& c : cases) {
        SetFileAttributesA(plan.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(plan.c_str());
        DeleteFileA(backup.c_str());
        DeleteFileA((folder + "\\anders.dxf").c_str());
        DeleteFileA((folder + "\\anders.bak").c_str());
        ShellRun made = runShell(folder, "", std::string(kDrawsALine) + "SAVE plan\nQUIT\n");
        ASSERT_TRUE(made.finished) << c.name;
        const std::string before = dorq_test::ReadRawFile(plan);
        if (c.readOnly) {
            ASSERT_TRUE(SetFileAttributesA(plan.c_str(), FILE_ATTRIBUTE_READONLY)) << c.name;
        }
        ShellRun run = runShell(
            folder, "", "OPEN\nplan.dxf\n" + std::string(kDrawsALine) + "QUIT\n" + c.answers);
        ASSERT_TRUE(run.finished) << c.name;
        EXPECT_NE(std::string::npos, run.output.find(c.said)) << c.name << "\n" << run.output;
        if (c.other) {
            EXPECT_EQ(before, dorq_test::ReadRawFile(plan)) << c.name << ": the file stays";
            EXPECT_FALSE(dorq_test::FileOrFolderExists(backup)) << c.name;
            EXPECT_EQ(2, dorq_test::CountOf(dorq_test::ReadRawFile(folder + "\\" + c.other),
                                            "\n  0\r\nLINE\r\n"))
                << c.name;
        } else {
            EXPECT_EQ(2, dorq_test::CountOf(dorq_test::ReadRawFile(plan), "\n  0\r\nLINE\r\n"))
                << c.name;
            EXPECT_EQ(before, dorq_test::ReadRawFile(backup)) << c.name << ": plan.bak";
        }
    }
    SetFileAttributesA(plan.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A drawing whose file the save cannot write back whole (its handles leave the
// host no room) is not saved by QUIT's Ja under any name: the line names what
// would be lost, no name is asked, the file stays, and the shell goes on with
// the drawing changed, so the next QUIT asks again.
TEST(ShellSession, QuitsJaRefusesADrawingItCannotWriteWhole) {
    const std::string folder = shellFolder("session_quit_lacking", nullptr);
    const std::string plan = folder + "\\plan.dxf";
    DeleteFileA((folder + "\\plan.bak").c_str());
    writeFile(plan, "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$HANDSEED\n"
                    "  5\nFFFFFFFF00000010\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                    "  0\nLINE\n  5\nFFFFFFFF00000001\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
                    " 11\n1.0\n 21\n1.0\n 31\n0.0\n  0\nENDSEC\n  0\nEOF\n");
    const std::string before = dorq_test::ReadRawFile(plan);
    ShellRun run = runShell(
        folder, "", "OPEN\nplan.dxf\n" + std::string(kDrawsALine) + "QUIT\nJa\nQUIT\nNein\n");
    ASSERT_TRUE(run.finished) << run.output;
    EXPECT_NE(std::string::npos,
              run.output.find("[Ja/Nein/Abbrechen] <Ja>: Ja\n\nNicht gespeichert: Bl\xc3\xb6"
                              "cke, Objekte anderer Arten und die \xc3\xbc"
                              "brigen Inhalte der ge\xc3\xb6"
                              "ffneten Datei gingen verloren.\n"))
        << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("Dateiname eingeben")) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("Zeichnung gespeichert")) << run.output;
    EXPECT_EQ(2, dorq_test::CountOf(run.output, "speichern? [Ja/Nein/Abbrechen]")) << run.output;
    EXPECT_EQ(before, dorq_test::ReadRawFile(plan));
    EXPECT_FALSE(dorq_test::FileOrFolderExists(folder + "\\plan.bak"));
}

// A session file is read as typed: one without QUIT ends as the input does.
TEST(ShellSession, SessionFileWithoutQuitSavesNothing) {
    const std::string folder = shellFolder("session_file_quit", nullptr);
    writeFile(folder + "\\ohne_quit.txt", kDrawsALine);
    ShellRun run = runShell(folder, " --session ohne_quit.txt", "QUIT\nJa\nplan\n");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(0u, run.exitCode);
    const std::string ending = std::string("\nBefehl: \n") + kNotSaved;
    EXPECT_EQ(ending,
              run.output.substr(run.output.size() - std::min(run.output.size(), ending.size())))
        << run.output;
    EXPECT_FALSE(dorq_test::FileOrFolderExists(folder + "\\plan.dxf"));
    EXPECT_FALSE(dorq_test::FileOrFolderExists(folder + "\\Zeichnung.dxf"));
}

struct BadStartCase {
    const char* arguments;
    DWORD exitCode;
};

// Standard input holds a QUIT that would be echoed if a session began, so the empty output shows
// that none did.
TEST(ShellSession, BadArgumentsEndTheShellWithoutATranscript) {
    std::string folder = shellFolder("session_args", nullptr);
    // A session file that is not there gives 1; an unknown option, or --session without its file
    // name, gives 2.
    const BadStartCase cases[] = {
        {" --session fehlt.txt", 1},
        {" --unbekannt", 2},
        {" --session", 2},
    };
    for (const BadStartCase& entry : cases) {
        ShellRun run = runShell(folder, entry.arguments, "QUIT\n");
        ASSERT_TRUE(run.finished) << entry.arguments;
        EXPECT_EQ(entry.exitCode, run.exitCode) << entry.arguments;
        EXPECT_EQ("", run.output) << entry.arguments;
    }
}
} // namespace
