// Reading, writing and finding the preset file, against the system's own profile
// functions and file system.
#include <gtest/gtest.h>

#include "presets/preset_file.h"
#include "tests/support/test_files.h"
#include "tests/support/unwritable_file.h"

using dorq_test::FileOrFolderExists;
using dorq_test::FreshFolder;
using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

namespace {

using dorq_test::kComplete;

// The flag fileExists, not the content, decides whether a file is written. The rows "empty file"
// and "no file" both carry an empty content and differ only in that flag.
struct ReadCase {
    const char* name;
    std::string content; // the file's bytes; a null file means no file
    bool fileExists;
    const char* section;
    const char* key;
    std::string expected;
};

// 600 characters, more than a read returns: the row that uses it expects the first 511 and no
// error.
const std::string kLongValue(600, 'L');

// An empty value, a missing key, a missing section, an empty file and no file all read as the
// empty string, so a caller cannot tell them apart by the value. Text is returned as it stands:
// the colour "rot" comes back unchanged, and judging it is left to the caller. Where a literal is
// broken after an escape, the next letter is a hex digit that would otherwise join it, as the b
// after \xDC.
const ReadCase kReadCases[] = {
    {"complete: hatch name", kComplete, true, "SchraffurLayer", "Layername", "Schraffur"},
    {"complete: hatch colour", kComplete, true, "SchraffurLayer", "Layerfarbe", "1"},
    {"complete: dimension name", kComplete, true, "BemassungsLayer", "Layername", "Bem"},
    {"complete: dimension colour", kComplete, true, "BemassungsLayer", "Layerfarbe", "3"},
    {"complete: text name", kComplete, true, "TextLayer", "Layername", "Text"},
    {"complete: text colour", kComplete, true, "TextLayer", "Layerfarbe", "2"},
    {"600 characters read as 511", "[TextLayer]\r\nLayername=" + kLongValue + "\r\n", true,
     "TextLayer", "Layername", kLongValue.substr(0, 511)},
    {"empty value", "[TextLayer]\r\nLayerfarbe=\r\nLayername=T\r\n", true, "TextLayer",
     "Layerfarbe", ""},
    {"missing key", "[TextLayer]\r\nLayername=T\r\n", true, "TextLayer", "Layerfarbe", ""},
    {"missing section", "[TextLayer]\r\nLayername=T\r\n", true, "SchraffurLayer", "Layername", ""},
    {"header in lower case", "[schraffurlayer]\r\nlayername=Schraffur\r\n", true, "SchraffurLayer",
     "Layername", "Schraffur"},
    {"header in upper case", "[BEMASSUNGSLAYER]\r\nLAYERFARBE=5\r\n", true, "BemassungsLayer",
     "Layerfarbe", "5"},
    {"LF line ends: first", "[BemassungsLayer]\nLayername=Bem\nLayerfarbe=3\n", true,
     "BemassungsLayer", "Layername", "Bem"},
    {"LF line ends: last without line end", "[BemassungsLayer]\nLayername=Bem\nLayerfarbe=3", true,
     "BemassungsLayer", "Layerfarbe", "3"},
    {"CRLF line ends", "[TextLayer]\r\nLayername=Beschriftung\r\n", true, "TextLayer", "Layername",
     "Beschriftung"},
    {"empty file", "", true, "TextLayer", "Layername", ""},
    {"no file", "", false, "TextLayer", "Layername", ""},
    {"umlauts in value",
     "[TextLayer]\r\nLayername=\xC4nderung \xD6l \xDC"
     "ber \xDF\r\n",
     true, "TextLayer", "Layername",
     "\xC4nderung \xD6l \xDC"
     "ber \xDF"},
    {"colour that is no number", "[TextLayer]\r\nLayerfarbe=rot\r\n", true, "TextLayer",
     "Layerfarbe", "rot"},
    {"comment lines around", "; Vorgaben\r\n[TextLayer]\r\n; alt: X\r\nLayername=T\r\n", true,
     "TextLayer", "Layername", "T"},
};

// The number goes up for rows without a file too, so such a row asks for a path that nothing in
// this fresh folder has used.
TEST(ReadPresetValue, Table) {
    std::string folder = FreshFolder("read_cases");
    int number = 0;
    for (const ReadCase& c : kReadCases) {
        // A file of its own per case: nothing one case leaves can reach the next.
        std::string path = folder + "\\case" + std::to_string(number++) + ".ini";
        // An empty content still creates a file here, of zero bytes.
        if (c.fileExists) {
            ASSERT_TRUE(WriteRawFile(path, c.content)) << "case: " << c.name;
        }
        // An EXPECT, so one wrong row does not hide the results of those after it.
        EXPECT_EQ(ReadPresetValue(path, c.section, c.key), c.expected) << "case: " << c.name;
    }
}

// Existence is true for a folder of that name as well, so a true answer does not promise that the
// path can be read or written. The read then gives the empty string, as for a missing key, and
// only the write reports the trouble.
TEST(ReadPresetValue, FolderNamedLikeTheFileReadsEmpty) {
    std::string folder = FreshFolder("folder_as_file");
    std::string path = folder + "\\clayer.ini";
    ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
    EXPECT_TRUE(PresetFileExists(path));
    EXPECT_EQ(ReadPresetValue(path, "TextLayer", "Layername"), "");
    EXPECT_FALSE(WritePresetValue(path, "TextLayer", "Layername", "T"));
}

// relativePath begins with a backslash because the folder it is added to has none at its end.
struct ExistsCase {
    const char* name;
    const char* relativePath;
    bool expected;
};

// Names in Windows-1252.
const ExistsCase kExistsCases[] = {
    {"file", "\\clayer.ini", true},
    {"folder of that name", "\\ordner\\clayer.ini", true},
    {"file in folder with umlaut and space", "\\Pl\xE4ne \xDC\\clayer.ini", true},
    {"missing file", "\\leer\\clayer.ini", false},
    {"missing folder", "\\gibtsnicht\\clayer.ini", false},
};

// The two misses differ in kind: "leer" is created but stays empty, so only the file is missing,
// while "gibtsnicht" is never created and the path already breaks at the folder. The file under
// the umlaut folder has no content, so being found cannot depend on what a file holds.
TEST(PresetFileExists, Table) {
    std::string folder = FreshFolder("exists_cases");
    ASSERT_TRUE(WriteRawFile(folder + "\\clayer.ini", kComplete));
    ASSERT_TRUE(CreateDirectoryA((folder + "\\ordner").c_str(), nullptr));
    // CreateDirectoryA makes only the last part of a path, so "ordner" has to exist before this
    // call.
    ASSERT_TRUE(CreateDirectoryA((folder + "\\ordner\\clayer.ini").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((folder + "\\Pl\xE4ne \xDC").c_str(), nullptr));
    ASSERT_TRUE(WriteRawFile(folder + "\\Pl\xE4ne \xDC\\clayer.ini", ""));
    ASSERT_TRUE(CreateDirectoryA((folder + "\\leer").c_str(), nullptr));
    for (const ExistsCase& c : kExistsCases) {
        EXPECT_EQ(PresetFileExists(folder + c.relativePath), c.expected) << "case: " << c.name;
    }
}

// The check before the write makes sure that the write itself made the file. Afterwards the raw
// bytes are searched too, so the result does not rest on the module's own reader alone.
TEST(WritePresetValue, CreatesTheFile) {
    std::string path = FreshFolder("write_creates") + "\\clayer.ini";
    ASSERT_FALSE(FileOrFolderExists(path));
    EXPECT_TRUE(WritePresetValue(path, "TextLayer", "Layername", "Text"));
    EXPECT_TRUE(PresetFileExists(path));
    EXPECT_EQ(ReadPresetValue(path, "TextLayer", "Layername"), "Text");
    std::string raw = ReadRawFile(path);
    EXPECT_NE(raw.find("[TextLayer]"), std::string::npos) << raw;
    EXPECT_NE(raw.find("Layername=Text"), std::string::npos) << raw;
}

// Reading gives the empty string both for an empty value and for a missing key, so only the raw
// text can show that the key is still there. Searching for the line end straight after the equals
// sign proves that nothing of the old value is left.
TEST(WritePresetValue, EmptyTextKeepsTheKey) {
    std::string path = FreshFolder("write_empty") + "\\clayer.ini";
    ASSERT_TRUE(WriteRawFile(path, "[TextLayer]\r\nLayername=Alt\r\nLayerfarbe=2\r\n"));
    EXPECT_TRUE(WritePresetValue(path, "TextLayer", "Layername", ""));
    std::string raw = ReadRawFile(path);
    EXPECT_NE(raw.find("Layername=\r\n"), std::string::npos) << raw;
    EXPECT_EQ(raw.find("Alt"), std::string::npos) << raw;
    EXPECT_NE(raw.find("Layerfarbe=2"), std::string::npos) << raw;
    EXPECT_EQ(ReadPresetValue(path, "TextLayer", "Layername"), "");
}

// One write replaces an existing value and the other needs a section that is not there yet;
// neither may lose the comments, the foreign section or the foreign key.
TEST(WritePresetValue, KeepsHandWrittenLines) {
    std::string path = FreshFolder("write_keeps") + "\\clayer.ini";
    ASSERT_TRUE(WriteRawFile(path, "; Vorgaben des Bueros\r\n"
                                   "[Eigene]\r\nSchluessel=Wert\r\n"
                                   "[TextLayer]\r\n; von Hand\r\nLayername=Alt\r\nFremd=1\r\n"));
    // Layername exists here, so its value must be replaced. That "Alt" is gone afterwards rules
    // out a second line added beside the old one.
    EXPECT_TRUE(WritePresetValue(path, "TextLayer", "Layername", "Neu"));
    // This section is missing from the file and has to be added along with its key.
    EXPECT_TRUE(WritePresetValue(path, "BemassungsLayer", "Layerfarbe", "3"));
    std::string raw = ReadRawFile(path);
    const char* kept[] = {
        "; Vorgaben des Bueros", "[Eigene]",          "Schluessel=Wert", "; von Hand", "Fremd=1",
        "Layername=Neu",         "[BemassungsLayer]", "Layerfarbe=3"};
    // Only the presence of each piece is checked, not its place or the line ends around it.
    for (const char* line : kept) {
        EXPECT_NE(raw.find(line), std::string::npos) << "missing: " << line << "\n" << raw;
    }
    EXPECT_EQ(raw.find("Alt"), std::string::npos) << raw;
    EXPECT_EQ(ReadPresetValue(path, "Eigene", "Schluessel"), "Wert");
}

// The umlauts stand in the path and in the value, since the two take different ways: one to the
// file system, the other into the file.
TEST(WritePresetValue, UmlautsInFolderAndValue) {
    std::string folder = FreshFolder("umlaut_write");
    std::string sub = folder + "\\Vorgaben f\xFCr \xC4mter";
    ASSERT_TRUE(CreateDirectoryA(sub.c_str(), nullptr));
    std::string path = sub + "\\clayer.ini";
    EXPECT_TRUE(WritePresetValue(path, "SchraffurLayer", "Layername",
                                 "Fl\xE4"
                                 "che"));
    EXPECT_EQ(ReadPresetValue(path, "SchraffurLayer", "Layername"), "Fl\xE4"
                                                                    "che");
    // Reading back alone would also succeed if writer and reader agreed on another encoding. The
    // raw search pins the byte E4 itself, one byte for the letter.
    EXPECT_NE(ReadRawFile(path).find("Layername=Fl\xE4"
                                     "che"),
              std::string::npos);
}

// A write creates a missing file but not a missing folder; it fails and leaves the folder missing.
TEST(WritePresetValue, MissingFolderFails) {
    std::string folder = FreshFolder("write_no_folder");
    std::string path = folder + "\\fehlt\\clayer.ini";
    EXPECT_FALSE(WritePresetValue(path, "TextLayer", "Layername", "T"));
    EXPECT_FALSE(FileOrFolderExists(folder + "\\fehlt"));
}

// refusesWrites is asserted first, because on a system that ignores the read-only state the write
// would succeed and the test would say nothing about the module. The file must be written before
// the guard is set on it. The final reads run with the guard still in place, so a read-only file
// stays readable.
TEST(WritePresetValue, ReadOnlyFileFailsAndStaysUnchanged) {
    std::string path = FreshFolder("write_read_only") + "\\clayer.ini";
    ASSERT_TRUE(WriteRawFile(path, kComplete));
    dorq_test::ReadOnlyFile readOnly(path);
    ASSERT_TRUE(readOnly.refusesWrites()) << "this platform cannot make a file read-only";
    EXPECT_FALSE(WritePresetValue(path, "TextLayer", "Layername", "Neu"));
    EXPECT_EQ(ReadRawFile(path), kComplete);
    EXPECT_EQ(ReadPresetValue(path, "TextLayer", "Layername"), "Text");
}

// The same promise as for a read-only file, but here the refusal comes from another open handle
// and not from the file itself.
TEST(WritePresetValue, LockedFileFailsAndStaysUnchanged) {
    std::string path = FreshFolder("write_locked") + "\\clayer.ini";
    ASSERT_TRUE(WriteRawFile(path, kComplete));
    // Another holder that shares nothing, as an editor with the file open would.
    dorq_test::UnwritableFile lock(path, dorq_test::UnwritableFile::kLocked);
    lock.Apply();
    ASSERT_TRUE(lock.refusesWrites());
    EXPECT_FALSE(WritePresetValue(path, "TextLayer", "Layername", "Neu"));
    // The lock shares nothing, reading included, so it has to be released before the bytes can be
    // compared.
    lock.Release();
    EXPECT_EQ(ReadRawFile(path), kComplete);
}

} // namespace
