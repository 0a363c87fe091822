// Drawings written by ezdxf (R12 to R2018, as text and as binary DXF) and by GDAL's
// ogr2ogr, read by the reader and compared with what ezdxf reads from the same
// files (make_read_files.py): header variables, layers with their properties, linetypes,
// blocks with their entities, model space entity by entity (handle, type, layer,
// owner), texts with umlauts and a Greek letter, extended data, counts per type and
// layer.
#include "dxfread/dxf_read_file.h"
#include "tests/dxfread/read_summary.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>

namespace {
class ReadAgainstEzdxf : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadAgainstEzdxf, GivesWhatEzdxfReads) {
    const std::string stem = testFolder() + "files\\" + GetParam();
    const auto summary = readSummary(stem + ".txt");
    ASSERT_FALSE(summary.empty()) << "no summary of " << stem << " (make_read_files.py)";
    std::string failure;
    std::unique_ptr<DxfReadDocument> document = readDxfFile(stem + ".dxf", failure);
    ASSERT_TRUE(document) << failure;
    EXPECT_EQ("", failure);
    for (const char* kind :
         {"header", "layer", "ltype", "block", "entity", "text", "xdata", "count"}) {
        EXPECT_EQ(summaryLines(summary, kind), documentLines(*document, kind))
            << GetParam() << ": the lines of kind " << kind;
    }
}

// The last group of the document is the file's "EOF", and every group lies in a
// section but that one, so that a writer walking the groups gives the file again.
TEST_P(ReadAgainstEzdxf, KeepsEveryGroupInItsSection) {
    const std::string path = testFolder() + "files\\" + GetParam() + ".dxf";
    std::string failure;
    std::unique_ptr<DxfReadDocument> document = readDxfFile(path, failure);
    ASSERT_TRUE(document) << failure;
    const DxfGroupStore& groups = document->groups();
    ASSERT_GT(groups.size(), 0u);
    EXPECT_STREQ("EOF", groups[groups.size() - 1].text) << GetParam();
    uint32_t next = 0;
    for (const DxfSection& section : document->sections()) {
        EXPECT_EQ(next, section.firstGroup) << GetParam();
        EXPECT_STREQ("ENDSEC", groups[section.firstGroup + section.groupCount - 1].text);
        uint32_t inner = section.firstGroup + 2;
        for (uint32_t at = 0; at < section.objectCount; ++at) {
            const DxfObject& object = document->objects()[section.firstObject + at];
            if (at == 0 && document->headerVariables().empty() == false &&
                strcmp(groups[section.firstGroup + 1].text, "HEADER") == 0) {
                break;
            }
            EXPECT_EQ(inner, object.firstGroup) << GetParam() << ": object " << at;
            inner += object.groupCount;
        }
        next = section.firstGroup + section.groupCount;
    }
    EXPECT_EQ(groups.size() - 1, next) << GetParam() << ": groups outside the sections";
}

INSTANTIATE_TEST_SUITE_P(Writers, ReadAgainstEzdxf,
                         ::testing::Values("r12", "r2000", "r2013", "r2018", "gdal", "r12_binaer",
                                           "r2000_binaer", "r2013_binaer", "r2018_binaer"));
} // namespace
