// The preset file read once gives every section exactly as the system's profile
// read of that section does (ReadPresetSection, through GetPrivateProfileSectionA),
// in each encoding the file may have.
#include <gtest/gtest.h>

#include "presets/preset_encoding.h"
#include "presets/preset_file_sections.h"
#include "presets/preset_names.h"
#include "presets/preset_section.h"
#include "tests/support/test_files.h"

#include <string>
#include <vector>

namespace {

// The content is a std::string and not a char pointer because some cases hold NUL bytes (kNuls,
// every UTF-16 file), where a C string would end too early.
struct Case {
    const char* what;
    std::string content;
};

// The text of a file in UTF-16 with its byte order mark, from UTF-8.
std::string Utf16(const std::string& utf8, bool bigEndian) {
    std::string bytes;
    // The mark goes in front of the text before the conversion, so it is converted with it and the
    // result opens with the UTF-16 mark of the chosen byte order.
    EXPECT_TRUE(Utf16FileFromUtf8("\xEF\xBB\xBF" + utf8, bigEndian, &bytes));
    return bytes;
}

// Used twice in the case of long values: bare, and between quotes, where the value in the file is
// 602 bytes long.
const std::string kLong(600, 'L');

// Every section the check reads, with umlauts, quotes, comments and patterns.
const std::string kFull =
    "; Vorgaben\r\n[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n"
    "Linientyp=STRICHPUNKT\r\n[BemassungsLayer]\r\nLayername=\"Bema\xDF"
    "ung\"\r\nLayerfarbe=gr\xFCn\r\n[TextLayer]\r\nLayername = Text \r\nLayerfarbe=7\r\n"
    "[Befehle]\r\nMLEADER*=Bemassung\r\nLINE=Hilfslinien\r\n;X=Y\r\n"
    "[Hilfslinien]\r\nLayername=Hilfs\r\n[Objekte]\r\nLWPOLYLINE=Hilfslinien\r\n"
    "*TEXT=Text\r\nohne Wert\r\n[Optionen]\r\nAuftauen=1\r\nVonLayer=1\r\n";
// The literals are split after a hex escape where the next letter is itself a hex digit: \xA4
// followed directly by "che" would take the c into the escape. The text layer's name holds two
// characters of three bytes each, the second of which code page 1252 does not have.
const std::string kFullUtf8 =
    "[SchraffurLayer]\r\nLayername=Fl\xC3\xA4"
    "che\r\nLayerfarbe=1\r\n[Befehle]\r\nSTRA\xC3\x9F"
    "E=Text\r\n[TextLayer]\r\nLayername=\xE2\x82\xAC \xE6\x97\xA5\r\n[Optionen]\r\nAuftauen=1\r\n";

// A char array, so that sizeof knows the length past the NULs; the case takes sizeof less one to
// leave out the literal's own terminator. The NULs stand inside a name, inside a value, as a whole
// name and alone on a line.
const char kNuls[] = "[Befehle]\r\nA\0B=Text\r\nC=Te\0xt\r\n\0=Text\r\n\0\r\nD=E\r\n";

// This table is filled at program start from kLong, kFull and kFullUtf8, in the order of
// definition within the file, so those strings must stay above it. The cases carry no expected
// result: the profile read supplies it, and a new case needs just a name and the bytes. The
// odd-length case adds one byte after complete two-byte units, which leaves half a unit at the
// end.
const Case kCases[] = {
    {"every section", kFull},
    {"sections in other cases", "[befehle]\r\nA=Text\r\n[OPTIONEN]\r\nauftauen=1\r\n"},
    {"blanks inside the brackets", "[ Befehle ]\r\nA=Text\r\n[Optionen ]\r\nAuftauen=1\r\n"},
    {"text after the bracket", "[Befehle] alt\r\nA=Text\r\n[Optionen]]\r\nAuftauen=1\r\n"},
    {"a bracket never closed", "[Befehle\r\nA=Text\r\n[Optionen]\r\n[Objekte\r\nB=Text\r\n"},
    {"a name of blanks only", "[  ]\r\nA=B\r\n[Befehle]\r\nC=Text\r\n"},
    {"a key twice and quotes", "[SchraffurLayer]\r\nLayername='Erst'\r\nlayername=\"Zweit\"\r\n"
                               "Layerfarbe=\"4\r\n"},
    {"an empty section name", "[]\r\nA=B\r\n[Befehle]\r\nC=Text\r\n"},
    {"the section twice", "[Befehle]\r\nA=Text\r\n[Optionen]\r\n[Befehle]\r\nB=Text\r\n"},
    {"lines before any section", "A=Text\r\nB\r\n[Befehle]\r\nC=Text\r\n"},
    {"blanks around names and values", "[Objekte]\r\n \t LINE \t = \t Text \t \r\n"},
    {"lines without a name", "[Befehle]\r\n=Text\r\n=Zweit\r\nA=Text\r\n=Drei\r\n"},
    {"a name alone", "[Objekte]\r\nLINE\r\n  \r\nTEXT =\r\n"},
    {"comments and a semicolon inside", "[Befehle]\r\n;A=Text\r\n ;B=Text\r\nC;D=Text\r\n"},
    {"an equals sign in the value", "[Befehle]\r\nA==Text=B\r\n"},
    {"a NUL in a name and in a value", std::string(kNuls, sizeof kNuls - 1)},
    {"Ctrl-Z and control characters", "[Optionen]\r\n\x1a"
                                      "Auftauen=1\x1a\r\n\vVonLayer\f=\f1\r\n"},
    {"a no-break space", "[Optionen]\r\n\xA0"
                         "Auftauen=1\xA0\r\n"},
    {"Unix, old Mac and mixed line ends", "[Befehle]\nA=Text\rB=Text\r\n\n\rC=Text"},
    {"long values",
     "[SchraffurLayer]\r\nLayername=" + kLong + "\r\nLayerfarbe=\"" + kLong + "\"\r\n"},
    {"code page umlauts", "[SchraffurLayer]\r\nLayername=Fl\xE4"
                          "che \xDC\r\n[Befehle]\r\nSTRA\xDF"
                          "E=Text\r\n"},
    {"code page bytes without a character", "[SchraffurLayer]\r\nLayername=A\x81\x8D\x8F\x90\x9D"
                                            "\r\n"},
    {"UTF-8 without a mark", kFullUtf8},
    {"UTF-8 without a mark, the code page in another section",
     "[Befehle]\r\nA=Bema\xC3\x9Fung\r\n[Optionen]\r\nX=\xFC\r\n"},
    {"UTF-8 with a mark", "\xEF\xBB\xBF" + kFullUtf8},
    {"UTF-8 with a mark and a code page byte", "\xEF\xBB\xBF[SchraffurLayer]\r\nLayername=Hilfsl"
                                               "\xFCnien\r\n"},
    {"UTF-8 with a mark and nothing else", "\xEF\xBB\xBF"},
    {"UTF-16, low byte first", Utf16(kFullUtf8, false)},
    {"UTF-16, high byte first", Utf16(kFullUtf8, true)},
    {"UTF-16 of plain letters", Utf16("[Befehle]\r\nA=Text\r\n", false)},
    {"UTF-16, a mark alone", "\xFF\xFE"},
    {"UTF-16 of an odd length", Utf16("[Befehle]\r\nA=Text\r\n", false) + "X"},
    {"empty file", ""},
    {"no line end at the end", "[Optionen]\r\nAuftauen=1"},
};

// "Hilfslinien" is a section that kFull alone holds, as the target of its mappings. "Fehlt" is in
// no case, so each file is also asked for a section it does not have.
const char* const kSections[] = {
    kHatchSection,     kDimensionSection, kTextSection,  kCommandMapSection,
    kObjectMapSection, kOptionsSection,   "Hilfslinien", "Fehlt"};

// Most files lack most of these keys, so the answer for a missing key is compared as well as the
// values. "Layername" also meets the case where the key stands twice in different spellings.
const char* const kKeys[] = {"Layername", "Layerfarbe", "Linientyp", "Auftauen",
                             "VonLayer",  "A",          "LINE"};

// For each file both reads are compared over 8 sections, each by its entries and by 7 keys, which
// makes 64 comparisons a case. EXPECT lets the run go on, so one run lists every section and key
// that differs.
TEST(PresetFileSections, GiveEverySectionAsTheProfileReadOfThatSection) {
    // All cases share this one path, each overwriting the file of the case before.
    const std::string path = dorq_test::FreshFolder("file_sections") + "\\clayer.ini";
    for (const Case& c : kCases) {
        ASSERT_TRUE(dorq_test::WriteRawFile(path, c.content)) << c.what;
        // The profile functions may answer from the file they read before when its
        // time did not change, as within one clock step of a busy machine.
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
        // Built after the write, since the file's state is taken here; the sections asked for
        // below come from this one read, while ReadPresetSection goes back to the file for each
        // name.
        const PresetFileSections file(path);
        for (const char* name : kSections) {
            const PresetSection expected = ReadPresetSection(path, name);
            const PresetSection section = file.Section(name);
            EXPECT_EQ(expected.Entries(), section.Entries()) << c.what << ", [" << name << "]";
            for (const char* key : kKeys) {
                EXPECT_EQ(expected.Value(key), section.Value(key))
                    << c.what << ", [" << name << "] " << key;
            }
        }
    }
}

// Neither path can be read as a file: the first names nothing in an existing folder, the second is
// the folder itself. Both must come out as empty sections, not as an error the caller has to
// handle.
TEST(PresetFileSections, AMissingFileAndAFolderGiveNoSections) {
    const std::string folder = dorq_test::FreshFolder("file_sections_missing");
    for (const std::string& path : {folder + "\\clayer.ini", folder}) {
        const PresetFileSections file(path);
        for (const char* name : kSections) {
            EXPECT_TRUE(file.Section(name).Entries().empty()) << path << ", [" << name << "]";
        }
    }
}

// The sections are those of the moment of the read: a later change of the file is
// not seen, so one check works with one state of the file throughout.
TEST(PresetFileSections, KeepTheFileAsItWasRead) {
    const std::string path = dorq_test::FreshFolder("file_sections_kept") + "\\clayer.ini";
    ASSERT_TRUE(dorq_test::WriteRawFile(path, "[Optionen]\r\nAuftauen=1\r\n"));
    const PresetFileSections file(path);
    ASSERT_TRUE(dorq_test::WriteRawFile(path, "[Optionen]\r\nAuftauen=0\r\n"));
    // The old value, although the file on disk has said 0 since the second write.
    EXPECT_EQ("1", file.Section(kOptionsSection).Value("Auftauen"));
    // The counter-check: a fresh read gives 0, so the 1 above comes from the kept state and not
    // from a second write that never reached the file.
    EXPECT_EQ("0", ReadPresetSection(path, kOptionsSection).Value("Auftauen"));
}

} // namespace
