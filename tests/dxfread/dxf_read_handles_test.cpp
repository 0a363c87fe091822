// Handles as careful readers mend them: an object with an empty handle, none, "0",
// or one an object before it has, is given a new one above $HANDSEED and every
// handle of the file, in file order; the first of a handle keeps it. Objects that
// carry no handle (a table's end, a table's head before release 2000, classes,
// those of sections the host does not know) get none. The groups stay as read; a
// handle of other characters is still refused (dxf_read_bad_files_test.cpp).
#include "dxfread/dxf_read_file.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>

namespace {
std::string section(const std::string& name, const std::string& body) {
    return "  0\nSECTION\n  2\n" + name + "\n" + body + "  0\nENDSEC\n";
}

std::string header(const char* release, const char* seed) {
    std::string variables = std::string("  9\n$ACADVER\n  1\n") + release + "\n";
    if (seed) {
        variables += std::string("  9\n$HANDSEED\n  5\n") + seed + "\n";
    }
    return section("HEADER", variables);
}

// An entity with its handle group as given ("-": none at all).
std::string line(const char* handle) {
    return std::string("  0\nLINE\n") +
           (strcmp(handle, "-") == 0 ? "" : "  5\n" + std::string(handle) + "\n") +
           "  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n";
}

struct HandleCase {
    const char* name;
    std::string bytes;
    // The handle of every object of the tables, blocks, entities and objects, in
    // file order, as the host takes it.
    std::vector<unsigned long long> handles;
    uint32_t given;
};

const std::string kTables2000 =
    section("TABLES", "  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n1\n  0\nLAYER\n  5\n\n  2\n0\n"
                      " 70\n0\n  0\nENDTAB\n  0\nTABLE\n  2\nDIMSTYLE\n105\nA\n 70\n1\n"
                      "  0\nDIMSTYLE\n  2\nStandard\n 70\n0\n  0\nENDTAB\n");

const HandleCase kCases[] = {
    {"eigene.dxf",
     header("AC1015", "30") + section("ENTITIES", line("10") + line("11")),
     {0x10, 0x11},
     0},
    {"leer.dxf",
     header("AC1015", "30") + section("ENTITIES", line("10") + line("") + line(" ")),
     {0x10, 0x30, 0x31},
     2},
    {"null.dxf",
     header("AC1015", "30") + section("ENTITIES", line("0") + line("10")),
     {0x30, 0x10},
     1},
    {"fehlend.dxf",
     header("AC1015", "30") + section("ENTITIES", line("-") + line("10")),
     {0x30, 0x10},
     1},
    // The first of a handle keeps it, wherever the later ones lie.
    {"doppelt.dxf",
     header("AC1015", "30") +
         section("ENTITIES", line("10") + line("11") + line("10") + line("11") + line("10")),
     {0x10, 0x11, 0x30, 0x31, 0x32},
     3},
    // Handles far apart, as 64 bits allow them.
    {"doppelt_weit.dxf",
     header("AC1015", "30") +
         section("ENTITIES", line("FFFFFFFF00") + line("10") + line("FFFFFFFF00")),
     {0xFFFFFFFF00ull, 0x10, 0xFFFFFFFF01ull},
     1},
    // Above every handle of the file when $HANDSEED lies below one, or is missing.
    {"seed_zu_klein.dxf",
     header("AC1015", "5") + section("ENTITIES", line("40") + line("")),
     {0x40, 0x41},
     1},
    {"ohne_seed.dxf",
     header("AC1015", nullptr) + section("ENTITIES", line("") + line("7")),
     {0x8, 0x7},
     1},
    // The objects of a file with only its entities, none with a handle: from 1 on.
    {"nur_objekte.dxf", section("ENTITIES", line("-") + line("-") + line("-")), {1, 2, 3}, 3},
    // Tables of release 2000: the heads have handles, a dimension style's is its
    // 105; the ends have none.
    {"tabellen_2000.dxf",
     header("AC1015", "30") + kTables2000 + section("ENTITIES", line("10")),
     {0x2, 0x30, 0, 0xA, 0x31, 0, 0x10},
     2},
    // Before release 2000 a table's head has no handle.
    {"tabellen_r12.dxf",
     header("AC1009", "30") +
         section("TABLES", "  0\nTABLE\n  2\nLAYER\n 70\n1\n  0\nLAYER\n  2\n0\n 70\n0\n"
                           "  0\nENDTAB\n") +
         section("BLOCKS", "  0\nBLOCK\n  8\n0\n  2\n$Model_Space\n 70\n0\n 10\n0\n 20\n0\n"
                           "  0\nENDBLK\n  5\n21\n  8\n0\n") +
         section("ENTITIES", line("-")),
     {0, 0x30, 0, 0x31, 0x21, 0x32},
     3},
    // Objects of OBJECTS; classes and a section of another application's get none.
    {"objekte.dxf",
     header("AC1015", "30") + section("CLASSES", "  0\nCLASS\n  1\nDORQ\n  2\nDorq\n  3\nDorq\n") +
         section("ENTITIES", line("10")) +
         section("OBJECTS", "  0\nDICTIONARY\n  5\n10\n330\n0\n  0\nDORQ\n100\nDorq\n  5\nx\n") +
         section("DORQ_EIGENES", "  0\nEINTRAG\n 70\n1\n"),
     {0x10, 0x30, 0x31},
     2},
};

// The handles of the objects of the sections that hold the drawing.
std::vector<unsigned long long> drawingHandles(const DxfReadDocument& doc) {
    std::vector<unsigned long long> handles;
    for (const DxfSection& section : doc.sections()) {
        const std::string name = doc.groups()[section.firstGroup + 1].text;
        if (name != "TABLES" && name != "BLOCKS" && name != "ENTITIES" && name != "OBJECTS") {
            continue;
        }
        for (uint32_t i = section.firstObject; i < section.firstObject + section.objectCount; ++i) {
            handles.push_back(doc.handle(doc.objects()[i]));
        }
    }
    return handles;
}

TEST(GivenHandles, EachObjectHasAHandleOfItsOwn) {
    const std::string folder = dorq_test::FreshFolder("kennungen") + "\\";
    for (const HandleCase& c : kCases) {
        const std::string path = folder + c.name;
        const std::string bytes = c.bytes + "  0\nEOF\n";
        ASSERT_TRUE(dorq_test::WriteRawFile(path, bytes)) << c.name;
        std::string failure;
        std::unique_ptr<DxfReadDocument> doc = readDxfFile(path, failure);
        ASSERT_TRUE(doc) << c.name << ": " << failure;
        EXPECT_EQ(c.handles, drawingHandles(*doc)) << c.name;
        EXPECT_EQ(c.given, doc->repairs().handlesGiven) << c.name;
        std::string again;
        for (uint32_t i = 0; i < doc->groups().size(); ++i) {
            const DxfGroup& group = doc->groups()[i];
            again += (group.code < 10    ? "  "
                      : group.code < 100 ? " "
                                         : "") +
                     std::to_string(group.code) + "\n" + std::string(group.text, group.size) + "\n";
        }
        EXPECT_EQ(bytes, again) << c.name << ": the groups are not as read";
    }
}

} // namespace
