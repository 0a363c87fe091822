// What a strict reader would refuse and careful readers read: sections the host
// does not know, with groups before their first object and values of any kind;
// references that hold a name or nothing; a group 5 in the data of an object's
// class; header variables of another kind than their group code's and after the
// HEADER's ENDSEC; tables without their head, records outside their table. Each
// file is read, every group kept in order, what the host asks of the objects
// (handle, owner, header variables, table records) is what careful readers take,
// and what was mended is counted.
#include "dxfread/dxf_read_file.h"
#include "tests/support/test_files.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
std::string section(const std::string& name, const std::string& body) {
    return "  0\nSECTION\n  2\n" + name + "\n" + body + "  0\nENDSEC\n";
}

// A LINE 1F in ENTITIES on layer 0, with the groups given after its layer.
std::string lineDrawing(const std::string& groups, const std::string& before = "",
                        const std::string& after = "") {
    return before + section("ENTITIES", "  0\nLINE\n  5\n1F\n  8\n0\n" + groups) + after +
           "  0\nEOF\n";
}

const DxfObject& onlyEntity(const DxfReadDocument& doc) {
    return doc.objects()[doc.entities().first];
}

// The raw value of the first group of the code in the object, or "(keine)".
std::string valueOf(const DxfReadDocument& doc, const DxfObject& object, int code) {
    const uint32_t group = doc.findGroup(object, code);
    return group == kDxfNoGroup ? "(keine)" : doc.groups()[group].text;
}

struct KeptFile {
    const char* name;
    std::string bytes;
    std::function<void(const DxfReadDocument&, const char*)> check;
};

const std::string kThumbnail = section("THUMBNAILIMAGE", " 90\n4\n310\n0A1B2C3D\n");
// A data section as CAD programs write it: its version first, then records
// without handles, one of them naming a handle.
const std::string kDataSection = section(
    "ACDSDATA", " 70\n2\n 71\n2\n  0\nACDSSCHEMA\n 90\n0\n  1\nAcDb3DSolid_ASM_Data\n  2\n"
                "AcDbDs::ID\n280\n10\n 91\n8\n  0\nACDSRECORD\n 90\n0\n  2\nAcDbDs::ID\n280\n"
                "10\n320\n1F\n  2\nASM_Data\n280\n15\n 94\n2\n310\nFFFF\n");
// A section of an application: values no group code of the format would allow.
const std::string kOwnSection = section("DORQ_EIGENES", "  5\nkeine Kennung\n 10\nzehn\n290\n7\n"
                                                        "  0\nEINTRAG\n  5\nauch keine\n 62\nx\n");

void expectSection(const DxfReadDocument& doc, const char* name, const char* file,
                   uint32_t objects) {
    const DxfSection* found = doc.section(name);
    ASSERT_TRUE(found) << file << ": " << name;
    EXPECT_EQ(objects, found->objectCount) << file << ": " << name;
    EXPECT_STREQ("ENDSEC", doc.groups()[found->firstGroup + found->groupCount - 1].text) << file;
}

const KeptFile kKeptFiles[] = {
    {"vorschaubild.dxf", lineDrawing("", "", kThumbnail),
     [](const DxfReadDocument& doc, const char* file) {
         expectSection(doc, "THUMBNAILIMAGE", file, 0);
         EXPECT_EQ(0x1Fu, doc.handle(onlyEntity(doc))) << file;
     }},
    {"vorschaubild_vorn.dxf", lineDrawing("", kThumbnail),
     [](const DxfReadDocument& doc, const char* file) {
         expectSection(doc, "THUMBNAILIMAGE", file, 0);
         EXPECT_EQ(1u, doc.entities().count) << file;
     }},
    {"datenabschnitt.dxf", lineDrawing("", "", kDataSection),
     [](const DxfReadDocument& doc, const char* file) {
         expectSection(doc, "ACDSDATA", file, 2);
         const DxfSection& data = *doc.section("ACDSDATA");
         EXPECT_STREQ("ACDSRECORD", doc.type(doc.objects()[data.firstObject + 1])) << file;
         EXPECT_EQ(0u, doc.handle(doc.objects()[data.firstObject])) << file;
     }},
    {"eigener_abschnitt.dxf", lineDrawing("", kOwnSection),
     [](const DxfReadDocument& doc, const char* file) {
         expectSection(doc, "DORQ_EIGENES", file, 1);
         const DxfSection& own = *doc.section("DORQ_EIGENES");
         EXPECT_EQ(0u, doc.handle(doc.objects()[own.firstObject])) << file;
     }},
    // LibreCAD's dimension style names its text style; its arrow block is empty.
    {"verweis_als_name.dxf", lineDrawing("340\nStandard\n341\n\n330\nStandard\n"),
     [](const DxfReadDocument& doc, const char* file) {
         const DxfObject& line = onlyEntity(doc);
         EXPECT_EQ("Standard", valueOf(doc, line, 340)) << file;
         EXPECT_EQ("", valueOf(doc, line, 341)) << file;
         EXPECT_EQ(0u, doc.owner(line)) << file << ": a name owns nothing";
     }},
    {"verweise_in_xdata.dxf", lineDrawing("330\n2\n1001\nDORQ\n1005\nkein Verweis\n"),
     [](const DxfReadDocument& doc, const char* file) {
         EXPECT_EQ(2u, doc.owner(onlyEntity(doc))) << file;
         EXPECT_EQ(1005, doc.groups()[onlyEntity(doc).firstGroup + 5].code) << file;
     }},
    // An application's object: its class holds a group 5 of its own.
    {"gruppe5_der_klasse.dxf",
     lineDrawing("", "",
                 section("OBJECTS", "  0\nDORQ_OBJEKT\n  5\n2A\n330\n0\n100\nDorqDaten\n  5\n"
                                    "Wert der Klasse\n  5\n\n")),
     [](const DxfReadDocument& doc, const char* file) {
         const DxfSection& objects = *doc.section("OBJECTS");
         EXPECT_EQ(0x2Au, doc.handle(doc.objects()[objects.firstObject])) << file;
     }},
    {"gruppe5_nur_in_der_klasse.dxf",
     lineDrawing("", "",
                 section("OBJECTS", "  0\nDORQ_OBJEKT\n100\nDorqDaten\n  5\nWert der Klasse\n")),
     [](const DxfReadDocument& doc, const char* file) {
         const DxfSection& objects = *doc.section("OBJECTS");
         EXPECT_EQ(kDxfNoGroup, doc.objects()[objects.firstObject].handleGroup) << file;
     }},
};

const std::string kHeadVariables = "  9\n$ACADVER\n  1\nAC1015\n";
const std::string kMoreVariables = "  9\n$INSUNITS\n 70\n4\n  9\n$EXTMIN\n 10\n0.0\n 20\n0.0\n"
                                   "  9\n$CLAYER\n  8\nW\xe4nde\n";

void expectRepairs(const DxfReadDocument& doc, const char* file, uint32_t variables, uint32_t heads,
                   uint32_t records) {
    EXPECT_EQ(variables, doc.repairs().headerVariablesAfterEnd) << file;
    EXPECT_EQ(heads, doc.repairs().tableHeads) << file;
    EXPECT_EQ(records, doc.repairs().recordsOutsideTable) << file;
}

void expectMoreVariables(const DxfReadDocument& doc, const char* file) {
    EXPECT_EQ("AC1015", doc.headerText("$ACADVER")) << file;
    EXPECT_EQ(" 4", " " + doc.headerText("$INSUNITS")) << file;
    ASSERT_TRUE(doc.headerVariable("$EXTMIN")) << file;
    EXPECT_EQ(3u, doc.headerVariable("$EXTMIN")->groupCount) << file;
    EXPECT_EQ("W\xe4nde", doc.headerText("$CLAYER")) << file;
    expectRepairs(doc, file, 3, 0, 0);
}

std::string layer(const char* name, const char* handle) {
    return std::string("  0\nLAYER\n  5\n") + handle + "\n330\n2\n  2\n" + name + "\n 62\n7\n";
}

std::string tables(const std::string& body) {
    return lineDrawing("", section("TABLES", body));
}

// The names of the LAYER records wherever they lie.
std::vector<std::string> layerNames(const DxfReadDocument& doc) {
    std::vector<std::string> names;
    for (uint32_t i : doc.tableRecords("LAYER")) {
        names.push_back(doc.name(doc.objects()[i]));
    }
    return names;
}

const KeptFile kMendedFiles[] = {
    // dxflib 2: variables after the HEADER's ENDSEC, up to a second ENDSEC.
    {"kopf_dxflib.dxf",
     lineDrawing("", section("HEADER", kHeadVariables) + kMoreVariables + "  0\nENDSEC\n"),
     expectMoreVariables},
    {"kopf_danach_ohne_endsec.dxf",
     lineDrawing("", section("HEADER", kHeadVariables) + kMoreVariables), expectMoreVariables},
    {"kopf_variable_anderer_art.dxf",
     lineDrawing("", section("HEADER", kHeadVariables + "  9\n$XCLIPFRAME\n290\n2\n  9\n$X\n"
                                                        " 70\n70000\n")),
     [](const DxfReadDocument& doc, const char* file) {
         EXPECT_EQ("2", doc.headerText("$XCLIPFRAME")) << file;
         EXPECT_EQ("70000", doc.headerText("$X")) << file;
         expectRepairs(doc, file, 0, 0, 0);
     }},
    {"tabelle_ohne_kopf.dxf",
     tables(layer("0", "10") + layer("Rot", "11") +
            "  0\nENDTAB\n  0\nTABLE\n  2\nLTYPE\n"
            "  0\nENDTAB\n"),
     [](const DxfReadDocument& doc, const char* file) {
         const DxfTable* layers = doc.table("LAYER");
         ASSERT_TRUE(layers) << file;
         EXPECT_EQ(kDxfNoObject, layers->tableObject) << file;
         EXPECT_EQ(2u, layers->recordCount) << file;
         EXPECT_STREQ("ENDTAB", doc.type(doc.objects()[layers->endObject])) << file;
         EXPECT_EQ("LAYER", doc.tableName(*layers)) << file;
         EXPECT_TRUE(doc.table("LTYPE")) << file;
         expectRepairs(doc, file, 0, 1, 0);
     }},
    {"tabellen_ohne_koepfe_und_ende.dxf",
     tables(layer("0", "10") + "  0\nLTYPE\n  5\n12\n  2\nDASHED\n" + layer("Rot", "11")),
     [](const DxfReadDocument& doc, const char* file) {
         ASSERT_EQ(3u, doc.tables().size()) << file;
         EXPECT_EQ(kDxfNoObject, doc.tables()[0].endObject) << file;
         EXPECT_EQ((std::vector<std::string>{"0", "Rot"}), layerNames(doc)) << file;
         EXPECT_EQ(1u, doc.tableRecords("LTYPE").size()) << file;
         expectRepairs(doc, file, 0, 2, 1);
     }},
    {"eintrag_nach_tabelle.dxf",
     tables("  0\nTABLE\n  2\nLAYER\n" + layer("0", "10") + "  0\nENDTAB\n" + layer("Rot", "11")),
     [](const DxfReadDocument& doc, const char* file) {
         EXPECT_NE(kDxfNoObject, doc.table("LAYER")->tableObject) << file;
         EXPECT_EQ((std::vector<std::string>{"0", "Rot"}), layerNames(doc)) << file;
         expectRepairs(doc, file, 0, 0, 1);
     }},
    {"eintrag_in_fremder_tabelle.dxf",
     tables("  0\nTABLE\n  2\nLAYER\n" + layer("0", "10") +
            "  0\nENDTAB\n  0\nTABLE\n"
            "  2\nLTYPE\n" +
            layer("Rot", "11") + "  0\nENDTAB\n"),
     [](const DxfReadDocument& doc, const char* file) {
         EXPECT_EQ((std::vector<std::string>{"0", "Rot"}), layerNames(doc)) << file;
         EXPECT_TRUE(doc.tableRecords("LTYPE").empty()) << file;
         expectRepairs(doc, file, 0, 0, 1);
     }},
};

void readEach(const char* folderName, const KeptFile* files, size_t count) {
    const std::string folder = dorq_test::FreshFolder(folderName) + "\\";
    for (const KeptFile* kept = files; kept != files + count; ++kept) {
        const std::string path = folder + kept->name;
        ASSERT_TRUE(dorq_test::WriteRawFile(path, kept->bytes)) << kept->name;
        std::string failure;
        std::unique_ptr<DxfReadDocument> document = readDxfFile(path, failure);
        ASSERT_TRUE(document) << kept->name << ": " << failure;
        std::string again;
        const DxfGroupStore& groups = document->groups();
        for (uint32_t i = 0; i < groups.size(); ++i) {
            again += (groups[i].code < 10    ? "  "
                      : groups[i].code < 100 ? " "
                                             : "") +
                     std::to_string(groups[i].code) + "\n" +
                     std::string(groups[i].text, groups[i].size) + "\n";
        }
        EXPECT_EQ(kept->bytes, again) << kept->name << ": not every group kept as read";
        kept->check(*document, kept->name);
    }
}

TEST(KeptAsRead, EachFileIsReadWithEveryGroup) {
    readEach("behaltene_dateien", kKeptFiles, sizeof kKeptFiles / sizeof kKeptFiles[0]);
}

TEST(KeptAsRead, WhatCarefulReadersMendIsMendedInTheViews) {
    readEach("geflickte_dateien", kMendedFiles, sizeof kMendedFiles / sizeof kMendedFiles[0]);
}

} // namespace
