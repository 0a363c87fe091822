// The drawing saved as a DXF file: the SAVE command's prompts and answers, what
// becomes of an existing file, and a drawing with every layer state and every
// entity kind, written for the DXF reader check (check_dxf.py) to read.
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "tests/support/count_of.h"
#include "tests/support/folder_listing.h"
#include "tests/support/host_reset.h"
#include "tests/support/test_paths.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>
#include <windows.h>
#include <psapi.h>

namespace {
using dorq_test::CountOf;
using dorq_test::NamesInFolder;

// The name prompt of a save command: SAVEAS offers the release beside the name.
std::string promptOf(const std::string& command) {
    // The default name in angle brackets is not part of this text; the callers append it to look
    // for the whole prompt.
    return command == "SAVEAS" ? "Dateiname eingeben oder [Format]" : "Dateiname eingeben";
}

// Read in binary, so that the line ends compare as they stand in the file. A file that cannot be
// opened gives "<missing>", which tells it apart from an empty one when a comparison fails.
std::string readFile(const std::string& path) {
    std::string contents;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) {
        return "<missing>";
    }
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) {
        contents.append(buffer, got);
    }
    fclose(file);
    return contents;
}

// Replaces the file if there is one and writes up to the first null byte. A failed ASSERT leaves
// only this helper, not the test that called it, which is why one caller reads the file back
// before going on.
void writeFile(const std::string& path, const char* contents) {
    FILE* file = fopen(path.c_str(), "wb");
    ASSERT_TRUE(file) << path;
    fputs(contents, file);
    fclose(file);
}

// True for a folder as well as for a file, since both have attributes.
bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Common ground of the save tests: each starts from a reset host with the commands registered,
// talks to it through run() and must leave no host object open.
class DxfSave : public ::testing::Test {
protected:
    void SetUp() override {
        hostRegisterDrawingCommands();
        hostRegisterFileCommands();
        ResetHost();
        // Names typed at the prompt are mostly relative. With the test folder as current
        // directory, "plan" ends up where the checks look for it, at testFolder() + "plan.dxf".
        SetCurrentDirectoryA(testFolder().c_str());
    }
    void TearDown() override { EXPECT_EQ(0, hostOpenObjectCount()); }

    // Queues every answer before the command starts, because hostRunCommand returns only when the
    // command is over. Answers not used up are thrown away afterwards: a case may add "ESC" for a
    // second prompt that never comes, and the next command must not get it.
    HostCommandOutcome run(const char* command, const std::vector<const char*>& answers) {
        for (const char* answer : answers) {
            hostPushInput(answer);
        }
        HostCommandOutcome outcome = hostRunCommand(command);
        hostClearInput();
        return outcome;
    }
};

// Longer than a file name may be; and as long as the test folder leaves room for
// (a full path of MAX_PATH - 1 characters).
const std::string kTooLongNameText = std::string(300, 'x') + ".dxf";
const char* const kTooLongName = kTooLongNameText.c_str();
std::string longestName() {
    // MAX_PATH counts the terminating null, and 4 is the length of ".dxf". With a test folder of
    // 40 characters the name gets 260 - 1 - 40 - 4 = 215 times "y", and the full path has 259. The
    // folder must be shorter than 255 characters, or the unsigned subtraction wraps.
    return std::string(MAX_PATH - 1 - testFolder().size() - 4, 'y') + ".dxf";
}

// The fields before and written together choose the checks: a DXF where written is set, the old
// contents where only before is given, and no file at all where neither is. A backup is expected
// only when both are.
struct SaveCase {
    const char* name;
    const char* command;
    std::vector<const char*> answers;
    const char* before; // contents of the target before; null: no such file
    const char* target; // the file that should (or should not) be there
    HostCommandOutcome outcome;
    bool written;        // the target holds a DXF afterwards
    const char* printed; // the line that tells the user what happened
};

TEST_F(DxfSave, CommandAsksForANameAndNeverLosesAFile) {
    // The table below keeps only a pointer to these characters, so the string has to live as long
    // as the table does.
    const std::string longest = longestName();
    const char* const kLongestName = longest.c_str();
    const SaveCase cases[] = {
        {"name without extension gets .dxf",
         "SAVE",
         {"plan"},
         nullptr,
         "plan.dxf",
         kHostCommandEnded,
         true,
         "\nZeichnung gespeichert in \"plan.dxf\" (1 Layer, 1 Objekte)."},
        {"empty answer takes the default name",
         "SAVE",
         {""},
         nullptr,
         "Zeichnung.dxf",
         kHostCommandEnded,
         true,
         "gespeichert in \"Zeichnung.dxf\""},
        {"SAVEAS, name in quotation marks with a blank",
         "SAVEAS",
         {"\"mit Leerzeichen.DXF\""},
         nullptr,
         "mit Leerzeichen.DXF",
         kHostCommandEnded,
         true,
         "gespeichert in \"mit Leerzeichen.DXF\""},
        {"DXFOUT writes the same",
         "DXFOUT",
         {"aus.dxf"},
         nullptr,
         "aus.dxf",
         kHostCommandEnded,
         true,
         "gespeichert in \"aus.dxf\""},
        {"existing file kept on No",
         "SAVE",
         {"alt.dxf", "N"},
         "alte Datei",
         "alt.dxf",
         kHostCommandEnded,
         false,
         "Ersetzen? [Ja/Nein] <Nein>: "},
        {"existing file kept on Enter",
         "SAVE",
         {"alt2.dxf", ""},
         "alte Datei",
         "alt2.dxf",
         kHostCommandEnded,
         false,
         "\nNicht gespeichert."},
        {"existing file replaced on Ja",
         "SAVE",
         {"ersetzt.dxf", "ja"},
         "alte Datei",
         "ersetzt.dxf",
         kHostCommandEnded,
         true,
         "gespeichert in \"ersetzt.dxf\""},
        {"other extension refused, asked again",
         "SAVE",
         {"plan.dwg", "ESC"},
         nullptr,
         "plan.dwg",
         kHostCommandCancelled,
         false,
         "\nNur DXF-Dateien (.dxf) k\xf6nnen gespeichert werden: \"plan.dwg\"\n"
         "Dateiname eingeben <Zeichnung.dxf>: \n*Abbruch*"},
        {"the name after a refused one is saved",
         "DXFOUT",
         {"plan.dwg", "plan2"},
         nullptr,
         "plan2.dxf",
         kHostCommandEnded,
         true,
         "\nNur DXF-Dateien (.dxf) k\xf6nnen gespeichert werden: \"plan.dwg\"\n"
         "Dateiname eingeben <Zeichnung.dxf>: \nZeichnung gespeichert in \"plan2.dxf\""},
        {"missing folder reported",
         "SAVE",
         {"gibtsnicht\\plan.dxf"},
         nullptr,
         "gibtsnicht\\plan.dxf",
         kHostCommandFailed,
         false,
         "\nDatei \"gibtsnicht\\plan.dxf\" kann nicht geschrieben werden: Ordner nicht gefunden."},
        {"name the file system refuses as too long, said in words",
         "SAVE",
         {kTooLongName},
         nullptr,
         kTooLongName,
         kHostCommandFailed,
         false,
         "kann nicht geschrieben werden: Dateiname oder Pfad zu lang."},
        {"name at the file system's limit is written",
         "SAVE",
         {kLongestName},
         nullptr,
         kLongestName,
         kHostCommandEnded,
         true,
         "\nZeichnung gespeichert in"},
        {"character the file system refuses, said in words",
         "SAVE",
         {"a<b.dxf"},
         nullptr,
         "a<b.dxf",
         kHostCommandFailed,
         false,
         "\nDatei \"a<b.dxf\" kann nicht geschrieben werden: ung\xfcltiger Dateiname."},
        {"ESC cancels",
         "SAVE",
         {"ESC"},
         nullptr,
         "ESC.dxf",
         kHostCommandCancelled,
         false,
         "\n*Abbruch*"},
        {"end of input cancels",
         "SAVE",
         {},
         nullptr,
         "Zeichnung-nie.dxf",
         kHostCommandCancelled,
         false,
         "\n*Abbruch*"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string target = testFolder() + c.target;
        // A file replaced is kept as the backup of its name; no other is made.
        const std::string backup = target.substr(0, target.find_last_of('.')) + ".bak";
        // Left over from a run that broke off, these files would bring up the replace question or
        // a backup no case expects. They go before the folder is listed, so that the listing is
        // the state the case must return to.
        DeleteFileA(target.c_str());
        DeleteFileA(backup.c_str());
        const std::vector<std::string> filesBefore = NamesInFolder(testFolder());
        if (c.before) {
            writeFile(target, c.before);
        }
        // Each case saves a new drawing with a single line in it, which is where the default name
        // "Zeichnung.dxf" and the "1 Layer, 1 Objekte" of the first case come from.
        hostNewDrawing();
        hostClearTranscript();
        ASSERT_EQ(kHostCommandEnded, run("LINE", {"0,0", "10,10", ""}));
        EXPECT_EQ(c.outcome, run(c.command, c.answers));
        std::string transcript = hostTranscript();
        // Checked for every case, the cancelled and failed ones included: the prompt comes before
        // anything is known about the answer.
        EXPECT_NE(std::string::npos, transcript.find(promptOf(c.command) + " <Zeichnung.dxf>: "))
            << transcript;
        EXPECT_NE(std::string::npos, transcript.find(c.printed)) << transcript;
        std::string contents = readFile(target);
        if (c.written) {
            // Position 0 means that the file begins with the header section; together with the EOF
            // group below it shows that the file has both its start and its end.
            EXPECT_EQ(0u, contents.find("  0\r\nSECTION\r\n  2\r\nHEADER\r\n")) << contents;
            EXPECT_NE(std::string::npos, contents.find("  0\r\nEOF\r\n"));
        } else if (c.before) {
            EXPECT_EQ(c.before, contents);
        } else {
            EXPECT_FALSE(exists(target));
        }
        // The old contents must turn up under the backup name. For a target "ersetzt.dxf" that is
        // "ersetzt.bak", formed above by cutting at the last dot.
        if (c.before && c.written) {
            EXPECT_EQ(c.before, readFile(backup)) << "the replaced file is not kept";
        } else {
            EXPECT_FALSE(exists(backup)) << backup;
        }
        // With the target and its backup gone, whatever the listing now has beyond filesBefore was
        // left by the save itself. It also clears the way for the next case.
        DeleteFileA(target.c_str());
        DeleteFileA(backup.c_str());
        EXPECT_EQ(filesBefore, NamesInFolder(testFolder())) << "a partial file was left behind";
    }
}

TEST_F(DxfSave, FolderInPlaceOfTheFileIsNotReplaced) {
    std::string target = testFolder() + "ordner.dxf";
    CreateDirectoryA(target.c_str(), nullptr);
    // Listed after the folder is made, so "ordner.dxf" belongs to the expected names.
    const std::vector<std::string> filesBefore = NamesInFolder(testFolder());
    // The first answer is refused and the name asked for again; "ESC" answers that second prompt,
    // so the outcome is cancelled and not failed.
    EXPECT_EQ(kHostCommandCancelled, run("SAVE", {"ordner.dxf", "ESC"}));
    EXPECT_NE(std::string::npos,
              std::string(hostTranscript())
                  .find("\n\"ordner.dxf\" ist ein Ordner.\nDateiname eingeben <Zeichnung.dxf>: "));
    EXPECT_TRUE(GetFileAttributesA(target.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    // The call has no prompt to fall back on, so it returns false and leaves the reason in
    // hostLastSaveError.
    EXPECT_FALSE(hostSaveDrawingDxf(target.c_str())) << "the API refuses it as well";
    EXPECT_STRNE("", hostLastSaveError());
    EXPECT_EQ(filesBefore, NamesInFolder(testFolder())) << "a partial file was left behind";
    RemoveDirectoryA(target.c_str());
}

// The system opens a device for these names, whatever the folder or extension;
// ntdll's own rule says which names those are.
bool systemNamesDevice(const std::string& name) {
    // The function is looked up by name at run time, so its type is spelled out here. WINAPI has
    // to be part of it, since the calling convention must match that of ntdll.
    typedef ULONG(WINAPI * IsDosDeviceName)(const WCHAR*);
    IsDosDeviceName isDevice = reinterpret_cast<IsDosDeviceName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "RtlIsDosDeviceName_U")));
    // The length -1 makes the conversion include the terminating null. CP_ACP reads a byte such as
    // \xe4 in the system's ANSI code page.
    WCHAR wide[MAX_PATH] = {};
    MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, wide, MAX_PATH);
    // The result is nonzero for a device name. If the function is not found the answer is false,
    // so the device rows fail their comparison instead of calling through a null pointer.
    return isDevice && isDevice(wide) != 0;
}

// The answer and the file differ where the command changes what was typed: "nul" gets its
// extension and becomes "nul.dxf", and the quotation marks around "AUX.dxf" are dropped.
struct DeviceCase {
    const char* answer; // typed at the prompt
    const char* file;   // the name the command takes it for
    bool device;
};

TEST_F(DxfSave, DeviceNamesAreRefusedAndNearMissesSaved) {
    const char kRefused[] = "kann nicht geschrieben werden: der Name ist einem Ger\xe4t "
                            "vorbehalten (CON, PRN, AUX, NUL, COM1 bis COM9, LPT1 bis LPT9).";
    // The folder must exist, or "sub\\nul.dxf" could be refused for a missing folder and would say
    // nothing about device names.
    CreateDirectoryA((testFolder() + "sub").c_str(), nullptr);
    const DeviceCase cases[] = {
        {"nul", "nul.dxf", true},
        {"NUL.DXF", "NUL.DXF", true},
        {"Con.dxf", "Con.dxf", true},
        {"aux", "aux.dxf", true},
        {"prn.Dxf", "prn.Dxf", true},
        {"com1.dxf", "com1.dxf", true},
        {"COM9", "COM9.dxf", true},
        {"lpt1.dxf", "lpt1.dxf", true},
        {"Lpt9.dxf", "Lpt9.dxf", true},
        {"sub\\nul.dxf", "sub\\nul.dxf", true},
        {"sub/Con.dxf", "sub/Con.dxf", true},
        {"c:nul.dxf", "c:nul.dxf", true},
        {"nul .dxf", "nul .dxf", true},
        {"nul.alt.dxf", "nul.alt.dxf", true},
        {"\"AUX.dxf\"", "AUX.dxf", true},
        {"nul1.dxf", "nul1.dxf", false},
        {"console.dxf", "console.dxf", false},
        {"com10.dxf", "com10.dxf", false},
        {"com0.dxf", "com0.dxf", false},
        {"lpt0", "lpt0.dxf", false},
        {"xnul.dxf", "xnul.dxf", false},
        {"auxiliar.dxf", "auxiliar.dxf", false},
        {"prn_.dxf", "prn_.dxf", false},
        {"sub\\com.dxf", "sub\\com.dxf", false},
        {"nul\xe4.dxf", "nul\xe4.dxf", false},
    };
    const char* const commands[] = {"SAVE", "SAVEAS", "DXFOUT"};
    int index = 0;
    for (const DeviceCase& c : cases) {
        // The three commands take turns over the rows: "nul" goes to SAVE, "NUL.DXF" to SAVEAS,
        // "Con.dxf" to DXFOUT, and "aux" to SAVE again. A row inserted in the table shifts the
        // command of all rows after it.
        const char* command = commands[index++ % 3];
        SCOPED_TRACE(testing::Message() << command << " \"" << c.answer << "\"");
        // Holds the table itself against the system first. When this line fails, it is the row's
        // expectation that differs from the system, whatever the command does with the name.
        EXPECT_EQ(c.device, systemNamesDevice(c.file)) << "the system's rule for " << c.file;
        hostNewDrawing();
        hostClearTranscript();
        ASSERT_EQ(kHostCommandEnded, run("LINE", {"0,0", "10,10", ""}));
        // Both folders are listed anew for each row, right before the command, because a device
        // name with a path could leave something in either of them.
        const std::vector<std::string> filesBefore = NamesInFolder(testFolder());
        const std::vector<std::string> subBefore = NamesInFolder(testFolder() + "sub\\");
        // A device name is said and asked again; ESC then leaves the command.
        EXPECT_EQ(c.device ? kHostCommandCancelled : kHostCommandEnded,
                  run(command, {c.answer, "ESC"}));
        const std::string transcript = hostTranscript();
        // The question would mean that the command took the name for an existing file. No row has
        // one: near misses are deleted again after their check.
        EXPECT_EQ(std::string::npos, transcript.find("Ersetzen?")) << transcript;
        EXPECT_EQ(1, hostEntityCount()) << "the drawing stays";
        const std::string target = testFolder() + c.file;
        if (c.device) {
            EXPECT_NE(std::string::npos,
                      transcript.find(std::string("\nDatei \"") + c.file + "\" " + kRefused + "\n" +
                                      promptOf(command) + " <Zeichnung.dxf>: "))
                << transcript;
            EXPECT_EQ(filesBefore, NamesInFolder(testFolder())) << "nothing is written";
            EXPECT_EQ(subBefore, NamesInFolder(testFolder() + "sub\\")) << "nothing is written";
            // The name is passed without the test folder, so it is the relative form, as typed,
            // that the API has to recognise.
            EXPECT_FALSE(hostSaveDrawingDxf(c.file)) << "the API refuses it as well";
            // Searched the other way round: the API's message must be a piece of kRefused, so it
            // may be shorter than the line the command prints.
            EXPECT_NE(std::string::npos, std::string(kRefused).find(hostLastSaveError()))
                << hostLastSaveError();
        } else {
            EXPECT_NE(std::string::npos,
                      transcript.find(std::string("\nZeichnung gespeichert in \"") + c.file))
                << transcript;
            EXPECT_EQ(0u, readFile(target).find("  0\r\nSECTION\r\n  2\r\nHEADER\r\n"));
            // Removed at once, so that the file neither shows up in the listings of the next row
            // nor keeps "sub" from being removed at the end.
            DeleteFileA(target.c_str());
        }
    }
    // RemoveDirectoryA takes only an empty folder, so this works only once "sub\\com.dxf" has been
    // deleted in the loop.
    RemoveDirectoryA((testFolder() + "sub").c_str());
}

TEST_F(DxfSave, NamesAndTextsWithLineEndsStayOnOneLine) {
    // A text answer cannot hold a line end, but the writer must never split a
    // value whatever it is given: every value line must be followed by a code.
    ASSERT_EQ(kHostCommandEnded, run("TEXT", {"1,1", "Zeile"}));
    ASSERT_TRUE(hostSaveDrawingDxf((testFolder() + "zeilen.dxf").c_str()));
    std::string contents = readFile(testFolder() + "zeilen.dxf");
    // A DXF file is a sequence of two-line pairs, a group code and its value. One line end inside
    // a value adds a third line to its pair and makes the total odd.
    size_t lines = 0;
    for (char c : contents) {
        lines += c == '\n';
    }
    EXPECT_EQ(0u, lines % 2) << "group codes and values come in pairs";
}

// A text of length bytes in the ANSI code page, with umlauts, numbered so that a
// piece lost or doubled anywhere changes it.
std::string longText(size_t length) {
    std::string text;
    for (int i = 1; text.size() < length; ++i) {
        // The literal is split after \xdf because the "e" that follows is a hexadecimal digit and
        // would be read as part of the escape.
        text += "Gr\xf6\xdf"
                "e " +
                std::to_string(i) + " f\xfcr \xc4nderungen, ";
    }
    // The loop stops once the text is long enough, mostly too long, and the excess is cut here.
    // For 250 bytes the pieces 1 to 9 give 24 bytes each and 10 and 11 give 25, so 266 bytes are
    // cut to 250.
    return text.substr(0, length);
}

// The longest value of a text group (1 or 3) in a DXF file's text.
size_t longestTextValue(const std::string& contents) {
    // Walks the file pair by pair, with at on the start of a group code line. Because it steps
    // over values as whole lines, a value that looks like a code is never taken for one.
    size_t longest = 0;
    size_t at = 0;
    for (;;) {
        size_t codeEnd = contents.find("\r\n", at);
        // Without a code line the search must not go on: npos + 2 wraps round to 1 and would find
        // a line end near the start of the file again, so the loop would not end.
        size_t valueEnd =
            codeEnd == std::string::npos ? codeEnd : contents.find("\r\n", codeEnd + 2);
        if (valueEnd == std::string::npos) {
            return longest;
        }
        const std::string code = contents.substr(at, codeEnd - at);
        if (code == "  1" || code == "  3") {
            // The 2 is the line end after the code. In "  1\r\nabc\r\n" the code ends at 3 and the
            // value at 8, so the length is 8 - 3 - 2 = 3, and the next pair starts at 10.
            longest = std::max(longest, valueEnd - codeEnd - 2);
        }
        at = valueEnd + 2;
    }
}

// The text is held by the row itself, while command, points and saved point to literals. The test
// passes pointers into text, so the rows must outlive the commands they feed.
struct LongTextCase {
    const char* name;
    const char* command;
    std::vector<const char*> points; // the answers before the text
    std::string text;
    const char* saved; // the entity the file holds it in
};

TEST_F(DxfSave, LongTextsStayWholeInTheDrawingTheListAndTheFile) {
    // A backslash, a brace or a caret where the first chunk of 250 ends.
    const std::string codes = std::string(249, 'a') + "\\{x}^y " + longText(300);
    // The lengths lie on both sides of the limit: a TEXT of 250 bytes is saved as TEXT, one of 251
    // as MTEXT. In codes the backslash is byte 250 and the brace byte 251, so a cut after 250
    // bytes falls between two characters that MTEXT reads as formatting.
    const std::vector<LongTextCase> cases = {
        {"TEXT of 600", "TEXT", {"0,0"}, longText(600), "MTEXT"},
        {"TEXT of 2000", "TEXT", {"0,-10"}, longText(2000), "MTEXT"},
        {"TEXT of 250, the most in one value", "TEXT", {"0,-20"}, longText(250), "TEXT"},
        {"TEXT of 251", "TEXT", {"0,-30"}, longText(251), "MTEXT"},
        {"TEXT of 70000", "TEXT", {"0,-40"}, longText(70000), "MTEXT"},
        {"MTEXT of 600", "MTEXT", {"0,100", "80,90"}, longText(600), "MTEXT"},
        {"MTEXT of 2000", "MTEXT", {"0,200", "80,190"}, longText(2000), "MTEXT"},
        {"MTEXT of 250", "MTEXT", {"0,300", "80,290"}, longText(250), "MTEXT"},
        {"MTEXT of 251", "MTEXT", {"0,400", "80,390"}, longText(251), "MTEXT"},
        {"MTEXT of 500, two full chunks", "MTEXT", {"0,500", "80,490"}, longText(500), "MTEXT"},
        {"MTEXT with format characters at a chunk's end",
         "MTEXT",
         {"0,600", "80,590"},
         codes,
         "MTEXT"},
        {"TEXT with format characters at a chunk's end", "TEXT", {"0,-50"}, codes, "MTEXT"},
        {"leader's text in its block", "MLEADER", {"0,-60", "5,-55"}, longText(600), "MTEXT"},
    };
    // Collects one line for each case, the saved entity's type, a tab and the text, in the order
    // of drawing. The texts hold neither tabs nor line ends, so the lines can be taken apart
    // again.
    std::string expected;
    for (const LongTextCase& c : cases) {
        std::vector<const char*> answers = c.points;
        answers.push_back(c.text.c_str());
        ASSERT_EQ(kHostCommandEnded, run(c.command, answers)) << c.name;
        expected += std::string(c.saved) + "\t" + c.text + "\n";
    }
    // Cleared so that listed holds the output of ENTLIST alone. Otherwise a text shown while it
    // was being entered could pass for a listed one.
    hostClearTranscript();
    ASSERT_EQ(kHostCommandEnded, run("ENTLIST", {}));
    const std::string listed = hostTranscript();
    for (size_t i = 0; i < cases.size(); ++i) {
        const LongTextCase& c = cases[i];
        HostEntityInfo info;
        // The entity at index i is that of case i, which holds only because the drawing starts
        // empty and each command adds exactly one entity. A command that made two would shift all
        // cases after it.
        ASSERT_TRUE(hostGetEntityInfo(int(i), &info)) << c.name;
        EXPECT_EQ(c.text, info.text) << c.name << ": the drawing holds " << strlen(info.text)
                                     << " of " << c.text.size() << " bytes";
        // The quotation marks and the line end belong to the search text, so a text cut short or
        // continued on another line is not found.
        EXPECT_NE(std::string::npos, listed.find("  Text: \"" + c.text + "\"\n"))
            << c.name << ": ENTLIST does not show the whole text";
    }
    const std::string path = testFolder() + "lange_texte.dxf";
    ASSERT_TRUE(hostSaveDrawingDxf(path.c_str())) << hostLastSaveError();
    const std::string contents = readFile(path);
    // The limit comes first in EXPECT_GE: the longest value of group 1 or 3 may have at most 250
    // bytes, however long the text it is a piece of.
    EXPECT_GE(250u, longestTextValue(contents)) << "a text value longer than a chunk";
    // The expected texts go into a file beside the drawing. Neither file is deleted here, so both
    // are there after the test.
    FILE* file = fopen((testFolder() + "lange_texte.txt").c_str(), "wb");
    ASSERT_TRUE(file);
    fputs(expected.c_str(), file);
    fclose(file);
}

// The drawing that check_dxf.py reads back: every layer state, every entity kind.
struct LayerSetup {
    const char* name;
    int color;
    bool frozen, off, locked;
};

// These are the states the layers end up with. They are not set when the layers are created but
// after the drawing is done, by the test that uses the table.
const LayerSetup kLayers[] = {
    {"Schraffur", 1, false, false, false},
    {"Bema\xdfung", 3, true, false, false}, // written in the ANSI code page
    {"Text", 2, false, true, false},
    {"Gesperrt", 5, false, false, true},
    {"Alles zu", 254, true, true, true},
    {"Aktuell aus", 6, false, true, false},
};

struct EntitySetup {
    const char* layer;
    const char* command;
    std::vector<const char*> answers;
};

// Each row adds one entity, except XLINE, which adds two, so the 27 rows make 28 entities. The
// test's count relies on that; a new row whose command draws more than one needs the sum there
// adjusted.
const std::vector<EntitySetup>& entitySetups() {
    static const std::vector<EntitySetup> setups = {
        {"0", "LINE", {"0,0", "100,0", ""}},
        {"Schraffur", "HATCH", {"20,20"}},
        {"Schraffur", "BHATCH", {"40,20"}},
        {"Bema\xdfung", "DIMLINEAR", {"0,0", "30,4", "15,10"}},
        {"Bema\xdfung", "DIMALIGNED", {"0,0", "3,4", "1,5"}},
        {"Bema\xdfung", "DIMORDINATE", {"10,20", "10,40"}},
        {"Bema\xdfung", "DIMRADIUS", {"0,0", "0,7", "2,9"}},
        {"Bema\xdfung", "DIMDIAMETER", {"1,1", "4,5", "9,9"}},
        {"Bema\xdfung", "DIMANGULAR", {"0,0", "10,0", "0,10", "5,5"}},
        {"Bema\xdfung", "QDIM", {"0,0", "2,12", "5,5"}},
        {"Bema\xdfung", "DIMBASLINE", {"0,0", "8,0", "4,3"}},
        {"Bema\xdfung", "DIMCONTINUE", {"8,0", "20,0", "14,3"}},
        {"Bema\xdfung", "QLEADER", {"0,0", "5,5", "Siehe Detail A"}},
        {"Bema\xdfung", "DIMCENTER", {"3,3"}},
        {"Text", "MTEXT", {"0,60", "40,50", "Absatz mit Text"}},
        {"Text",
         "TEXT",
         {"0,40", "Gr\xfc\xdf"
                  "e"}},
        {"Gesperrt", "LINE", {"0,-10", "50,-10", ""}},
        {"Alles zu", "TEXT", {"60,60", "zu"}},
        {"Aktuell aus", "LINE", {"0,-20", "50,-20", ""}},
        {"0", "CIRCLE", {"70,20", "5"}},
        {"0", "RECTANG", {"60,0", "80,10"}},
        {"Bema\xdfung", "LEADER", {"30,30", "35,35", "45,35", "", "Detail B"}},
        {"Bema\xdfung", "MLEADER", {"50,30", "55,35", "Hinweis"}},
        {"Bema\xdfung", "DIMARC", {"70,20", "75,20", "70,25", "78,28"}},
        {"Bema\xdfung", "DIMJOGGED", {"70,20", "70,25", "90,40", "76,30"}},
        {"Aktuell aus", "XLINE", {"0,-30", "10,-30", "0,-40", ""}},
        {"Aktuell aus", "RAY", {"0,-50", "10,-40", ""}},
    };
    return setups;
}

TEST_F(DxfSave, DrawingWithEveryLayerStateAndEntityKind) {
    for (const LayerSetup& layer : kLayers) {
        ASSERT_TRUE(hostCreateLayer(layer.name, layer.color)) << layer.name;
    }
    for (const EntitySetup& entity : entitySetups()) {
        // All entities are drawn while the layers are still as created. The states from kLayers
        // follow in a loop of their own, so that no command has to draw on a layer already frozen,
        // off or locked.
        ASSERT_TRUE(hostSetCurrentLayer(entity.layer)) << entity.layer;
        ASSERT_EQ(kHostCommandEnded, run(entity.command, entity.answers)) << entity.command;
    }
    // This layer is switched off in the loop below but not frozen, which gives the file a current
    // layer that is off; the $CLAYER check further down looks for its name.
    ASSERT_TRUE(hostSetCurrentLayer("Aktuell aus"));
    for (const LayerSetup& layer : kLayers) {
        ASSERT_TRUE(hostSetLayerFrozen(layer.name, layer.frozen)) << layer.name;
        ASSERT_TRUE(hostSetLayerOff(layer.name, layer.off)) << layer.name;
        ASSERT_TRUE(hostSetLayerLocked(layer.name, layer.locked)) << layer.name;
    }
    // XLINE draws two construction lines.
    ASSERT_EQ(static_cast<int>(entitySetups().size()) + 1, hostEntityCount());
    std::string path = testFolder() + "alle_arten.dxf";
    ASSERT_TRUE(hostSaveDrawingDxf(path.c_str())) << hostLastSaveError();
    std::string contents = readFile(path);
    EXPECT_NE(std::string::npos, contents.find("  9\r\n$CLAYER\r\n  8\r\nAktuell aus\r\n"));
    EXPECT_NE(std::string::npos, contents.find("  2\r\nBema\xdfung\r\n"))
        << "names stay in the ANSI code page the header names";
}
// The drawing that check_dxf.py reads as other programs do (check_dxf.py readers,
// check_picture.py readers): each kind of entity whose DXF type, texts or style
// another reader once took differently from the host.
TEST_F(DxfSave, HostMadeEntitiesForOtherReaders) {
    const char* const kEuro = "Kosten \x80"; // the euro sign in the host's code page
    ASSERT_TRUE(hostCreateLayer(kEuro, 1));
    ASSERT_TRUE(hostCreateLayer("Schraffur", 3));
    ASSERT_TRUE(hostCreateLayer("Gestrichelt", 5));
    // The linetype is brought into the drawing first, since the next call refers to it by name.
    ASSERT_TRUE(hostLoadLinetype("GESTRICHELT"));
    ASSERT_TRUE(hostSetLayerLinetype("Gestrichelt", "GESTRICHELT"));
    // The texts contain "^" and braces on purpose. DXF uses the caret to write control characters,
    // "^J" for a line feed, and MTEXT uses braces for grouping, so a reader could take these plain
    // characters for codes.
    const std::vector<EntitySetup> setups = {
        {kEuro, "LINE", {"0,0", "100,0", ""}},
        {kEuro, "DIMLINEAR", {"0,0", "100,0", "50,-10"}},
        {kEuro, "DIMLINEAR", {"0,0", "12.3456,0", "6,-20"}},
        {kEuro, "TEXT", {"0,10", "Hoch^2 und ^J weiter"}},
        {kEuro, "MTEXT", {"0,60", "40,50", "Absatz^mit {Text}"}},
        {kEuro, "DIMARC", {"70,20", "75,20", "70,25", "78,28"}},
        {kEuro, "DIMANGULAR", {"0,0", "10,0", "0,10", "5,5"}},
        {"Schraffur", "HATCH", {"20,20"}},
        {"Gestrichelt", "LINE", {"0,30", "100,30", ""}},
    };
    for (const EntitySetup& entity : setups) {
        ASSERT_TRUE(hostSetCurrentLayer(entity.layer)) << entity.layer;
        ASSERT_EQ(kHostCommandEnded, run(entity.command, entity.answers)) << entity.command;
    }
    ASSERT_TRUE(hostSetCurrentLayer("0"));
    std::string path = testFolder() + "fremde_leser.dxf";
    ASSERT_TRUE(hostSaveDrawingDxf(path.c_str())) << hostLastSaveError();
    const std::string contents = readFile(path);
    EXPECT_NE(std::string::npos, contents.find("  8\r\nKosten \x80\r\n"))
        << "names stay in the host's code page, which the header names";
}

// Fills the drawing with count hatches through the host's command, as a user's
// HATCH would, each at a point of its own.
void drawHatches(int count) {
    for (int i = 0; i < count; ++i) {
        char point[32];
        // Puts 1000 hatches in a row, 20 apart, and then starts the next row 20 higher: hatch 999
        // is at 19980,0 and hatch 1000 at 0,20. The last of 300000 is at 19980,5980, which fits
        // the buffer easily.
        snprintf(point, sizeof point, "%d,%d", (i % 1000) * 20, (i / 1000) * 20);
        hostPushInput(point);
        // A failure ends this helper but not the calling test, so the callers also check the
        // number of entities.
        ASSERT_EQ(kHostCommandEnded, hostRunCommand("HATCH")) << "hatch " << i;
    }
    // The prompts of all the hatches are dropped, so that a later search of the transcript sees
    // only what came after them.
    hostClearTranscript();
}

// Counts part in the file without holding the file in memory; tail gets the
// file's last bytes.
size_t countInFile(const std::string& path, const std::string& part, std::string& tail) {
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) {
        // A file that cannot be opened counts as 0 and leaves tail as the caller passed it.
        return 0;
    }
    size_t count = 0;
    std::string window; // what is left of the last piece, shorter than part
    std::vector<char> piece(1 << 20);
    size_t got = 0;
    while ((got = fread(piece.data(), 1, piece.size(), file)) > 0) {
        window.append(piece.data(), got);
        // The window is the rest of the last piece plus the new one, so a match that lies across
        // the border of two pieces is found here.
        count += static_cast<size_t>(CountOf(window, part));
        // Taken before the window is cut. For the 12 bytes of the HATCH group the rest has 11, and
        // one new byte is enough to give tail the 12 that the check for the EOF group needs.
        tail = window.substr(window.size() > 64 ? window.size() - 64 : 0);
        // Keeps one byte less than part has. A match already counted can therefore not be counted
        // twice, and one that has only begun is not lost. The part must not be empty, since its
        // size minus 1 would wrap.
        window = window.substr(window.size() - std::min(window.size(), part.size() - 1));
    }
    fclose(file);
    return count;
}

PROCESS_MEMORY_COUNTERS memoryCounters() {
    PROCESS_MEMORY_COUNTERS counters = {};
    // The structure carries its own size, which the call expects to be filled in. Should the call
    // fail, the counters stay at zero.
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

TEST_F(DxfSave, DrawingOf300000HatchesIsSavedInBoundedMemory) {
    const std::string kHatch = "  0\r\nHATCH\r\n";
    // A hatch is one hatch entity with its boundary, no block of lines.
    drawHatches(1);
    std::string one = testFolder() + "eine_schraffur.dxf";
    ASSERT_TRUE(hostSaveDrawingDxf(one.c_str())) << hostLastSaveError();
    const std::string oneHatch = readFile(one);
    // One hatch is looked at in full first, since the big file is only counted: if one hatch
    // stands for exactly one HATCH group there, 300000 groups stand for 300000 hatches.
    ASSERT_EQ(1, CountOf(oneHatch, kHatch));
    EXPECT_EQ(0, CountOf(oneHatch, "  0\r\nLINE\r\n"));
    DeleteFileA(one.c_str());

    const int kHatches = 300000;
    // Drops the single hatch from above, so that the count starts from zero again.
    hostNewDrawing();
    drawHatches(kHatches);
    ASSERT_EQ(kHatches, hostEntityCount());
    std::string target = testFolder() + "gross.dxf";
    // With a file already there the save takes the longer way through the replace question, which
    // "Ja" answers.
    writeFile(target, "alte Datei");
    const size_t before = memoryCounters().WorkingSetSize;
    EXPECT_EQ(kHostCommandEnded, run("SAVE", {"gross.dxf", "Ja"}));
    // The peak counts from the start of the process and not from the save, so it is an upper bound
    // for what the save needed. The test allows it 64 MiB above the working set measured just
    // before.
    const size_t peak = memoryCounters().PeakWorkingSetSize;
    EXPECT_NE(std::string::npos, std::string(hostTranscript())
                                     .find("\nZeichnung gespeichert in \"gross.dxf\" (1 Layer, "
                                           "300000 Objekte)."))
        << hostTranscript();
    std::string tail;
    const size_t hatches = countInFile(target, kHatch, tail);
    WIN32_FILE_ATTRIBUTE_DATA file = {};
    GetFileAttributesExA(target.c_str(), GetFileExInfoStandard, &file);
    printf(
        "300000 hatches: %lu MB of DXF, working set %lu KiB before the save, peak %lu KiB\n",
        static_cast<unsigned long>(file.nFileSizeLow / (1024 * 1024) + file.nFileSizeHigh * 4096ul),
        static_cast<unsigned long>(before / 1024), static_cast<unsigned long>(peak / 1024));
    // The file is some 150 MB; writing it may not take memory in that order.
    EXPECT_LT(peak, before + 64u * 1024 * 1024)
        << "working set " << before / 1024 << " KiB before, peak " << peak / 1024 << " KiB";
    EXPECT_EQ(size_t(kHatches), hatches);
    EXPECT_EQ("\r\n  0\r\nEOF\r\n", tail.substr(tail.size() - 12));
    EXPECT_EQ(kHatches, hostEntityCount());
    DeleteFileA(target.c_str());
}

// The folder of the small file system that small_file_system.py mounts (or the
// file size limit it sets) and names in DORQ_SMALL_FOLDER, with its separator;
// empty when the case runs without one.
std::string smallFolder() {
    const char* small = getenv("DORQ_SMALL_FOLDER");
    // A variable that is set but empty counts like one that is not set. This also keeps
    // folder.back() below from being called on an empty string.
    if (!small || !*small) {
        return std::string();
    }
    std::string folder = small;
    return folder.back() == '\\' ? folder : folder + '\\';
}

// Run by small_file_system.py.
TEST_F(DxfSave, FullFileSystemKeepsTheFileAndTheDrawing) {
    const std::string folder = smallFolder();
    if (folder.empty()) {
        // GTEST_SKIP returns from the test, so nothing below runs with an empty folder, which
        // would make the target a relative path in the test folder.
        GTEST_SKIP() << "needs a small file system: ctest -R dxf_save_full_disk";
    }
    std::string existing;
    // The lines are numbered, so a part that is lost, repeated or overwritten shows in the
    // comparison. The loop stops with the first line that takes the text to 64 KiB or beyond.
    for (int i = 0; existing.size() < 64 * 1024; ++i) {
        existing += "Zeile " + std::to_string(i) + " der alten Datei\r\n";
    }
    const std::string target = folder + "voll.dxf";
    writeFile(target, existing.c_str());
    // Stops the test if the old file itself does not fit, since "untouched" would then be compared
    // with a file that was never complete.
    ASSERT_EQ(existing, readFile(target)) << "the small file system takes the old file";
    const std::vector<std::string> filesBefore = NamesInFolder(folder);

    // Some 4 MB of DXF, more than the file system (or the file size limit) allows.
    drawHatches(8000);
    // The target is given with its full path, as it lies outside the current directory. "Ja"
    // agrees to the replacement, so it is the writing that fails and not the user who declines.
    EXPECT_EQ(kHostCommandFailed, run("SAVE", {target.c_str(), "Ja"}));
    std::string transcript = hostTranscript();
    EXPECT_NE(std::string::npos,
              transcript.find(" kann nicht geschrieben werden: Datentr\xe4ger voll."))
        << transcript;
    // The cause must be named as a full disk; the general wording for a cause that is not known
    // must not appear beside it.
    EXPECT_EQ(std::string::npos, transcript.find("unbekannte Ursache")) << transcript;
    EXPECT_EQ(existing, readFile(target)) << "the old file is untouched";
    EXPECT_EQ(filesBefore, NamesInFolder(folder)) << "no partial file is left";

    // The drawing is still all there: saved where there is room, it is complete.
    EXPECT_EQ(8000, hostEntityCount());
    const char* kind = getenv("DORQ_SMALL_KIND");
    if (kind && strcmp(kind, "ulimit") == 0) {
        DeleteFileA(target.c_str());
        return; // the limit holds for every file: there is no room elsewhere
    }
    std::string elsewhere = testFolder() + "nach_vollem_datentraeger.dxf";
    // The same drawing is saved a second time after the failure. Its 8000 HATCH groups and the EOF
    // group at the end show that the failed save took nothing out of it.
    ASSERT_TRUE(hostSaveDrawingDxf(elsewhere.c_str())) << hostLastSaveError();
    std::string tail;
    EXPECT_EQ(8000u, countInFile(elsewhere, "  0\r\nHATCH\r\n", tail));
    EXPECT_EQ("\r\n  0\r\nEOF\r\n", tail.substr(tail.size() - 12));
    DeleteFileA(elsewhere.c_str());
    DeleteFileA(target.c_str());
}

// The same for a drawing opened from a file, which SAVE writes back in that file's
// form: the old file stays, no partial file is left, the drawing is all there.
TEST_F(DxfSave, FullFileSystemKeepsTheFileOnWriteBack) {
    const std::string folder = smallFolder();
    if (folder.empty()) {
        GTEST_SKIP() << "needs a small file system: ctest -R dxf_save_full_disk";
    }
    // Some 1.5 MB of the host's own file, outside the small file system (and below
    // a file size limit), opened again and grown to some 3 MB.
    drawHatches(3000);
    const std::string source = testFolder() + "vor_vollem_datentraeger.dxf";
    ASSERT_TRUE(hostSaveDrawingDxf(source.c_str())) << hostLastSaveError();
    // Empties the host, so that the 3000 hatches present after the opening can only come from the
    // file.
    ResetHost();
    ASSERT_TRUE(hostOpenDrawingDxf(source.c_str())) << hostLastOpenError();
    // Stops here unless the host reports nothing missing, because the rest is about a drawing that
    // can be written back in the form of its file.
    ASSERT_STREQ("", hostDrawingSaveLacks()) << "the opened file is written back";
    ASSERT_TRUE(hostCreateLayer("Neu", 2));
    // The points start at 0,0 again, so these hatches lie on top of those from the file. They
    // still count as entities of their own, which makes the 6000 checked below.
    drawHatches(3000);

    // A file of a single EOF group is enough: its 12 bytes fit a very small file system and are
    // easily told from a new save.
    const std::string existing = "  0\r\nEOF\r\n";
    const std::string target = folder + "voll.dxf";
    writeFile(target, existing.c_str());
    const std::vector<std::string> filesBefore = dorq_test::NamesInFolder(folder);
    EXPECT_EQ(kHostCommandFailed, run("SAVE", {target.c_str(), "Ja"}));
    std::string transcript = hostTranscript();
    EXPECT_NE(std::string::npos,
              transcript.find(" kann nicht geschrieben werden: Datentr\xe4ger voll."))
        << transcript;
    EXPECT_EQ(existing, readFile(target)) << "the old file is untouched";
    EXPECT_EQ(filesBefore, dorq_test::NamesInFolder(folder)) << "no partial file is left";
    EXPECT_EQ(6000, hostEntityCount());
    // The failed save must leave the drawing marked as changed, or its changes could be dropped
    // later without a question.
    EXPECT_TRUE(hostDrawingModified()) << "nothing was saved";
    DeleteFileA(target.c_str());
    DeleteFileA(source.c_str());
}
} // namespace

// Only a save into the drawing's own file makes it unchanged: a copy under another
// name (DXFOUT) leaves the changes that its own file lacks to be asked for.
TEST_F(DxfSave, OnlyTheDrawingsOwnFileMakesItUnchanged) {
    // For a save step the first answer is the file name without its extension, and the test builds
    // the path from it. For LINE the first answer is a point.
    struct Step {
        const char* command;
        std::vector<const char*> answers;
        bool changedAfter;
    };
    // The steps of a case build on each other. In the last one SAVE gives the drawing its own
    // file, LINE changes it, a copy by DXFOUT leaves it changed, and DXFOUT into "eigen_dxfout"
    // makes it unchanged, so it is the file that counts and not the command.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"SAVE", {{"SAVE", {"eigen_save"}, false}}},
        {"SAVEAS renames the drawing", {{"SAVEAS", {"eigen_saveas"}, false}}},
        {"DXFOUT of a new drawing", {{"DXFOUT", {"kopie_neu"}, true}}},
        {"DXFOUT of a saved drawing",
         {{"SAVE", {"eigen_dxfout"}, false},
          {"LINE", {"1,1", "2,2", ""}, true},
          {"DXFOUT", {"kopie_gespeichert"}, true},
          {"DXFOUT", {"eigen_dxfout", "Ja"}, false}}},
    };
    for (const auto& c : cases) {
        // Each case needs a drawing without a file of its own; the name given by the case before
        // would otherwise still be in force.
        ResetHost();
        ASSERT_EQ(kHostCommandEnded, run("LINE", {"0,0", "5,5", ""})) << c.name;
        for (const Step& step : c.steps) {
            const std::string name = std::string(step.answers[0]) + ".dxf";
            // A save step with one answer expects a new file. One left by an earlier run would
            // bring up the replace question with no answer queued, so it is deleted. With "Ja" as
            // second answer the file must stay, as that step replaces what an earlier one wrote.
            // The comparison with a std::string compares the characters, not the pointers.
            if (step.command != std::string("LINE") && step.answers.size() == 1) {
                DeleteFileA((testFolder() + name).c_str());
            }
            ASSERT_EQ(kHostCommandEnded, run(step.command, step.answers))
                << c.name << ", " << step.command << hostTranscript();
            // Checked after every step and not just at the end, so a flag that is cleared too
            // early and set again later is noticed.
            EXPECT_EQ(step.changedAfter, hostDrawingModified()) << c.name << ", " << step.command;
        }
    }
}
