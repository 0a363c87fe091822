// OPEN and SAVE of binary DXF: ezdxf's drawings of each release as ASCII and as
// binary DXF of the same groups (make_binary_files.py). The binary one opens as
// the ASCII one does; saved unchanged it comes out as binary DXF of the release
// its ASCII twin is saved in, with the same groups, and group for group (byte for
// byte) the file it was read from; saved after a change it reads back with it.
// The saved files stay in binary/saved/ and binary/changed/ for
// check_binary_files.py, which reads them with ezdxf.
#include "dxfopen/dxf_binary_sink.h"
#include "dxfread/dxf_binary_reader.h"
#include "dxfread/dxf_group_codes.h"
#include "dxfread/dxf_read_file.h"
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "tests/dxfopen/open_support.h"
#include "tests/dxfread/same_value.h"
#include "tests/support/host_reset.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {
std::string folder() {
    return testFolder() + "binary\\";
}

// What the drawing holds as the inspection tells it, one line per layer and entity.
std::vector<std::string> drawingLines() {
    std::vector<std::string> lines;
    HostLayerInfo layer;
    for (int i = 0; hostGetLayerInfoAt(i, &layer); ++i) {
        lines.push_back(std::string("layer ") + layer.name + " " +
                        std::to_string(layer.colorIndex) + " " + layer.linetype +
                        (layer.current ? " current" : ""));
    }
    HostEntityInfo entity;
    for (int i = 0; hostGetEntityInfo(i, &entity); ++i) {
        std::string line = std::string("entity ") + entity.handle + " " + entity.dxfType + " " +
                           entity.kind + " " + entity.layer + " " + entity.text;
        for (int p = 0; p < entity.pointCount; ++p) {
            char point[80];
            snprintf(point, sizeof point, " (%.17g %.17g)", entity.x[p], entity.y[p]);
            line += point;
        }
        lines.push_back(line);
    }
    return lines;
}

std::unique_ptr<DxfReadDocument> readFile(const std::string& path) {
    std::string failure;
    std::unique_ptr<DxfReadDocument> document = readDxfFile(path, failure);
    EXPECT_TRUE(document) << failure;
    return document;
}

// A document's groups with binary data joined up: a text file may hold in one group
// what a binary one cuts into chunks of a length byte's size.
std::vector<DxfGroup> joinedGroups(const DxfReadDocument& document,
                                   std::vector<std::string>& kept) {
    std::vector<DxfGroup> groups;
    kept.reserve(document.groups().size());
    for (uint32_t i = 0; i < document.groups().size(); ++i) {
        const DxfGroup& group = document.groups()[i];
        if (dxfValueType(group.code) == DxfValueType::Binary && !groups.empty() &&
            groups.back().code == group.code) {
            kept.back() += group.text;
            groups.back().text = kept.back().c_str();
            groups.back().size = uint32_t(kept.back().size());
            continue;
        }
        kept.emplace_back(group.text, group.size);
        groups.push_back(DxfGroup{kept.back().c_str(), group.size, group.code});
    }
    return groups;
}

// The first group where the two differ, or "" when they hold the same groups:
// exactly, or with their values as the numbers they are and binary data joined.
std::string firstDifference(const DxfReadDocument& a, const DxfReadDocument& b, bool exact) {
    std::vector<std::string> keptA, keptB;
    const std::vector<DxfGroup> x = joinedGroups(a, keptA);
    const std::vector<DxfGroup> y = joinedGroups(b, keptB);
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (exact ? x[i].code != y[i].code || strcmp(x[i].text, y[i].text) != 0
                  : !sameDxfValue(x[i], y[i])) {
            return "group " + std::to_string(i) + ": " + std::to_string(x[i].code) + " \"" +
                   x[i].text + "\", " + std::to_string(y[i].code) + " \"" + y[i].text + "\"";
        }
    }
    return x.size() == y.size() ? std::string()
                                : "the groups end at " + std::to_string(x.size()) + " and " +
                                      std::to_string(y.size());
}

class BinaryOpen : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        CreateDirectoryA((folder() + "saved").c_str(), nullptr);
        CreateDirectoryA((folder() + "changed").c_str(), nullptr);
    }
    void SetUp() override { ResetHostWithFileCommands(); }
    void TearDown() override { EXPECT_EQ(0, hostOpenObjectCount()); }

    std::string text() const { return folder() + GetParam() + ".dxf"; }
    std::string binary() const { return folder() + GetParam() + "_bin.dxf"; }
    std::string saved(const char* suffix) const {
        return folder() + "saved\\" + GetParam() + suffix + ".dxf";
    }
    bool open(const std::string& path) {
        return runWith("OPEN", {path.c_str()}) == kHostCommandEnded;
    }
};

TEST_P(BinaryOpen, OpensAsTheSameDrawingAsText) {
    ASSERT_TRUE(open(text())) << hostTranscript();
    const std::vector<std::string> asText = drawingLines();
    ResetHost();
    ASSERT_TRUE(open(binary())) << hostTranscript();
    EXPECT_STREQ("", hostDrawingSaveLacks()) << GetParam();
    EXPECT_GT(hostEntityCount(), 5) << GetParam();
    EXPECT_EQ(asText, drawingLines()) << GetParam();
}

TEST_P(BinaryOpen, SavesBackAsBinaryOfItsRelease) {
    ASSERT_TRUE(open(text())) << hostTranscript();
    ASSERT_TRUE(hostSaveDrawingDxf(saved("").c_str())) << hostLastSaveError();
    ResetHost();
    ASSERT_TRUE(open(binary())) << hostTranscript();
    ASSERT_TRUE(hostSaveDrawingDxf(saved("_bin").c_str())) << hostLastSaveError();

    const std::string bytes = dorq_test::ReadRawFile(saved("_bin"));
    EXPECT_TRUE(isDxfBinarySentinel(bytes.data(), bytes.size())) << GetParam();
    std::unique_ptr<DxfReadDocument> savedText = readFile(saved(""));
    std::unique_ptr<DxfReadDocument> savedBinary = readFile(saved("_bin"));
    std::unique_ptr<DxfReadDocument> original = readFile(binary());
    ASSERT_TRUE(savedText && savedBinary && original);
    EXPECT_TRUE(savedBinary->binary());
    // The same groups as the drawing's text form saved, so the same release.
    EXPECT_EQ("", firstDifference(*savedText, *savedBinary, false)) << GetParam();
    EXPECT_EQ(savedText->headerText("$ACADVER"), savedBinary->headerText("$ACADVER"));
    // Of every release, R12 included, which stays R12.
    EXPECT_EQ("", firstDifference(*original, *savedBinary, true)) << GetParam();
    EXPECT_EQ(dorq_test::ReadRawFile(binary()), bytes) << GetParam() << ": not byte for byte";

    ResetHost();
    ASSERT_TRUE(open(saved("_bin"))) << hostTranscript();
    ResetHost();
    ASSERT_TRUE(open(saved(""))) << hostTranscript();
    const std::vector<std::string> fromText = drawingLines();
    ResetHost();
    ASSERT_TRUE(open(saved("_bin"))) << hostTranscript();
    EXPECT_EQ(fromText, drawingLines()) << GetParam();
}

// A new layer made current and a line on it, an entity of the file moved onto it.
TEST_P(BinaryOpen, ChangedDrawingSavesItsChanges) {
    ASSERT_TRUE(open(binary())) << hostTranscript();
    ASSERT_TRUE(hostCreateLayer("Neu \xc4nderung", 2));
    ASSERT_TRUE(hostSetCurrentLayer("Neu \xc4nderung"));
    ASSERT_EQ(kHostCommandEnded, runWith("LINE", {"0,0", "50,50", ""})) << hostTranscript();
    const std::vector<std::string> before = drawingLines();
    const std::string changed = folder() + "changed\\" + GetParam() + "_bin.dxf";
    ASSERT_TRUE(hostSaveDrawingDxf(changed.c_str())) << hostLastSaveError();
    const std::string bytes = dorq_test::ReadRawFile(changed);
    EXPECT_TRUE(isDxfBinarySentinel(bytes.data(), bytes.size())) << GetParam();
    ResetHost();
    ASSERT_TRUE(open(changed)) << hostTranscript();
    const std::vector<std::string> after = drawingLines();
    ASSERT_EQ(before.size(), after.size()) << GetParam();
    // The line the host drew has a handle now.
    for (size_t i = 0; i + 1 < before.size(); ++i) {
        EXPECT_EQ(before[i], after[i]) << GetParam();
    }
    EXPECT_NE(std::string::npos, after.back().find("LINE LINE Neu \xc4nderung")) << after.back();
}

// The writer's groups as binary: ezdxf's ASCII file of each release, sent through
// in pieces that cut lines, comes out as ezdxf's binary file of the same drawing,
// group for group, and byte for byte where ezdxf cuts no binary data into chunks
// of its own (release 12, with codes of a byte and 255 before larger ones).
class Collected : public DxfSink {
public:
    bool write(const char* data, size_t size) override {
        bytes.append(data, size);
        return true;
    }
    std::string bytes;
};

TEST_P(BinaryOpen, WriterGroupsBecomeTheBinaryFile) {
    const std::string text = dorq_test::ReadRawFile(folder() + GetParam() + ".dxf");
    ASSERT_FALSE(text.empty()) << GetParam();
    Collected collected;
    DxfBinarySink sink(collected);
    for (size_t at = 0; at < text.size(); at += 1000) {
        ASSERT_TRUE(sink.write(text.data() + at, std::min<size_t>(1000, text.size() - at)));
    }
    ASSERT_TRUE(sink.finish());
    const std::string path = folder() + "saved\\" + GetParam() + "_geschrieben.dxf";
    ASSERT_TRUE(dorq_test::WriteRawFile(path, collected.bytes));
    std::unique_ptr<DxfReadDocument> written = readFile(path);
    std::unique_ptr<DxfReadDocument> original = readFile(binary());
    ASSERT_TRUE(written && original);
    EXPECT_EQ("", firstDifference(*original, *written, true)) << GetParam();
    if (original->headerText("$ACADVER") <= "AC1009") {
        EXPECT_TRUE(dorq_test::ReadRawFile(binary()) == collected.bytes)
            << GetParam() << ": not byte for byte";
    }
}

INSTANTIATE_TEST_SUITE_P(Releases, BinaryOpen, ::testing::Values("r12", "r2000", "r2013", "r2018"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });
} // namespace
