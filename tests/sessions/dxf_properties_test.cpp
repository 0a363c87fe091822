// The DXF writer given a drawing of its own rather than the host's: layers with
// every property (linetype, lineweight, plot flag, description) and linetypes with
// their patterns, written for the DXF reader check (check_dxf.py properties) to read.
#include "dxfwrite/dxf_document.h"
#include "tests/support/dxf_file_sink.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

namespace {
// One row is copied field by field into a HostLayerInfo by layerAt. The description is a
// std::string because kLongest is put together at run time; the other texts are literals.
struct LayerValues {
    const char* name;
    int color;
    bool frozen, off;
    const char* linetype;
    int lineweight;
    bool plottable;
    std::string description;
};

// A positive entry is a dash, a negative one a gap and zero a dot, so {0.5, -0.25, 0.0, -0.25}
// reads dash, gap, dot, gap.
struct LinetypeValues {
    const char* name;
    const char* description;
    std::vector<double> dashes;
};

// The longest description a layer record holds, and one with a line end in it.
const std::string kLongest = std::string(254, 'L') + "!";

// The table is built at the first call and lives until the program ends, so references into it
// stay valid.
const std::vector<LayerValues>& layers() {
    static const std::vector<LayerValues> values = {
        {"0", 7, false, false, "Continuous", -3, true, ""},
        {"Schraffur", 1, false, false, "GESTRICHELT", 18, true, "Schraffuren aller Geschosse"},
        {"Bema\xdfung", 3, false, false, "STRICHPUNKT", 35, false,
         "Ma\xdf"
         "e au\xdf"
         "en"},
        {"Hilfslinien", 8, true, true, "PUNKTIERT", 0, false, "nur am Bildschirm"},
        {"Dick", 5, false, false, "VIELE", 211, true, kLongest},
        {"Zweizeilig", 2, false, false, "Continuous", -3, true, "erste\r\nzweite"},
    };
    return values;
}

const std::vector<LinetypeValues>& linetypes() {
    static const std::vector<LinetypeValues> values = {
        {"Continuous", "Solid line", {}},
        {"GESTRICHELT", "Gestrichelt __ __ __", {0.5, -0.25}},
        {"STRICHPUNKT", "Strichpunkt __ . __ .", {0.5, -0.25, 0.0, -0.25}},
        {"PUNKTIERT", "Punktiert . . . .", {0.0, -0.25}},
        // As many dashes as a linetype of the host holds.
        {"VIELE", "", {1, -0.5, 2, -0.5, 3, -0.5, 0, -0.5, 0, -0.5, 4, -1}},
    };
    return values;
}

// The layer named in each row is one of those in layers(), so no entity refers to a layer the
// drawing lacks.
const std::vector<dorq_test::GivenEntity>& entities() {
    static const std::vector<dorq_test::GivenEntity> values = {
        {"LINE", "0", {0, 0, 100, 0}, ""},
        {"HATCH", "Schraffur", {20, 20}, ""},
        {"LINE", "Schraffur", {0, 10, 100, 10}, ""},
        {"DIMLINEAR", "Bema\xdfung", {0, 0, 30, 0, 15, 8}, "30"},
        {"LINE", "Hilfslinien", {0, 20, 100, 20}, ""},
        {"RECTANG", "Dick", {40, 30, 60, 40}, ""},
        {"TEXT", "Zweizeilig", {0, 40}, "Text"},
    };
    return values;
}

// Answers the writer's questions from the three tables above. The counts come from the tables
// themselves, so a new row is written without a change here.
class GivenDrawing : public DxfDrawingSource {
public:
    int layerCount() const override { return int(layers().size()); }
    bool layerAt(int index, HostLayerInfo& layer) const override {
        if (index < 0 || index >= layerCount()) {
            return false;
        }
        const LayerValues& v = layers()[size_t(index)];
        // Cleared first, so that a field the table has no value for is zero rather than whatever
        // the caller's record held before.
        memset(&layer, 0, sizeof layer);
        snprintf(layer.name, sizeof layer.name, "%s", v.name);
        layer.colorIndex = v.color;
        layer.frozen = v.frozen;
        layer.off = v.off;
        snprintf(layer.linetype, sizeof layer.linetype, "%s", v.linetype);
        layer.lineweight = v.lineweight;
        layer.plottable = v.plottable;
        // snprintf cuts a text that is too long and still ends it with a null. kLongest closes
        // with "!" as its 255th byte, so a description cut anywhere lacks that mark.
        snprintf(layer.description, sizeof layer.description, "%s", v.description.c_str());
        return true;
    }
    int linetypeCount() const override { return int(linetypes().size()); }
    bool linetypeAt(int index, HostLinetypeInfo& linetype) const override {
        if (index < 0 || index >= linetypeCount()) {
            return false;
        }
        const LinetypeValues& v = linetypes()[size_t(index)];
        memset(&linetype, 0, sizeof linetype);
        snprintf(linetype.name, sizeof linetype.name, "%s", v.name);
        snprintf(linetype.description, sizeof linetype.description, "%s", v.description);
        linetype.dashCount = int(v.dashes.size());
        for (size_t i = 0; i < v.dashes.size(); ++i) {
            // Nothing bounds this index but the row itself: a row may hold no more dashes than the
            // record's array, and VIELE with its twelve is the longest.
            linetype.dashes[i] = v.dashes[i];
            // The pattern length is the sum of the absolute values, added onto the zero left by
            // memset. STRICHPUNKT gives 0.5 + 0.25 + 0 + 0.25 = 1, VIELE gives 13.5.
            linetype.patternLength += v.dashes[i] < 0 ? -v.dashes[i] : v.dashes[i];
        }
        return true;
    }
    bool entityAt(int index, HostEntityInfo& entity) const override {
        return dorq_test::GivenEntityAt(entities(), index, entity);
    }
    std::string currentLayer() const override { return "Schraffur"; }
};

TEST(DxfProperties, LayersWithEveryPropertyAndTheLinetypesAreWritten) {
    const std::string path = testFolder() + "eigenschaften.dxf";
    {
        // The block ends the sink's life before the same path is read back below.
        dorq_test::DxfFileSink sink(path);
        ASSERT_TRUE(sink.open()) << path;
        GivenDrawing drawing;
        ASSERT_TRUE(writeDxfDocument(sink, drawing));
    }
    const std::string contents = dorq_test::ReadRawFile(path);
    ASSERT_FALSE(contents.empty()) << path;
    EXPECT_NE(std::string::npos, contents.find("  9\r\n$ACADVER\r\n  1\r\nAC1015\r\n"));
    // The description was given as "erste\r\nzweite". The carriage return and the line feed each
    // become one blank, hence the two blanks between the words.
    EXPECT_NE(std::string::npos, contents.find("1000\r\nerste  zweite\r\n"))
        << "a description stays on one line";
}

} // namespace
