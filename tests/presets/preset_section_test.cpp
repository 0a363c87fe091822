// A section read in one go gives each value exactly as the profile read of that
// one value does: the system's own GetPrivateProfileStringA is the oracle.
#include <gtest/gtest.h>

#include "presets/preset_file.h"
#include "presets/preset_section.h"
#include "tests/support/test_files.h"

namespace {

// Each case is a whole preset file, byte for byte, with a label for failure messages. The first
// test writes one content after another to the same path, reads the section once, and compares
// each key with a single-value read of that file. No case states an expected value, so a new one
// needs only its label and content.
struct Case {
    const char* what;
    std::string content;
};

// These are defined ahead of the table because its entries are built from them when the program
// starts.
const std::string kLong(600, 'L');
// In quotes this makes 513 characters, and the 510 below makes 512, so the two cases lie on either
// side of 512 with the quotes counted.
const std::string k511(511, 'M');
const std::string k510(510, 'N');

// Some literals are split after a hex escape because the escape takes in every hex digit that
// follows: unsplit, the c of "che" would join \xE4, and the A would join \x1a.
const Case kCases[] = {
    {"complete", dorq_test::kComplete},
    {"keys in other cases", "[SchraffurLayer]\r\nLAYERNAME=A\r\nlayerfarbe=4\r\n"},
    {"section in another case", "[schraffurlayer]\r\nLayername=A\r\nLayerfarbe=4\r\n"},
    {"blanks around keys and values",
     "[SchraffurLayer]\r\n  Layername  =  A B  \r\n\tLayerfarbe\t=\t4\t\r\n"},
    {"a key twice", "[SchraffurLayer]\r\nLayername=Erst\r\nLayername=Zweit\r\nLayerfarbe=1\r\n"},
    {"the section twice", "[SchraffurLayer]\r\nLayername=Erst\r\n[SchraffurLayer]\r\nLayername="
                          "Zweit\r\nLayerfarbe=6\r\n"},
    {"double quotes", "[SchraffurLayer]\r\nLayername=\"A B\"\r\nLayerfarbe=\"4\"\r\n"},
    {"single quotes", "[SchraffurLayer]\r\nLayername='A B'\r\n"},
    {"unmatched quotes", "[SchraffurLayer]\r\nLayername=\"A B\r\nLayerfarbe=4\"\r\n"},
    {"mixed quotes", "[SchraffurLayer]\r\nLayername=\"A'\r\n"},
    {"a lone quote", "[SchraffurLayer]\r\nLayername=\"\r\n"},
    {"two quotes", "[SchraffurLayer]\r\nLayername=\"\"\r\n"},
    {"quotes inside", "[SchraffurLayer]\r\nLayername=A\"B\"C\r\n"},
    {"an equals sign in the value", "[SchraffurLayer]\r\nLayername=A=B\r\n"},
    {"empty values", "[SchraffurLayer]\r\nLayername=\r\nLayerfarbe=\r\n"},
    {"a key without equals sign", "[SchraffurLayer]\r\nLayername\r\nLayerfarbe=2\r\n"},
    {"comment lines", "[SchraffurLayer]\r\n;Layername=Kommentar\r\nLayername=A\r\n; x\r\n"},
    {"an inline comment stays", "[SchraffurLayer]\r\nLayername=A ; Kommentar\r\n"},
    {"600 characters", "[SchraffurLayer]\r\nLayername=" + kLong + "\r\n"},
    {"511 characters quoted", "[SchraffurLayer]\r\nLayername=\"" + k511 + "\"\r\n"},
    {"510 characters quoted", "[SchraffurLayer]\r\nLayername=\"" + k510 + "\"\r\n"},
    {"600 characters quoted", "[SchraffurLayer]\r\nLayername=\"" + kLong + "\"\r\n"},
    {"umlauts", "[SchraffurLayer]\r\nLayername=Fl\xE4"
                "che \xDC\r\n"},
    {"Unix line ends", "[SchraffurLayer]\nLayername=A\nLayerfarbe=3\n"},
    {"no line end at the end", "[SchraffurLayer]\r\nLayername=A"},
    {"missing section", "[TextLayer]\r\nLayername=T\r\n"},
    {"empty file", ""},
    {"blank lines", "\r\n\r\n[SchraffurLayer]\r\n\r\nLayername=A\r\n\r\n"},
    {"a soft hyphen in a key", "[SchraffurLayer]\r\nLayer\xADname=Weich\r\nLayername=A\r\n"},
    {"UTF-8 without a mark", "[SchraffurLayer]\r\nLayername=Bema\xC3\x9Fung\r\n"},
    {"UTF-8 with a mark", "\xEF\xBB\xBF[SchraffurLayer]\r\nLayername=Bema\xC3\x9Fung\r\n"},
    {"a mark and a code page byte", "\xEF\xBB\xBF[SchraffurLayer]\r\nLayername=Hilfsl\xFCnien\r\n"},
    {"Ctrl-Z around a value", "[SchraffurLayer]\r\nLayername=\x1a"
                              "A\x1a\r\nLayerfarbe=\x1a\r\n"},
};

// "layername" asks for a key in another case than most contents spell it, and "Linientyp" occurs
// in none of the contents written out above, so a missing key is compared too.
const char* const kKeys[] = {"Layername", "Layerfarbe", "Linientyp", "layername"};

TEST(PresetSection, GivesEveryValueAsTheProfileReadOfThatValue) {
    const std::string path = dorq_test::FreshFolder("section") + "\\clayer.ini";
    for (const Case& c : kCases) {
        // Stops the test on failure, since the file would otherwise not hold this case's content
        // and the comparisons would carry the wrong label.
        ASSERT_TRUE(dorq_test::WriteRawFile(path, c.content)) << c.what;
        const PresetSection section = ReadPresetSection(path, "SchraffurLayer");
        for (const char* key : kKeys) {
            EXPECT_EQ(ReadPresetValue(path, "SchraffurLayer", key), section.Value(key))
                << c.what << ", key " << key;
        }
    }
}

// The fresh folder holds no clayer.ini, and the second read is given the folder itself as its
// path; both must come back with no entries.
TEST(PresetSection, NoFileAndAFolderReadAsEmpty) {
    const std::string folder = dorq_test::FreshFolder("section_missing");
    EXPECT_TRUE(ReadPresetSection(folder + "\\clayer.ini", "SchraffurLayer").Entries().empty());
    EXPECT_TRUE(ReadPresetSection(folder, "SchraffurLayer").Entries().empty());
}

TEST(PresetSection, ALargeSectionIsReadWhole) {
    const std::string path = dorq_test::FreshFolder("section_large") + "\\clayer.ini";
    std::string content = "[Befehle]\r\n";
    // 3000 lines of 19 to 22 bytes bring the file to about 64,900 bytes.
    for (int i = 0; i < 3000; ++i) {
        content += "BEFEHL" + std::to_string(i) + "=TextLayer\r\n";
    }
    // The last line has a value no other line has, so a section cut short or a mixed-up entry
    // shows.
    content += "LETZTER=SchraffurLayer\r\n";
    ASSERT_TRUE(dorq_test::WriteRawFile(path, content));
    const PresetSection section = ReadPresetSection(path, "Befehle");
    // 3000 numbered keys and LETZTER.
    ASSERT_EQ(3001u, section.Entries().size());
    EXPECT_EQ("SchraffurLayer", section.Value("LETZTER"));
}

} // namespace
