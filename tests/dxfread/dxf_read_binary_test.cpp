// Binary DXF: ezdxf's drawings of each release read as binary give the groups the
// same drawing gives as text (make_read_files.py writes both), values of each kind
// come out as text, and binary files cut short or damaged, made here byte by byte,
// are refused with the reader's line at the byte where it stopped, however they
// were broken.
#include "dxfread/dxf_group_codes.h"
#include "dxfread/dxf_read_file.h"
#include "tests/dxfread/same_value.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <random>
#include <stdio.h>
#include <string>
#include <string.h>
#include <vector>
#include <windows.h>

namespace {
// A binary file written group by group: codes of two bytes, or of one (release 12).
class BinaryFile {
public:
    // The 21 characters and the NUL make a sentinel of 22 bytes, the start of every offset
    // computed further down. The length is given because the NUL is added by itself on the next
    // line.
    explicit BinaryFile(bool shortCodes = false) : m_shortCodes(shortCodes) {
        m_bytes.assign("AutoCAD Binary DXF\r\n\x1a", 21);
        m_bytes += '\0';
    }
    // Writes the group code in the form chosen at construction. In two bytes 1070 becomes 2E 04,
    // low byte first; in the short form it becomes FF 2E 04, while 62 is the single byte 3E.
    // Returning the object lets the groups of a file be chained in file order.
    BinaryFile& code(int code) {
        if (!m_shortCodes) {
            bytes(unsigned(code), 2);
        } else if (code < 255) {
            // Code 255 itself must not come here: its single byte would be the same as the mark
            // that announces a code of two bytes.
            m_bytes += char(code);
        } else {
            m_bytes += '\xff';
            bytes(unsigned(code), 2);
        }
        return *this;
    }
    // The value ends at the first NUL in the file, so it must not hold one itself; a group takes
    // the code, the characters and one byte more.
    BinaryFile& text(int group, const std::string& value) {
        code(group);
        m_bytes += value;
        m_bytes += '\0';
        return *this;
    }
    BinaryFile& real(int group, double value) {
        code(group);
        unsigned long long bits = 0;
        // The bit pattern is copied and not converted, so NaN, infinity and negative zero reach
        // the file unchanged.
        memcpy(&bits, &value, sizeof bits);
        bytes(bits, 8);
        return *this;
    }
    // Only the low bytes of the value are written, in two's complement: -3 in two bytes is FD FF.
    // The size has to be the one the reader takes for this group code, or all groups after it are
    // read from the wrong place.
    BinaryFile& integer(int group, long long value, size_t size) {
        code(group);
        bytes((unsigned long long)value, size);
        return *this;
    }
    BinaryFile& data(int group, const std::string& chunk) {
        code(group);
        // The length has one byte, so a chunk may hold at most 255 bytes. An empty chunk is the
        // length 0 and nothing after it.
        m_bytes += char(chunk.size());
        m_bytes += chunk;
        return *this;
    }
    // A section ENTITIES with a LINE, and the file's end.
    BinaryFile& lineDrawing() {
        // The kAt constants below count the bytes of exactly these groups in this order; a group
        // added or a text changed here moves them all. With two-byte codes the whole drawing is 94
        // bytes long.
        text(0, "SECTION").text(2, "ENTITIES").text(0, "LINE").text(5, "1F").text(8, "0");
        return real(10, 1.0).real(20, 2.0).text(0, "ENDSEC").text(0, "EOF");
    }
    size_t size() const { return m_bytes.size(); }
    const std::string& bytes() const { return m_bytes; }

private:
    // Writes the lowest byte first, whatever the byte order of the machine running the test. This
    // private overload takes a number and a count; the public one without arguments returns the
    // finished file.
    void bytes(unsigned long long value, size_t count) {
        for (size_t at = 0; at < count; ++at) {
            m_bytes += char((value >> (8 * at)) & 0xFF);
        }
    }
    // Set once for the whole file, since one file has only one form of codes. The kAt offsets hold
    // for two-byte codes only.
    bool m_shortCodes;
    std::string m_bytes;
};

// Builds the complete line the reader must give, so that tests can compare it whole, or pass an
// empty text and get the prefix. The literal is split after the escape because the following "ff"
// are hexadecimal digits and would be taken into it.
std::string failureLine(const std::string& path, const std::string& what) {
    return "Zeichnung \"" + path +
           "\" kann nicht ge\xf6"
           "ffnet werden: " +
           what;
}

// Writes each test's bytes to a file in a fresh folder and reads them from there, so the reader is
// tested through its path as a caller uses it.
class BinaryDxf : public ::testing::Test {
protected:
    void SetUp() override { m_folder = dorq_test::FreshFolder("binaer") + "\\"; }
    std::unique_ptr<DxfReadDocument> read(const std::string& name, const std::string& bytes,
                                          std::string& failure) {
        // Kept in the member because the failure line quotes the path: a test must call read()
        // before it builds the expected line from m_path.
        m_path = m_folder + name;
        EXPECT_TRUE(dorq_test::WriteRawFile(m_path, bytes)) << name;
        return readDxfFile(m_path, failure);
    }
    std::string m_folder;
    std::string m_path;
};

class SameDrawingAsText : public ::testing::TestWithParam<const char*> {};

TEST_P(SameDrawingAsText, GivesTheSameGroupsAndStructure) {
    // One stem names both files of a release: "r12" stands for r12.dxf and r12_binaer.dxf.
    const std::string stem = testFolder() + "files\\" + GetParam();
    std::string failure;
    std::unique_ptr<DxfReadDocument> text = readDxfFile(stem + ".dxf", failure);
    ASSERT_TRUE(text) << failure;
    std::unique_ptr<DxfReadDocument> binary = readDxfFile(stem + "_binaer.dxf", failure);
    ASSERT_TRUE(binary) << failure;
    EXPECT_FALSE(text->binary());
    EXPECT_TRUE(binary->binary());
    // An assertion that ends the test, since the loop below uses one index for both stores.
    ASSERT_EQ(text->groups().size(), binary->groups().size()) << GetParam();
    int differing = 0;
    // Stops after five differences: if one group is shifted, nearly all after it differ too and
    // would flood the output.
    for (uint32_t i = 0; i < text->groups().size() && differing < 5; ++i) {
        const DxfGroup& a = text->groups()[i];
        const DxfGroup& b = binary->groups()[i];
        if (!sameDxfValue(a, b)) {
            ++differing;
            ADD_FAILURE() << GetParam() << ": group " << i << " is " << b.code << " \"" << b.text
                          << "\" in binary, " << a.code << " \"" << a.text << "\" as text";
        }
    }
    // Equal groups alone do not show that both readings were divided alike into objects, sections
    // and entities, so these counts are compared as well.
    EXPECT_EQ(text->objects().size(), binary->objects().size()) << GetParam();
    EXPECT_EQ(text->sections().size(), binary->sections().size()) << GetParam();
    EXPECT_EQ(text->headerVariables().size(), binary->headerVariables().size()) << GetParam();
    EXPECT_EQ(text->entities().count, binary->entities().count) << GetParam();
    EXPECT_EQ(text->decoder().codePage(), binary->decoder().codePage()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Releases, SameDrawingAsText,
                         ::testing::Values("r12", "r2000", "r2013", "r2018"));

// Each kind of value as the text the reader keeps: doubles in the shortest form
// that gives them back, signed whole numbers, binary data in hexadecimal; in
// release 12's form codes above 254 come after a byte 255.
TEST_F(BinaryDxf, ValuesBecomeTheirText) {
    for (bool shortCodes : {false, true}) {
        BinaryFile file(shortCodes);
        file.text(0, "SECTION")
            .text(2, "ENTITIES")
            .text(0, "LINE")
            .text(5, "1F")
            .text(8, "Stra\xdf"
                     "e");
        // A carriage return alone is no line end, in text files either.
        file.text(1, "Wagen\rR\xfc"
                     "cklauf");
        file.real(10, 0.1).real(20, 1.0 / 3).real(30, -1e-300).real(11, 0.0).real(21, 1e21);
        // Negative numbers in two and four bytes show that the sign is extended: FF FF has to come
        // out as -1 and not as 65535.
        file.integer(62, -1, 2).integer(370, -3, 2).integer(90, -2, 4);
        // 2 to the power of 40 does not fit into four bytes, so it comes out right only if all
        // eight are read; group 290 has a single byte.
        file.integer(160, 1LL << 40, 8).integer(290, 1, 1);
        if (!shortCodes) {
            // The length 4 is given because the chunk holds a NUL, at which a plain literal would
            // end. The empty chunk must still give a group, with an empty text.
            file.data(310, std::string("\x01\xab\0\xff", 4)).data(311, "");
        }
        file.text(1001, "DORQ").text(1000, "Gr\xfcn").integer(1070, 7, 2).integer(1071, 70000, 4);
        file.real(1040, 2.5).data(1004, "\x12\x34");
        file.text(0, "ENDSEC").text(0, "EOF");
        std::string failure;
        std::unique_ptr<DxfReadDocument> document =
            read(shortCodes ? "werte_r12.dxf" : "werte.dxf", file.bytes(), failure);
        ASSERT_TRUE(document) << failure;
        std::vector<std::string> values;
        for (uint32_t i = 0; i < document->groups().size(); ++i) {
            // Code and text are joined so that a value under the wrong code also makes the lists
            // differ.
            values.push_back(std::to_string(document->groups()[i].code) + " " +
                             document->groups()[i].text);
        }
        std::vector<std::string> expected = {"0 SECTION",
                                             "2 ENTITIES",
                                             "0 LINE",
                                             "5 1F",
                                             "8 Stra\xdf"
                                             "e",
                                             "1 Wagen\rR\xfc"
                                             "cklauf",
                                             "10 0.1",
                                             "20 0.3333333333333333",
                                             "30 -1e-300",
                                             "11 0",
                                             "21 1e+21",
                                             "62 -1",
                                             "370 -3",
                                             "90 -2",
                                             "160 1099511627776",
                                             "290 1"};
        if (!shortCodes) {
            expected.insert(expected.end(), {"310 01AB00FF", "311 "});
        }
        expected.insert(expected.end(), {"1001 DORQ", "1000 Gr\xfcn", "1070 7", "1071 70000",
                                         "1040 2.5", "1004 1234", "0 ENDSEC", "0 EOF"});
        EXPECT_EQ(expected, values) << (shortCodes ? "release 12" : "release 13 and later");
        EXPECT_EQ(1u, document->entities().count);
    }
}

// Doubles of every kind (any bits but infinities and NaNs, decimals of up to
// eight places and the doubles just beside them, which a decimal of as many places
// nearly gives, whole numbers, very large and very small ones, negative zero) read
// as texts that give exactly the same doubles back.
TEST_F(BinaryDxf, EveryDoubleReadsBackExactly) {
    // A fixed seed gives the same doubles in every run, so an index named in a failure can be
    // looked up again.
    std::mt19937_64 random(2025);
    std::vector<double> values = {
        0.0, -0.0, 1e21,       -1e-300, 2147483647.0,          2147483648.5,
        0.1, 1e-7, 123456.789, 5e-324,  1.7976931348623157e308};
    while (values.size() < 20000) {
        const unsigned long long bits = random();
        double value = 0;
        switch (values.size() % 4) {
        case 0:
            memcpy(&value, &bits, sizeof value);
            break;
        case 1:
            value = double((long long)(bits % 2000000000) - 1000000000) /
                    std::pow(10.0, double(bits % 9));
            // The neighbours differ from the decimal in the last bit only. A conversion that
            // settles for the short decimal because it is nearly right would give the wrong double
            // for them.
            values.push_back(std::nextafter(value, 1e300));
            values.push_back(std::nextafter(value, -1e300));
            break;
        case 2:
            value = double((long long)(bits % 100000000) - 50000000);
            break;
        default:
            value = std::ldexp(double(bits >> 11), int(bits % 200) - 150);
            break;
        }
        // Infinities and NaNs are left out because the reader refuses them. The vector then keeps
        // its size and the loop draws new bits.
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    BinaryFile file;
    file.text(0, "SECTION").text(2, "ENTITIES").text(0, "LINE");
    for (double value : values) {
        file.real(40, value);
    }
    file.text(0, "ENDSEC").text(0, "EOF");
    std::string failure;
    std::unique_ptr<DxfReadDocument> document = read("zahlen.dxf", file.bytes(), failure);
    ASSERT_TRUE(document) << failure;
    // The five others are SECTION, ENTITIES and LINE before the values, ENDSEC and EOF after them;
    // hence the index i + 3 below.
    ASSERT_EQ(values.size() + 5, document->groups().size());
    for (size_t i = 0; i < values.size(); ++i) {
        const DxfGroup& group = document->groups()[uint32_t(i + 3)];
        const double read = parseDxfReal(group.text, group.size);
        // Compares the bits, since == would take 0.0 and -0.0 for equal.
        ASSERT_EQ(0, memcmp(&read, &values[i], sizeof read))
            << "value " << i << " " << std::hexfloat << values[i] << " became \"" << group.text
            << "\"";
    }
}

// One broken file: the name it is written under, its bytes, and the end of the failure line from
// "Byte" on.
struct BadBinary {
    const char* name;
    std::string bytes;
    std::string expected; // after "kann nicht geöffnet werden: "
};

// Drops the last bytes of the file; less must not be greater than its size.
std::string cut(const BinaryFile& file, size_t less) {
    return file.bytes().substr(0, file.size() - less);
}

// Where the groups of the LINE drawing start: after the sentinel, "SECTION", ...
const size_t kAtEntities = 22 + 2 + 8;
// Each constant is the offset of a group's code; the value starts two bytes later. ENTITIES is at
// 32, LINE at 43, the handle at 50, the layer at 55, X at 59 and Y at 69.
const size_t kAtLine = kAtEntities + 2 + 9;
const size_t kAtHandle = kAtLine + 2 + 5;
const size_t kAtLayer = kAtHandle + 2 + 3;
const size_t kAtX = kAtLayer + 2 + 2;
const size_t kAtY = kAtX + 2 + 8;

// Most cases copy upToX, which ends at kAtY, and add one bad group there. An error in the code is
// expected at kAtY, that is 69, an error in the value at kAtY + 2, that is 71.
std::vector<BadBinary> badFiles() {
    BinaryFile upToX;
    upToX.text(0, "SECTION").text(2, "ENTITIES").text(0, "LINE").text(5, "1F").text(8, "0");
    upToX.real(10, 1.0);
    BinaryFile unknownCode = upToX;
    unknownCode.real(5000, 2.0).text(0, "ENDSEC").text(0, "EOF");
    BinaryFile notANumber = upToX;
    notANumber.real(20, std::numeric_limits<double>::quiet_NaN()).text(0, "ENDSEC");
    BinaryFile infinite = upToX;
    infinite.real(20, std::numeric_limits<double>::infinity()).text(0, "ENDSEC");
    BinaryFile longText = upToX;
    longText.text(1, std::string(70000, 'x')).text(0, "ENDSEC").text(0, "EOF");
    BinaryFile lineBreak = upToX;
    lineBreak.text(1, "Zeile eins\nZeile zwei").text(0, "ENDSEC").text(0, "EOF");
    BinaryFile noName;
    noName.text(0, "SECTION").text(8, "ENTITIES").text(0, "ENDSEC").text(0, "EOF");
    BinaryFile polyline;
    polyline.text(0, "SECTION").text(2, "ENTITIES").text(0, "LWPOLYLINE").text(5, "2B");
    // Group 90 announces 1000 points and one follows. The failure is expected at the value of
    // group 90, byte 63, and not where the points run out.
    polyline.integer(90, 1000, 4).real(10, 0).real(20, 0).text(0, "ENDSEC").text(0, "EOF");
    BinaryFile r12(true);
    // Left without ENDSEC on purpose: the case below adds FF and one of the two code bytes that
    // must follow it, so the file ends inside a long code.
    r12.text(0, "SECTION").text(2, "ENTITIES").text(0, "LINE").text(8, "0").text(1001, "A");
    BinaryFile line;
    line.lineDrawing();
    // The layer's NUL gone: its text runs on into the code after it, 10, whose
    // first byte is a line feed.
    std::string noNul = line.bytes();
    // The code 10 is the bytes 0A 00, so the layer's text becomes "0" and a line feed, ended by
    // the code's second byte. The line feed gives the mistake away, and the failure names the
    // start of the layer's text, byte 57.
    noNul.erase(kAtX - 1, 1);
    const size_t atEnd = line.size();
    // Lines enough to fill many of the stretches read ahead: a NaN after them, and
    // one before them, where the reading ahead is stopped while it waits.
    BinaryFile manyLines;
    manyLines.text(0, "SECTION").text(2, "ENTITIES");
    for (int i = 0; i < 40000; ++i) {
        char handle[16];
        snprintf(handle, sizeof handle, "%X", 0x100 + i);
        manyLines.text(0, "LINE").text(5, handle).text(8, "0").real(10, i).real(20, i / 8.0);
    }
    BinaryFile lateNan = manyLines;
    lateNan.text(0, "LINE").text(8, "0").real(10, 1.0);
    // Taken before the NaN is added: the size is then the offset of its code, and 2 more that of
    // its value.
    const size_t atLateNan = lateNan.size() + 2;
    lateNan.real(20, std::numeric_limits<double>::quiet_NaN()).text(0, "ENDSEC").text(0, "EOF");
    // The first 22 bytes of the second file are dropped so that the sentinel stands only once. The
    // reader has to stop at the NaN, so what follows need not be a well-formed drawing.
    std::string earlyNan = notANumber.bytes() + manyLines.bytes().substr(22);
    // The cuts follow from the sizes: 3 bytes less leave five of X's eight, 1 less takes the NUL
    // after "EOF", and 6 less take the whole EOF group. A cut inside a value is reported at the
    // value's start; one inside a code counts as the file's end at that code.
    return {
        {"nan_nach_vielen_linien.dxf", lateNan.bytes(),
         "Byte " + std::to_string(atLateNan) +
             ": Zahl zu Gruppencode 20 erwartet, \"nan\" gefunden."},
        {"nan_vor_vielen_linien.dxf", earlyNan,
         "Byte " + std::to_string(kAtY + 2) +
             ": Zahl zu Gruppencode 20 erwartet, \"nan\" gefunden."},
        {"nur_kennung.dxf", line.bytes().substr(0, 22),
         "Byte 22: \"EOF\" erwartet, Dateiende gefunden."},
        {"mitten_in_zahl.dxf", cut(upToX, 3),
         "Byte " + std::to_string(kAtX + 2) +
             ": Wert zu Gruppencode 10 erwartet, Dateiende gefunden."},
        {"mitten_im_code.dxf", upToX.bytes() + "\x14",
         "Byte " + std::to_string(kAtY) + ": \"ENDSEC\" erwartet, Dateiende gefunden."},
        {"text_ohne_nullbyte.dxf", cut(line, 1),
         "Byte " + std::to_string(atEnd - 4) +
             ": Wert zu Gruppencode 0 erwartet, Dateiende gefunden."},
        {"ohne_eof.dxf", cut(line, 6),
         "Byte " + std::to_string(atEnd - 6) + ": \"EOF\" erwartet, Dateiende gefunden."},
        {"code_zu_gross.dxf", unknownCode.bytes(),
         "Byte " + std::to_string(kAtY) + ": Gruppencode erwartet, \"5000\" gefunden."},
        {"zahl_nan.dxf", notANumber.bytes(),
         "Byte " + std::to_string(kAtY + 2) +
             ": Zahl zu Gruppencode 20 erwartet, \"nan\" gefunden."},
        {"zahl_unendlich.dxf", infinite.bytes(),
         "Byte " + std::to_string(kAtY + 2) +
             ": Zahl zu Gruppencode 20 erwartet, \"inf\" gefunden."},
        {"text_zu_lang.dxf", longText.bytes(),
         "Byte " + std::to_string(kAtY + 2) +
             ": Text von h\xf6"
             "chstens 65536 Zeichen erwartet, einen l\xe4ngeren gefunden."},
        {"text_mit_zeilenumbruch.dxf", lineBreak.bytes(),
         "Byte " + std::to_string(kAtY + 2) +
             ": Text ohne Zeilenumbruch erwartet, einen mit Zeilenumbruch gefunden."},
        {"abschnitt_ohne_name.dxf", noName.bytes(),
         "Byte " + std::to_string(kAtEntities) +
             ": Gruppencode 2 (Name des Abschnitts) erwartet, Gruppencode 8 gefunden."},
        {"polylinie_punkte.dxf", polyline.bytes(),
         "Byte " + std::to_string(kAtLine + 2 + 11 + 2 + 3 + 2) +
             ": 1000 Gruppen 10 erwartet (Anzahl in Gruppencode 90), 1 gefunden."},
        {"r12_mitten_im_code.dxf", r12.bytes() + "\xff\xe8",
         "Byte " + std::to_string(r12.size()) + ": \"ENDSEC\" erwartet, Dateiende gefunden."},
        {"ohne_nullbyte_mittendrin.dxf", noNul,
         "Byte " + std::to_string(kAtLayer + 2) +
             ": Text ohne Zeilenumbruch erwartet, einen mit Zeilenumbruch gefunden."},
    };
}

TEST_F(BinaryDxf, CutOrDamagedFilesGiveTheirLineAtTheirByte) {
    for (const BadBinary& bad : badFiles()) {
        std::string failure;
        // An expectation that lets the loop go on, so one run shows all the cases that fail.
        EXPECT_FALSE(read(bad.name, bad.bytes, failure)) << bad.name << " was read";
        EXPECT_EQ(failureLine(m_path, bad.expected), failure) << bad.name;
    }
}

// The binary drawing of release 2000 cut at many places and with bytes flipped:
// each is read or refused in the reader's one line, quickly.
TEST(BinaryDxfMutants, AreReadOrRefusedInOneLine) {
    const std::string original = dorq_test::ReadRawFile(testFolder() + "files\\r2000_binaer.dxf");
    ASSERT_GT(original.size(), 10000u) << "no drawing from make_read_files.py";
    const std::string path = dorq_test::FreshFolder("binaer_mutanten") + "\\mutant.dxf";
    const std::string prefix = failureLine(path, "");
    std::mt19937 random(25);
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = original;
        std::string how;
        if (round % 2 == 0) {
            // The new size lies between 22 and one byte less than the original: the sentinel stays
            // whole, so the file is still taken as binary, and at least one byte is lost.
            bytes.resize(22 + random() % (original.size() - 22));
            how = "cut at byte " + std::to_string(bytes.size());
        } else {
            const size_t at = 22 + random() % (original.size() - 22);
            // The mask is 1 to 255 and never 0, so the byte is certain to change.
            bytes[at] = char(bytes[at] ^ char(1 + random() % 255));
            how = "byte " + std::to_string(at) + " flipped";
        }
        ASSERT_TRUE(dorq_test::WriteRawFile(path, bytes));
        const DWORD start = GetTickCount();
        std::string failure;
        std::unique_ptr<DxfReadDocument> document = readDxfFile(path, failure);
        // The unsigned difference stays right even if the tick count passes its largest value and
        // starts again at 0 during the reading.
        EXPECT_LT(GetTickCount() - start, 2000u) << how;
        if (document) {
            EXPECT_EQ("", failure) << how;
            continue;
        }
        ++refused;
        EXPECT_EQ(0u, failure.find(prefix)) << how << ": " << failure;
        // A binary file has to be refused with a byte and not with a line number. The search
        // includes the end of the prefix, so that "Zeilenumbruch" later in the message does not
        // count.
        EXPECT_EQ(std::string::npos, failure.find("werden: Zeile ")) << how << ": " << failure;
        EXPECT_EQ('.', failure.back()) << how << ": " << failure;
        EXPECT_EQ(std::string::npos, failure.find_first_of("\r\n")) << how << ": " << failure;
    }
    // Every cut before the EOF at least is refused.
    EXPECT_GE(refused, 140);
}
} // namespace
