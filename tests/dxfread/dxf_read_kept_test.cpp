// What a strict reader would refuse and careful readers read: sections the host
// does not know, with groups before their first object and values of any kind;
// references that hold a name or nothing; a group 5 in the data of an object's
// class. Each file is read, every group kept in order, and what the host asks of
// the objects (handle, owner) is what careful readers take.
#include "dxfread/dxf_read_file.h"
#include "tests/support/test_files.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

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

TEST(KeptAsRead, EachFileIsReadWithEveryGroup) {
    const std::string folder = dorq_test::FreshFolder("behaltene_dateien") + "\\";
    for (const KeptFile& kept : kKeptFiles) {
        const std::string path = folder + kept.name;
        ASSERT_TRUE(dorq_test::WriteRawFile(path, kept.bytes)) << kept.name;
        std::string failure;
        std::unique_ptr<DxfReadDocument> document = readDxfFile(path, failure);
        ASSERT_TRUE(document) << kept.name << ": " << failure;
        std::string again;
        const DxfGroupStore& groups = document->groups();
        for (uint32_t i = 0; i < groups.size(); ++i) {
            again += (groups[i].code < 10    ? "  "
                      : groups[i].code < 100 ? " "
                                             : "") +
                     std::to_string(groups[i].code) + "\n" +
                     std::string(groups[i].text, groups[i].size) + "\n";
        }
        EXPECT_EQ(kept.bytes, again) << kept.name << ": not every group kept as read";
        kept.check(*document, kept.name);
    }
}
} // namespace
