// A drawing written by the host's own writer (the one SAVE uses), read back: its
// header, its layers with their colours, every entity on its layer with its handle
// and owner, a text longer than one value whole, and the umlauts of 1252.
#include "dxfwrite/dxf_document.h"
#include "dxfread/dxf_read_file.h"
#include "tests/support/dxf_file_sink.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

namespace {
// At 605 characters this is longer than the texts of the other entities, so the test can pick it
// out as the longest MTEXT and compare it whole, down to the " Ende" after the run of equal
// letters.
const std::string kLongText = std::string(600, 'a') + " Ende";

struct LayerValues {
    const char* name;
    int color;
};
// Names are bytes of code page 1252 (\xdf is the sharp s). Each layer needs at least one entity in
// entities() and a colour other than 0, because the test checks both.
const LayerValues kLayers[] = {{"0", 7}, {"Schraffur", 1}, {"Bema\xdfung", 3}, {"Text", 2}};

const std::vector<dorq_test::GivenEntity>& entities() {
    // The umlaut text is split into two literals because a hex escape takes every hex digit after
    // it: "\xdfe" would be read as one escape. "Bema\xdfung" needs no split, as u is no hex digit.
    static const std::vector<dorq_test::GivenEntity> values = {
        {"LINE", "0", {0, 0, 100, 0}, ""},
        {"HATCH", "Schraffur", {20, 20}, ""},
        {"DIMLINEAR", "Bema\xdfung", {0, 0, 30, 0, 15, 8}, "30"},
        {"CIRCLE", "0", {5, 5, 7, 5}, ""},
        {"TEXT",
         "Text",
         {0, 40},
         "Gr\xf6\xdf"
         "e"},
        {"MTEXT", "Text", {0, 60, 50, 80}, kLongText},
    };
    return values;
}

// Feeds the writer from the fixed tables above, so the test can compare what it reads back with
// the same tables. An index out of range gives false and leaves the caller's struct untouched.
class GivenDrawing : public DxfDrawingSource {
public:
    int layerCount() const override { return int(sizeof kLayers / sizeof kLayers[0]); }
    bool layerAt(int index, HostLayerInfo& layer) const override {
        if (index < 0 || index >= layerCount()) {
            return false;
        }
        // Cleared first, so that a field not set below reaches the writer as zero and not as
        // whatever the caller's struct held.
        memset(&layer, 0, sizeof layer);
        snprintf(layer.name, sizeof layer.name, "%s", kLayers[index].name);
        layer.colorIndex = kLayers[index].color;
        snprintf(layer.linetype, sizeof layer.linetype, "Continuous");
        layer.lineweight = -3;
        layer.plottable = true;
        return true;
    }
    // The one linetype is the one layerAt names for each layer; a layer given another name needs
    // an entry here too.
    int linetypeCount() const override { return 1; }
    bool linetypeAt(int index, HostLinetypeInfo& linetype) const override {
        if (index != 0) {
            return false;
        }
        memset(&linetype, 0, sizeof linetype);
        snprintf(linetype.name, sizeof linetype.name, "Continuous");
        snprintf(linetype.description, sizeof linetype.description, "Solid line");
        return true;
    }
    bool entityAt(int index, HostEntityInfo& entity) const override {
        return dorq_test::GivenEntityAt(entities(), index, entity);
    }
    // Has to be a name of kLayers; the test expects it back as $CLAYER.
    std::string currentLayer() const override { return "Bema\xdfung"; }
};

TEST(DxfReadOwnWriter, ReadsWhatSaveWrites) {
    const std::string path = testFolder() + "eigene.dxf";
    {
        // The inner block destroys the sink before readDxfFile opens the same path.
        dorq_test::DxfFileSink sink(path);
        ASSERT_TRUE(sink.open()) << path;
        GivenDrawing drawing;
        ASSERT_TRUE(writeDxfDocument(sink, drawing));
    }
    std::string failure;
    std::unique_ptr<DxfReadDocument> document = readDxfFile(path, failure);
    ASSERT_TRUE(document) << failure;
    const DxfReadDocument& doc = *document;
    EXPECT_EQ("AC1015", doc.headerText("$ACADVER"));
    // headerText gives the text as it stands in the file; hostText brings it into the host's code
    // page, in which kLayers is written.
    EXPECT_EQ("Bema\xdfung", doc.hostText(doc.headerText("$CLAYER")));
    EXPECT_FALSE(doc.headerText("$HANDSEED").empty());

    const DxfTable* layers = doc.table("LAYER");
    ASSERT_TRUE(layers);
    std::map<std::string, int> colors;
    for (uint32_t at = 0; at < layers->recordCount; ++at) {
        const DxfObject& record = doc.objects()[layers->firstRecord + at];
        // Keyed by the name in the host's code page, so that the lookups by kLayers and by the
        // entities' layers below match byte for byte.
        colors[doc.hostText(doc.name(record))] = atoi(doc.groups()[doc.findGroup(record, 62)].text);
    }
    for (const LayerValues& layer : kLayers) {
        // A layer missing from the file is added here by operator[] with colour 0, which no given
        // layer has, so its loss fails this comparison.
        EXPECT_EQ(layer.color, colors[layer.name]) << layer.name;
    }

    // Every entity has a handle of its own and lies on a layer of the drawing;
    // each of the given layers carries one at least.
    std::set<unsigned long long> handles;
    std::set<std::string> used;
    std::string longest;
    DxfObjectRange range = doc.entities();
    // A lower bound only: the section may hold more entities than were given, and the loop checks
    // those as well.
    ASSERT_GE(range.count, entities().size());
    for (uint32_t at = 0; at < range.count; ++at) {
        const DxfObject& entity = doc.objects()[range.first + at];
        // insert reports false in second when an earlier entity already had this handle.
        EXPECT_TRUE(handles.insert(doc.handle(entity)).second)
            << doc.type(entity) << " " << doc.handle(entity);
        EXPECT_NE(0u, doc.owner(entity)) << doc.type(entity);
        const std::string layer = doc.hostText(doc.layer(entity));
        EXPECT_EQ(1u, colors.count(layer)) << doc.type(entity) << " on " << layer;
        used.insert(layer);
        if (strcmp(doc.type(entity), "MTEXT") == 0) {
            std::string text;
            std::string last;
            // A long MTEXT is spread over groups 3, in file order, with the remainder in group 1.
            // The pieces are collected apart and joined after the loop, so the result does not
            // depend on where group 1 stands among them.
            for (uint32_t g = entity.firstGroup; g < entity.firstGroup + entity.groupCount; ++g) {
                const DxfGroup& group = doc.groups()[g];
                if (group.code == 3) {
                    text.append(group.text, group.size);
                } else if (group.code == 1) {
                    last.assign(group.text, group.size);
                }
            }
            // Only the longest text is kept, so a shorter MTEXT in the section cannot displace the
            // one under test.
            if (text.size() + last.size() > longest.size()) {
                longest = text + last;
            }
        }
    }
    for (const LayerValues& layer : kLayers) {
        EXPECT_EQ(1u, used.count(layer.name)) << "no entity on " << layer.name;
    }
    EXPECT_EQ(kLongText, longest);
}
} // namespace
