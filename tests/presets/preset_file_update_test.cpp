// The save changes only the lines of the keys it writes, byte for byte, and what it
// wrote reads back through the system's own profile read as the value written.
#include <gtest/gtest.h>

#include "presets/preset_file.h"
#include "presets/preset_file_lock.h"
#include "presets/preset_file_update.h"
#include "presets/profile_text.h"
#include "tests/support/folder_listing.h"
#include "tests/support/test_files.h"

namespace {

using dorq_test::FreshFolder;
using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

// The value is given in the host's code page, while before and after are the file's raw bytes in
// its own encoding: the value \xC4 appears as \xC3\x84 in a UTF-8 file. A before of "-" is needed
// because an empty string would mean a file that exists and is empty.
struct LineCase {
    const char* what;
    std::string before; // the file's bytes; "-" for no file
    const char* section;
    const char* key;
    std::string value;
    std::string after; // the file's bytes after the save
};

// A std::string, so that + joins it to the literals in the tables; it must stay above them, as
// they are filled from it at program start in the order of definition.
const std::string kMark = "\xEF\xBB\xBF";

// A file in UTF-16 of that Latin-1 text, with its byte order mark.
std::string Utf16(const std::string& latin1, bool bigEndian = false) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : latin1) {
        // Latin-1 codes equal the first 256 Unicode values, so each byte becomes one unit with a
        // zero high byte: \xFC gives FC 00, or 00 FC in big-endian order. The NUL is built as a
        // string of length one because the literal "\0" would append nothing.
        bytes += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
    }
    return bytes;
}

// A literal's bytes, NULs included.
template <size_t N> std::string Bytes(const char (&literal)[N]) {
    // N counts the literal's terminator, so "a\0b" has N = 4 and gives 3 bytes. Building the
    // string from the pointer alone would stop at the first NUL.
    return std::string(literal, N - 1);
}

// New lines take the line end the file already uses, and \r\n where there is no file. A missing
// section goes to the end, after a line end is supplied if the last line lacks one: "A=1" at the
// end becomes "A=1\r\n[TextLayer]\r\n...". Where the line already reads as the value, before and
// after are identical, quotes and trailing blanks included.
const LineCase kLineCases[] = {
    {"a byte order mark and a code page line in another section",
     kMark + "[HilfslinienLayer]\r\nLayername=Hilfsl\xFCnien\r\n[TextLayer]\r\nLayername=Alt\r\n",
     "TextLayer", "Layername", "Neu",
     kMark + "[HilfslinienLayer]\r\nLayername=Hilfsl\xFCnien\r\n[TextLayer]\r\nLayername=Neu\r\n"},
    {"blank lines, blanks around a name and a comment stay",
     "; B\xFCro\r\n\r\n[Befehle]\r\n  XLINE  =  Hilfs  "
     "\r\n\r\n[TextLayer]\r\n\r\nLayername=Alt\r\n\r\n",
     "TextLayer", "Layername", "Neu",
     "; B\xFCro\r\n\r\n[Befehle]\r\n  XLINE  =  Hilfs  "
     "\r\n\r\n[TextLayer]\r\n\r\nLayername=Neu\r\n\r\n"},
    {"the blanks before the value stay, the value's own go",
     "[TextLayer]\r\n  Layername  =  Alt  \r\n", "TextLayer", "Layername", "Neu",
     "[TextLayer]\r\n  Layername  =  Neu\r\n"},
    {"a key in another case keeps its spelling", "[textlayer]\r\nLAYERNAME=Alt\r\n", "TextLayer",
     "Layername", "Neu", "[textlayer]\r\nLAYERNAME=Neu\r\n"},
    {"Unix line ends", "[TextLayer]\nLayername=Alt\n[Eigene]\nA=1\n", "TextLayer", "Layerfarbe",
     "5", "[TextLayer]\nLayername=Alt\nLayerfarbe=5\n[Eigene]\nA=1\n"},
    {"old Mac line ends", "[TextLayer]\rLayername=Alt\r", "Eigene", "A", "1",
     "[TextLayer]\rLayername=Alt\r[Eigene]\rA=1\r"},
    {"a missing key goes after the section's last line, before its blank lines",
     "[TextLayer]\r\nLayername=T\r\n\r\n[Eigene]\r\nA=1\r\n", "TextLayer", "Layerfarbe", "2",
     "[TextLayer]\r\nLayername=T\r\nLayerfarbe=2\r\n\r\n[Eigene]\r\nA=1\r\n"},
    {"a missing section at the end of a file without a last line end", "[Eigene]\r\nA=1",
     "TextLayer", "Layername", "T", "[Eigene]\r\nA=1\r\n[TextLayer]\r\nLayername=T\r\n"},
    {"a missing key after a header that ends the file", "[Eigene]\r\nA=1\r\n[TextLayer]",
     "TextLayer", "Layername", "T", "[Eigene]\r\nA=1\r\n[TextLayer]\r\nLayername=T\r\n"},
    {"bytes after a NUL in a key stay",
     Bytes("[Eigene]\r\nLay\0ername=n1\r\n[TextLayer]\r\nLayername=Alt\r\n"), "TextLayer",
     "Layername", "Neu", Bytes("[Eigene]\r\nLay\0ername=n1\r\n[TextLayer]\r\nLayername=Neu\r\n")},
    {"the first of two sections of the name, as the read takes it",
     "[TextLayer]\r\nLayername=Erst\r\n[TextLayer]\r\nLayername=Zweit\r\n", "TextLayer",
     "Layername", "Neu", "[TextLayer]\r\nLayername=Neu\r\n[TextLayer]\r\nLayername=Zweit\r\n"},
    {"a soft hyphen makes another key", "[TextLayer]\r\nLayer\xADname=Weich\r\n", "TextLayer",
     "Layername", "Neu", "[TextLayer]\r\nLayer\xADname=Weich\r\nLayername=Neu\r\n"},
    {"a key without an equals sign gets one", "[TextLayer]\r\nLayername\r\nLayerfarbe=2\r\n",
     "TextLayer", "Layername", "Neu", "[TextLayer]\r\nLayername=Neu\r\nLayerfarbe=2\r\n"},
    {"a line that already reads as the value is left alone",
     "[TextLayer]\r\nLayername = 'Neu'   \r\n", "TextLayer", "Layername", "Neu",
     "[TextLayer]\r\nLayername = 'Neu'   \r\n"},
    {"UTF-8 without a mark is written as UTF-8",
     "[HilfslinienLayer]\r\nLayername=Bema\xC3\x9Fung\r\n", "TextLayer", "Layername",
     "Gr\xFC\xDF"
     "e",
     "[HilfslinienLayer]\r\nLayername=Bema\xC3\x9Fung\r\n[TextLayer]\r\nLayername="
     "Gr\xC3\xBC\xC3\x9F"
     "e\r\n"},
    {"UTF-8 with a mark is written as UTF-8", kMark + "[TextLayer]\r\nLayername=Alt\r\n",
     "TextLayer", "Layername", "\xC4", kMark + "[TextLayer]\r\nLayername=\xC3\x84\r\n"},
    {"the code page stays the code page",
     "[TextLayer]\r\nLayername=Fl\xE4"
     "che\r\n",
     "TextLayer", "Layerfarbe", "\xDC",
     "[TextLayer]\r\nLayername=Fl\xE4"
     "che\r\nLayerfarbe=\xDC\r\n"},
    {"UTF-16 stays UTF-16", Utf16("; B\xFCro\r\n[TextLayer]\r\nLayername=Alt\r\n"), "TextLayer",
     "Layername", "Gr\xFCn", Utf16("; B\xFCro\r\n[TextLayer]\r\nLayername=Gr\xFCn\r\n")},
    {"UTF-16 big-endian stays so", Utf16("[TextLayer]\nLayername=Alt\n", true), "TextLayer",
     "Layerfarbe", "4", Utf16("[TextLayer]\nLayername=Alt\nLayerfarbe=4\n", true)},
    {"no file: a new one in the system's line ending", "-", "TextLayer", "Layername", "T",
     "[TextLayer]\r\nLayername=T\r\n"},
    {"names in quotes", "[TextLayer]\r\nLayername=Alt\r\n", "TextLayer", "Layername", "'Sq'",
     "[TextLayer]\r\nLayername='Sq'\r\n"},
    {"two quotes", "[TextLayer]\r\nLayername=Alt\r\n", "TextLayer", "Layername", "''",
     "[TextLayer]\r\nLayername=''\r\n"},
    {"a quote inside quotes", "[TextLayer]\r\nLayername=Alt\r\n", "TextLayer", "Layername", "'a'b'",
     "[TextLayer]\r\nLayername='a'b'\r\n"},
    {"a Ctrl-Z in a name", "[TextLayer]\r\nLayername=Alt\r\n", "TextLayer", "Layername", "a\x1a",
     "[TextLayer]\r\nLayername=a\x1a\r\n"},
};

// Each case is one complete save of one key. It is judged twice: by the raw bytes, which show that
// nothing else moved, and by reading the key back, which shows that the line means what was asked
// for.
TEST(PresetFileUpdate, ChangesOnlyTheLinesOfItsKeys) {
    const std::string path = FreshFolder("update_lines") + "\\clayer.ini";
    for (const LineCase& c : kLineCases) {
        // The cases share one path; without this the "-" case would find the file of the case
        // before it.
        DeleteFileA(path.c_str());
        if (c.before != "-") {
            ASSERT_TRUE(WriteRawFile(path, c.before)) << c.what;
        }
        PresetFileUpdate update(path);
        ASSERT_TRUE(update.Write(c.section, c.key, c.value)) << c.what;
        // Failure() is read after Commit and only supplies the words for the message.
        EXPECT_TRUE(update.Commit()) << c.what << ": " << SaveFailureWords(update.Failure());
        // The whole file is compared, so a changed blank, line end or mark anywhere outside the
        // key's line fails the case too.
        EXPECT_EQ(c.after, ReadRawFile(path)) << c.what;
        // The system's own read is the judge of what the line now says.
        EXPECT_EQ(ProfileValueOf(c.value), ReadPresetValue(path, c.section, c.key)) << c.what;
    }
}

// A line break inside a value would end the key's line and turn the rest into a line of its own;
// the first value here would open an [Optionen] section in the middle of the file.
TEST(PresetFileUpdate, AValueWithALineBreakIsRefusedAndNothingWritten) {
    const std::string path = FreshFolder("update_break") + "\\clayer.ini";
    const std::string before = "[TextLayer]\r\nLayername=Alt\r\n";
    // All three kinds of line end are tried, since a lone \n or a lone \r also ends a line in the
    // files this save handles.
    for (const char* value : {"a\r\n[Optionen]", "a\nb", "a\rb"}) {
        ASSERT_TRUE(WriteRawFile(path, before));
        PresetFileUpdate update(path);
        EXPECT_FALSE(update.Write("TextLayer", "Layername", value)) << value;
        // The refusal holds for the whole update: a caller that ignores the result of Write still
        // gets false from Commit, and the file keeps its bytes.
        EXPECT_FALSE(update.Commit()) << value;
        EXPECT_EQ(before, ReadRawFile(path)) << value;
    }
}

// The field shown is what the user was last shown for the key; an empty string stands for a key
// that was missing then.
struct StillCase {
    const char* what;
    std::string before;
    std::string shown;
    std::string after;
};

// Two pairs, one for a key that was there when shown and one for a key that was not. In each pair
// the file is first unchanged, so Neu is written, then changed by another save, whose VonB stays.
const StillCase kStillCases[] = {
    {"the file still holds what was shown", "[TextLayer]\r\nLayername=Alt\r\n", "Alt",
     "[TextLayer]\r\nLayername=Neu\r\n"},
    {"another save changed it", "[TextLayer]\r\nLayername=VonB\r\n", "Alt",
     "[TextLayer]\r\nLayername=VonB\r\n"},
    {"shown missing, still missing", "[Eigene]\r\nA=1\r\n", "",
     "[Eigene]\r\nA=1\r\n[TextLayer]\r\nLayername=Neu\r\n"},
    {"shown missing, another save made it", "[TextLayer]\r\nLayername=VonB\r\n", "",
     "[TextLayer]\r\nLayername=VonB\r\n"},
};

TEST(PresetFileUpdate, AValueLeftAsShownIsWrittenOnlyWhileTheFileStillHoldsIt) {
    const std::string path = FreshFolder("update_still") + "\\clayer.ini";
    for (const StillCase& c : kStillCases) {
        ASSERT_TRUE(WriteRawFile(path, c.before)) << c.what;
        PresetFileUpdate update(path);
        // True means the request was accepted, not that the value will be written: with Alt shown
        // and VonB in the file, this call and Commit both succeed and Neu is dropped. Keeping the
        // other save's value does not count as a failure.
        ASSERT_TRUE(update.WriteIfStill("TextLayer", "Layername", "Neu", c.shown)) << c.what;
        EXPECT_TRUE(update.Commit()) << c.what;
        EXPECT_EQ(c.after, ReadRawFile(path)) << c.what;
    }
}

// The expected name is in the host's code page whatever the file's encoding, so the same \xDF
// stands for a sharp s in the first three cases.
struct ReadCase {
    const char* what;
    std::string content;
    std::string expected;
};

// What the layer is called, whichever way an editor saved the file.
const ReadCase kReadCases[] = {
    {"UTF-8 without a mark", "[TextLayer]\r\nLayername=Bema\xC3\x9Fung\r\n",
     "Bema\xDF"
     "ung"},
    {"UTF-8 with a mark", kMark + "[TextLayer]\r\nLayername=Bema\xC3\x9Fung\r\n",
     "Bema\xDF"
     "ung"},
    {"the host's code page",
     "[TextLayer]\r\nLayername=Bema\xDF"
     "ung\r\n",
     "Bema\xDF"
     "ung"},
    {"the code page that happens to hold a UTF-8 sequence elsewhere",
     "[Eigene]\r\nA=\xFC\r\n[TextLayer]\r\nLayername=Bema\xC3\x9Fung\r\n", "Bema\xC3\x9Fung"},
};

// The encoding is decided for the file as a whole. The bytes C3 9F read as the one character DF in
// the first case, but in the last a lone FC in another section is not valid UTF-8, so the file
// counts as code page text and C3 9F stays two characters.
TEST(ReadPresetValue, AFileInUtf8ReadsInTheHostsCodePage) {
    const std::string path = FreshFolder("read_utf8") + "\\clayer.ini";
    for (const ReadCase& c : kReadCases) {
        ASSERT_TRUE(WriteRawFile(path, c.content)) << c.what;
        // The cases rewrite one path in quick succession. A call with no section, key or value
        // makes the system drop what it holds of the file, so the read below cannot answer with
        // the content of the case before.
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
        EXPECT_EQ(c.expected, ReadPresetValue(path, "TextLayer", "Layername")) << c.what;
    }
}

// The limit counts bytes, and the code page given last decides which bytes belong together. A cut
// that would fall between the two bytes of a character moves back to before it, so the result may
// be one byte shorter than the limit.
TEST(CutText, NeverEndsInsideADoubleByteCharacter) {
    // Shift-JIS: 0x82 0xA0 is one character.
    const std::string kana = "\x82\xA0\x82\xA0\x82\xA0";
    struct Cut {
        std::string text;
        size_t limit;
        std::string expected;
    };
    // Limit 3 in kana falls inside the second character and leaves 2 bytes; limit 4 falls between
    // characters and is used in full. A leading "a" shifts the boundaries by one, so there limit 2
    // leaves "a" alone and limit 3 fits. Limit 6 is the whole text.
    const Cut cuts[] = {
        {kana, 3, "\x82\xA0"}, {kana, 4, "\x82\xA0\x82\xA0"},
        {"a" + kana, 2, "a"},  {"a" + kana, 3, "a\x82\xA0"},
        {kana, 6, kana},
    };
    for (const Cut& cut : cuts) {
        EXPECT_EQ(cut.expected, CutText(cut.text, cut.limit, 932)) << "limit " << cut.limit;
    }
    // In a single-byte code page the cut falls exactly at the limit.
    EXPECT_EQ("ab", CutText("abc", 2, 1252));
}

} // namespace

namespace {

TEST(PresetFileUpdate, ASaveThatCannotGetItsTurnFailsAndWritesNothing) {
    const std::string path = FreshFolder("update_busy") + "\\clayer.ini";
    const std::string before = "[TextLayer]\r\nLayername=Alt\r\n";
    ASSERT_TRUE(WriteRawFile(path, before));
    // It stays in scope to the end of the test, so the other save still has its turn while Commit
    // waits and while the file is read afterwards.
    PresetFileLock otherSave;
    ASSERT_EQ(PresetFileLock::kLocked,
              otherSave.Acquire(LockFileOf(path), PresetFileLock::kLockFile, 0));
    const DWORD started = GetTickCount();
    PresetFileUpdate update(path);
    // The result is not checked here; Commit below is the call that has to report the failure.
    update.Write("TextLayer", "Layername", "Neu");
    EXPECT_FALSE(update.Commit());
    // Unsigned subtraction gives the right span even if the tick count wraps to zero between the
    // two readings.
    const DWORD waited = GetTickCount() - started;
    EXPECT_EQ(int(SaveFailure::kBusy), int(update.Failure().what));
    // The lower bound shows that the save waited for its turn and did not give up at once, the
    // upper one that the wait comes to an end.
    EXPECT_GE(waited, 4500u) << "it did not wait for the other save";
    EXPECT_LT(waited, 10000u);
    EXPECT_EQ(before, ReadRawFile(path));
    // A reader is not held up by the lock.
    EXPECT_EQ("Alt", ReadPresetValue(path, "TextLayer", "Layername"));
}

} // namespace

namespace {

// What a save killed in the middle left beside the file goes at the next save;
// what only looks like it, or is no file, stays.
TEST(PresetFileUpdate, ASaveSweepsWhatKilledSavesOfTheFileLeft) {
    // Ends in a backslash so that the names below can be appended directly.
    const std::string folder = FreshFolder("update_leftovers") + "\\";
    const std::string path = folder + "clayer.ini";
    ASSERT_TRUE(WriteRawFile(path, "[TextLayer]\r\nLayername=Alt\r\n"));
    // A number after .neu. or a pair of numbers after .lock. marks what a save left, as does the
    // bare .lock. That last one also shows that a lock file nobody holds does not keep a new save
    // waiting until it fails.
    const char* const leftovers[] = {"clayer.ini.neu.1", "clayer.ini.neu.17",
                                     "clayer.ini.lock.4711-123456", "clayer.ini.lock"};
    for (const char* name : leftovers) {
        // With 70000 bytes in each, the sweep cannot depend on a leftover being empty or small.
        ASSERT_TRUE(WriteRawFile(folder + name, std::string(70000, 'x'))) << name;
    }
    // Near misses that must stay: no number after .neu, the leftover of a different preset file,
    // another ending, and a temporary file that does not carry the preset file's name.
    const char* const others[] = {"clayer.ini.neu", "anderes.ini.neu.1", "clayer.ini.alt",
                                  "cly1A2B.tmp"};
    for (const char* name : others) {
        ASSERT_TRUE(WriteRawFile(folder + name, "bleibt")) << name;
    }
    // The name fits the pattern exactly, so only its being a folder can spare it.
    ASSERT_TRUE(CreateDirectoryA((folder + "clayer.ini.neu.2").c_str(), nullptr));

    PresetFileUpdate update(path);
    update.Write("TextLayer", "Layername", "Neu");
    ASSERT_TRUE(update.Commit()) << SaveFailureWords(update.Failure());

    EXPECT_EQ("[TextLayer]\r\nLayername=Neu\r\n", ReadRawFile(path));
    // The list includes clayer.ini.lock, so this also checks that the save leaves no lock file of
    // its own behind.
    for (const char* name : leftovers) {
        EXPECT_FALSE(dorq_test::FileOrFolderExists(folder + name)) << name << " was left";
    }
    for (const char* name : others) {
        // Comparing the content catches an overwritten file as well as a removed one.
        EXPECT_EQ("bleibt", ReadRawFile(folder + name)) << name << " was touched";
    }
    EXPECT_TRUE(dorq_test::FileOrFolderExists(folder + "clayer.ini.neu.2"))
        << "a folder of such a name was removed";
}

} // namespace

namespace {

// A folder of its own whose preset file's path is exactly that long; made through
// the wide calls, which take a folder longer than the narrow ones do.
std::string FolderForPathOfLength(const std::string& base, size_t length) {
    const std::string tail = "\\clayer.ini";
    std::string folder = base + "\\";
    // The tail is 11 characters. With a base of 60 the folder starts at 61, so a length of 250
    // needs 250 - 11 - 61 = 178 letters. The base must be short enough for the difference not to
    // go below zero, since it is unsigned.
    folder += std::string(length - tail.size() - folder.size(), 'v');
    // This prefix lifts the length limit of the wide calls but also turns off path normalisation,
    // so the base must be absolute and use backslashes only.
    const std::string wide = "\\\\?\\" + folder;
    // Widens byte by byte, which is right for plain ASCII paths.
    std::wstring name(wide.begin(), wide.end());
    CreateDirectoryW(name.c_str(), nullptr);
    return folder;
}

// A preset file whose path is near the system's limit is saved like any other: the
// lock and the new file, whose names are longer, give way to a save in place under
// the lock of the file itself. Past the limit the box says so.
TEST(PresetFileUpdate, APathNearTheLimitIsSavedAndOnePastItIsNamed) {
    const std::string base = FreshFolder("update_long");
    // MAX_PATH is 260 with the terminator, so 259 is the longest path the narrow calls take. At
    // 250 a name with .lock added is 255 long and still fits; from 256 on it would be 261 or more,
    // and the save has to manage without it.
    for (size_t length : {250u, 256u, 257u, 258u, 259u}) {
        const std::string folder = FolderForPathOfLength(base, length);
        const std::string path = folder + "\\clayer.ini";
        // Guards the arithmetic of the helper: if the length were off, the cases would miss the
        // limit they are meant to touch.
        ASSERT_EQ(length, path.size());
        for (bool existing : {true, false}) {
            const std::string what =
                std::to_string(length) + (existing ? " characters" : " characters, no file yet");
            // The round without a file follows the one that saved a file at the same path, so that
            // file has to go first.
            DeleteFileA(path.c_str());
            if (existing) {
                ASSERT_TRUE(WriteRawFile(path, "[TextLayer]\r\nLayername=Alt\r\n")) << what;
            }
            PresetFileUpdate update(path);
            update.Write("TextLayer", "Layername", "Neu");
            EXPECT_TRUE(update.Commit()) << what << ": " << SaveFailureWords(update.Failure());
            EXPECT_EQ("[TextLayer]\r\nLayername=Neu\r\n", ReadRawFile(path)) << what;
            // The full listing, dot entries included, shows that neither a lock nor a new file
            // stayed behind. The extra parentheses keep the macro from splitting the braced list
            // at its commas.
            EXPECT_EQ((std::vector<std::string>{".", "..", "clayer.ini"}),
                      dorq_test::NamesInFolder(folder))
                << what << ": a file was left";
        }
    }
    // The folder does exist, made through the wide call, so the save fails because of the 262
    // characters and not because of a missing folder.
    const std::string folder = FolderForPathOfLength(base, 262);
    PresetFileUpdate update(folder + "\\clayer.ini");
    update.Write("TextLayer", "Layername", "Neu");
    EXPECT_FALSE(update.Commit());
    // The exact words are checked because they are what the user gets to read.
    EXPECT_EQ("Der Pfad ist zu lang.", SaveFailureWords(update.Failure()));
}

} // namespace
