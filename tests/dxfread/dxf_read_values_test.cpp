// The kinds of value group codes hold, the file's texts in the host's code page,
// and the document's views over a small file of known structure.
#include "dxfread/dxf_group_codes.h"
#include "dxfread/dxf_read_file.h"
#include "dxfread/dxf_text_decoding.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ios>
#include <string>

namespace {
TEST(DxfValues, FitTheirGroupCodes) {
    // Each pair of cases marks an edge. A 16-bit group takes -32768 as well as 65535, so signed
    // and unsigned writers both pass, but not 65536. A real must be finite and use a point: 1e300
    // fits, 1e999 overflows. Binary data needs whole pairs of hex digits, so 0A1 fails. Group 105
    // takes only hex digits, while group 5 takes any text at this stage.
    const struct {
        int code;
        const char* value;
        bool fits;
    } cases[] = {
        {1, "", true},
        {1, " Text mit Leerzeichen ", true},
        {10, "1.5", true},
        {10, "  -0.25e-3 ", true},
        {10, "1e300", true},
        {10, "1e999", false},
        {10, ".5", true},
        {10, "5.", true},
        {10, "", false},
        {10, "1,5", false},
        {10, "nan", false},
        {10, "1e", false},
        {62, "     7", true},
        {62, "-32768", true},
        {62, "65535", true},
        {62, "65536", false},
        {62, "1.0", false},
        {70, "", false},
        {90, "2147483647", true},
        {90, "-2147483648", true},
        {90, "4294967296", false},
        {160, "9223372036854775807", true},
        {160, "99999999999999999999", false},
        {290, "1", true},
        {290, "2", false},
        {330, "1F", true},
        {330, "0", true},
        // A reference holds any text; whoever follows it takes only a handle.
        {330, "1G", true},
        {330, "12345678901234567", true},
        {340, "Standard", true},
        {341, "", true},
        {390, "Normal", true},
        {480, "x", true},
        {1005, "", true},
        {105, "ABC", true},
        {105, "Standard", false},
        {310, "0A1B", true},
        {310, "0A1", false},
        {1071, "70000", true},
        {1070, "70000", false},
        {1040, "2.5", true},
        {1000, "Gr\xfcn", true},
        {999, "Kommentar", true},
        {5, "beliebig", true},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(item.fits, dxfValueFits(dxfValueType(item.code), item.value, strlen(item.value)))
            << "group " << item.code << " \"" << item.value << "\"";
    }
}

// Blanks around the number are accepted, blanks within it are not; signs, hex notation and the
// zero-padded 00010 are refused.
TEST(DxfValues, GroupCodesAreNumbersUpTo1071) {
    const struct {
        const char* line;
        bool valid;
        int code;
    } cases[] = {
        {"  0", true, 0},   {"999", true, 999},  {"1071", true, 1071}, {" 10 ", true, 10},
        {"1072", false, 0}, {"-1", false, 0},    {"", false, 0},       {"1 0", false, 0},
        {"0x10", false, 0}, {"00010", false, 0},
    };
    for (const auto& item : cases) {
        int code = -1;
        EXPECT_EQ(item.valid, parseDxfGroupCode(item.line, strlen(item.line), code))
            << "\"" << item.line << "\"";
        // The code is compared only for accepted lines; the test sets no rule for what a refused
        // line leaves in it.
        if (item.valid) {
            EXPECT_EQ(item.code, code) << "\"" << item.line << "\"";
        }
    }
}

// A real value is the double strtod gives for it, to the last bit: the drawing's
// points, a SAVE and ENTLIST depend on it.
void expectSameAsStrtod(const std::string& value) {
    const double expected = strtod(value.c_str(), nullptr);
    const double read = parseDxfReal(value.c_str(), value.size());
    // Compared as bytes, because == would take -0.0 and 0.0 for equal. The message prints hexfloat
    // so that a difference in the last bit shows.
    EXPECT_EQ(0, memcmp(&expected, &read, sizeof read))
        << "\"" << value << "\": " << std::hexfloat << read << " instead of " << expected;
}

TEST(DxfValues, RealsAreReadAsStrtodReadsThem) {
    // Among these, 9007199254740993 is 2^53 + 1 and lies halfway between two doubles, as does the
    // last value, 1 + 2^-53; both must round to the even neighbour. 1.7976931348623157e308 is the
    // largest double, 2.2250738585072011e-308 lies just below the smallest normal one, and
    // 4.9406564584124654e-324 is the smallest above zero. 2e-324 is less than half of that, so it
    // becomes 0, as 1e-400 does.
    const char* cases[] = {
        "0",
        "-0",
        "-0.0",
        "1.5",
        "  -0.25e-3 ",
        "+12.5",
        "\t7\t",
        ".5",
        "5.",
        "1e300",
        "1E-5",
        "0.1",
        "0.3",
        "2.675",
        "9007199254740993",
        "1.7976931348623157e308",
        "2.2250738585072011e-308",
        "4.9406564584124654e-324",
        "2e-324",
        "1e-400",
        "123456789012345678901234567890.123456789",
        "0.000000000000000000000000000001",
        "1.00000000000000011102230246251565404236316680908203125",
    };
    for (const char* value : cases) {
        expectSameAsStrtod(value);
    }
    // More digits than a double holds, as some writers give them.
    expectSameAsStrtod("1." + std::string(300, '3'));
    // 309 nines are nearly 1e309, beyond the largest double, so strtod gives infinity and the
    // reader has to give the same.
    expectSameAsStrtod(std::string(309, '9'));
}

TEST(DxfValues, CoordinatesAsWritersWriteThemAreReadAsStrtodReadsThem) {
    // Fixed seeds: the forms of ezdxf (%.17g and shorter), of the host's SAVE and of
    // aligned writers, over the sizes of a drawing in millimetres.
    unsigned state = 17;
    auto next = [&state]() {
        // The unsigned product wraps by definition, which the generator relies on. The low 8 bits
        // are dropped because they repeat after short periods; 24 bits remain, 0 to 16777215.
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFFFF;
    };
    const char* forms[] = {"%.17g", "%.15g", "%.6f", "%.1f", "%g", "%16.10f", "%.3e"};
    char text[64];
    for (int i = 0; i < 20000; ++i) {
        // Subtracting 2^23 gives values of both signs, and the varying divisor spreads their size.
        // The magnitude stays below 1.5e14, so even %16.10f needs at most 27 characters of text.
        const double value =
            (double(next()) - 8388608.0) * double(next()) / double(1 + next() % 100000);
        // The 7 is the number of entries in forms; change both together, or a form is left out or
        // read past the end.
        snprintf(text, sizeof text, forms[i % 7], value);
        expectSameAsStrtod(text);
    }
}

// One division is exact enough within these limits because both operands are exact doubles: an
// integer of 15 digits is below 2^53, and 10^22 is the largest power of ten a double holds
// exactly. The single division then rounds correctly, just as strtod does. Past either limit an
// operand may already be rounded, and a second rounding could change the last bit.
TEST(DxfValues, PlainDecimalsAtTheEdgesOfTheQuickReadingAreReadAsStrtodReadsThem) {
    // A decimal of up to 15 significant digits and 22 places is read by one division;
    // one digit or place more takes the full reading. Both sides of each edge, with
    // the zeros that do not count as significant.
    const char* cases[] = {
        "123456789012345",
        "1234567890123456",
        "999999999999999",
        "9999999999999999",
        "0.123456789012345",
        "0.1234567890123456",
        "-0.000000000000000000001",
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "0.0000000000000000000000123",
        "1.0000000000000000000001",
        "12345678.9012345",
        "8.6044356778545623",
        "-000000000000000000000000000042.5",
        "42.500000000000000000000000000",
        "0.29999999999999998889776975",
        "5e-324",
        "-.5",
        "7.",
    };
    for (const char* value : cases) {
        expectSameAsStrtod(value);
    }
    // Random decimals of 1 to 15 digits and 0 to 22 places.
    unsigned state = 23;
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return (state >> 8) & 0xFFFFFF;
    };
    for (int i = 0; i < 20000; ++i) {
        // The first digit is never 0, so the count of digits is also the count of significant
        // ones.
        std::string digits = std::to_string(1 + next() % 9);
        const int count = 1 + int(next() % 15);
        while (int(digits.size()) < count) {
            digits += char('0' + next() % 10);
        }
        const int places = int(next() % 23);
        // Places the point by the number of decimals. Digits 425 with 5 places give 0.00425, with
        // 3 places 0.425, with 1 place 42.5, and with 0 places "425.", which ends in its point.
        // The first branch also takes equal lengths, so the second always has a digit before the
        // point.
        std::string value = places >= int(digits.size())
                                ? "0." + std::string(places - digits.size(), '0') + digits
                                : digits.substr(0, digits.size() - places) + "." +
                                      digits.substr(digits.size() - places);
        // Every second value is negative, so the sign runs through the same range of digits and
        // places.
        expectSameAsStrtod(i % 2 ? "-" + value : value);
    }
}

TEST(DxfTexts, InTheHostCodePage) {
    // From AC1021 on the bytes are UTF-8 whatever code page is named; before that the named code
    // page applies, in any letter case. A character the host's page has becomes its one byte
    // there, as the euro sign becomes \x80; another is written as \U+ with its hex number, five
    // digits for U+1F600. Escapes already in the text stay. Without a known code page an older
    // file's bytes pass unchanged.
    const struct {
        const char* release;
        const char* codePage;
        const char* raw;
        const char* host;
    } cases[] = {
        {"AC1032", "ANSI_1252", "Gr\xc3\xbcn", "Gr\xfcn"},
        {"AC1021", "", "\xce\xb1-Wert", "\\U+03B1-Wert"},
        {"AC1027", "ANSI_1251", "\xe2\x82\xac 5", "\x80 5"},
        {"AC1032", "", "\\U+03B1 und \\M+1A2B3 bleiben", "\\U+03B1 und \\M+1A2B3 bleiben"},
        {"AC1032", "", "\xf0\x9f\x98\x80", "\\U+1F600"},
        {"AC1015", "ANSI_1252", "Gr\xfcn \x80", "Gr\xfcn \x80"},
        {"AC1015", "ANSI_1251", "\xc4\xe0", "\\U+0414\\U+0430"},
        {"AC1018", "ansi_1253", "\xe1\xe2", "\\U+03B1\\U+03B2"},
        {"AC1009", "ANSI_1250", "\x8a\xe8", "\x8a\\U+010D"},
        {"AC1015", "ANSI_932", "\x82\xa0", "\\U+3042"},
        {"AC1015", "", "\xe4", "\xe4"},
        {"AC1015", "ANSI_99999", "\xe4", "\xe4"},
        {"", "", "\xfc", "\xfc"},
    };
    for (const auto& item : cases) {
        // A new decoder for each case, so that no choice carries over; chooseFor has to run before
        // toHost.
        DxfTextDecoder decoder;
        decoder.chooseFor(item.release, item.codePage);
        EXPECT_EQ(item.host, decoder.toHost(item.raw, strlen(item.raw)))
            << item.release << " " << item.codePage << " \"" << item.raw << "\"";
    }
}

// Lines: a header, a layer table, a block with an entity, entities with reactors,
// extended data and a VERTEX, objects, and a section the host does not know.
const char kSmallDrawing[] =
    "999\nvon Hand\n"
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n"
    "  9\n$EXTMIN\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  9\n$CLAYER\n  8\nGr\xfcn\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n2\n"
    "  0\nLAYER\n  5\n10\n330\n2\n  2\n0\n 62\n7\n  6\nContinuous\n"
    "  0\nLAYER\n  5\n11\n330\n2\n  2\nGr\xfcn\n 62\n-3\n  6\nDASHED\n  0\nENDTAB\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  5\n20\n  8\n0\n  2\nT\xfcr\n  0\nLINE\n  5\n21\n"
    "  8\n0\n  0\nENDBLK\n  5\n22\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nLINE\n  5\n30\n102\n{ACAD_REACTORS\n330\n99\n102\n}\n330\n1F\n  8\nGr\xfcn\n"
    "1001\nDORQ\n1000\nx\n  8\nnicht der Layer\n"
    "  0\nPOLYLINE\n  5\n31\n330\n1F\n  8\n0\n 67\n1\n  0\nVERTEX\n  5\n32\n  8\n0\n  0\nSEQEND\n  "
    "5\n33\n"
    "  0\nENDSEC\n"
    "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nUNBEKANNT\n  0\nIRGENDWAS\n 90\n5\n  0\nENDSEC\n"
    "  0\nEOF\n";

TEST(DxfDocument, ViewsOverEveryGroup) {
    const std::string path = dorq_test::CurrentFolder() + "\\klein.dxf";
    ASSERT_TRUE(dorq_test::WriteRawFile(path, kSmallDrawing));
    std::string failure;
    std::unique_ptr<DxfReadDocument> document = readDxfFile(path, failure);
    ASSERT_TRUE(document) << failure;
    const DxfReadDocument& doc = *document;
    const DxfGroupStore& groups = doc.groups();
    // A comment before the first SECTION counts as a group like the others, so it has index 0 and
    // belongs to no section.
    EXPECT_EQ(999, groups[0].code);
    EXPECT_STREQ("von Hand", groups[0].text);

    ASSERT_EQ(6u, doc.sections().size());
    const char* names[] = {"HEADER", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS", "UNBEKANNT"};
    for (size_t at = 0; at < 6; ++at) {
        // A section's first group is its 0 SECTION, so the name is the group after it.
        EXPECT_STREQ(names[at], groups[doc.sections()[at].firstGroup + 1].text) << at;
        // The addresses are compared: section() returns the element of sections() itself, not a
        // copy.
        EXPECT_EQ(&doc.sections()[at], doc.section(names[at])) << names[at];
    }
    EXPECT_EQ(4u, doc.headerVariables().size());
    EXPECT_EQ("AC1015", doc.headerText("$ACADVER"));
    EXPECT_EQ("Gr\xfcn", doc.headerText("$CLAYER"));
    const DxfHeaderVariable* extents = doc.headerVariable("$EXTMIN");
    ASSERT_TRUE(extents);
    // The variable's own group 9 counts too: 9, 10, 20 and 30 make four.
    EXPECT_EQ(4u, extents->groupCount);
    EXPECT_FALSE(doc.headerVariable("$HANDSEED"));
    EXPECT_EQ(1252u, doc.decoder().codePage());

    ASSERT_EQ(1u, doc.tables().size());
    // Asked for in lower case although the file has LAYER: table names are found without regard to
    // case.
    const DxfTable* layers = doc.table("layer");
    ASSERT_TRUE(layers);
    // The records are only the two layers; the table's head and its ENDTAB are reached through
    // tableObject and endObject.
    ASSERT_EQ(2u, layers->recordCount);
    const DxfObject& green = doc.objects()[layers->firstRecord + 1];
    EXPECT_EQ("Gr\xfcn", doc.name(green));
    EXPECT_EQ(0x11u, doc.handle(green));
    EXPECT_EQ(2u, doc.owner(green));
    EXPECT_STREQ("-3", groups[doc.findGroup(green, 62)].text);
    EXPECT_STREQ("ENDTAB", doc.type(doc.objects()[layers->endObject]));

    ASSERT_EQ(1u, doc.blocks().size());
    const DxfBlock& block = doc.blocks()[0];
    EXPECT_EQ("T\xfcr", doc.name(doc.objects()[block.blockObject]));
    // The LINE alone counts; BLOCK and ENDBLK are objects too, but are held as blockObject and
    // endObject.
    ASSERT_EQ(1u, block.entityCount);
    EXPECT_EQ(0x21u, doc.handle(doc.objects()[block.firstEntity]));
    EXPECT_STREQ("ENDBLK", doc.type(doc.objects()[block.endObject]));

    DxfObjectRange entities = doc.entities();
    // VERTEX and SEQEND are objects of their own here, so LINE and POLYLINE with its parts make
    // four.
    ASSERT_EQ(4u, entities.count);
    const DxfObject& line = doc.objects()[entities.first];
    EXPECT_STREQ("LINE", doc.type(line));
    EXPECT_EQ(0x30u, doc.handle(line));
    // The LINE has two groups 330: 99 between the braces of its reactors, then 1F. Taking the
    // first 330 would give 99, so the owner has to be looked for outside the braces.
    EXPECT_EQ(0x1Fu, doc.owner(line)) << "the owner is not a reactor";
    EXPECT_EQ("Gr\xfcn", doc.layer(line)) << "the layer is not extended data";
    // Groups 0, 5, 102, 330, 102, 330 and 8 come first, then the extended data 1001, 1000 and 8.
    // That puts 1001 at offset 7, and the second group 8 behind it must not count as the layer.
    EXPECT_EQ(10u, line.groupCount);
    EXPECT_EQ(1001, groups[line.firstGroup + 7].code);
    const char* types[] = {"LINE", "POLYLINE", "VERTEX", "SEQEND"};
    for (uint32_t at = 0; at < 4; ++at) {
        const DxfObject& entity = doc.objects()[entities.first + at];
        EXPECT_STREQ(types[at], doc.type(entity)) << at;
        // The parts of a polyline, VERTEX and SEQEND, point back to what precedes them; LINE and
        // POLYLINE stand for themselves.
        EXPECT_EQ(at >= 2, doc.isPartOfPrevious(entity)) << types[at];
        // Only the POLYLINE carries 67 with 1. Its VERTEX and SEQEND report false, so a caller
        // that wants the space of a part has to ask the entity it belongs to.
        EXPECT_EQ(at == 1, doc.inPaperSpace(entity)) << types[at];
    }
    const DxfSection* unknown = doc.section("UNBEKANNT");
    ASSERT_TRUE(unknown);
    ASSERT_EQ(1u, unknown->objectCount);
    EXPECT_STREQ("IRGENDWAS", doc.type(doc.objects()[unknown->firstObject]));
    // The closing EOF is kept as the last group, outside every section.
    EXPECT_STREQ("EOF", groups[groups.size() - 1].text);
}
} // namespace
