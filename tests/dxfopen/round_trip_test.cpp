// OPEN then SAVE of drawings that ezdxf and GDAL wrote (make_round_trip_files.py)
// and of one the host saved itself: the saved file reads back into the host as the
// opened one was, and a drawing changed after opening reads back with its changes.
// The files stay in round_trip/ for check_round_trip.py, which reads them with
// ezdxf, ogrinfo and LibreCAD; round_trip/changed/<name>.txt tells it what changed.
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/block_table.h"
#include "hostapi/entity.h"
#include "tests/dxfopen/open_support.h"
#include "tests/support/host_reset.h"
#include "tests/support/test_paths.h"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <stdlib.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::string folder() {
    return testFolder() + "round_trip\\";
}

// The drawing as the inspection gives it: every layer with its properties, every
// entity of model space with its type, handle, layer, look, points and text.
struct DrawingState {
    std::vector<std::string> layers;
    std::vector<std::string> entities;
    std::string currentLayer;
};

std::string layerLine(const HostLayerInfo& l) {
    return std::string(l.name) + "|" + std::to_string(l.colorIndex) + "|" + std::to_string(l.off) +
           std::to_string(l.frozen) + std::to_string(l.locked) + "|" + l.linetype + "|" +
           std::to_string(l.lineweight) + "|" + std::to_string(l.plottable) + "|" + l.description;
}

std::string entityLine(const HostEntityInfo& e) {
    std::string line = std::string(e.kind) + "|" + e.dxfType + "|" + e.handle + "|" + e.layer +
                       "|" + std::to_string(e.hasColor ? e.colorIndex : 256) + "|" + e.linetype +
                       "|" + std::to_string(e.lineweight) + "|" + (e.text ? e.text : "");
    char point[64];
    for (int i = 0; i < e.pointCount; ++i) {
        snprintf(point, sizeof point, "|%.6g,%.6g", e.x[i], e.y[i]);
        line += point;
    }
    return line;
}

// firstNew: the place of the first entity the host drew after opening. The host
// writes what it drew from its own values, which its reader does not all take
// back (a dimension's measured text, a hatch's seed); those are compared by
// kind and layer only.
DrawingState stateOf(int firstNew = INT_MAX) {
    DrawingState state;
    HostLayerInfo layer;
    for (int i = 0; hostGetLayerInfoAt(i, &layer); ++i) {
        state.layers.push_back(layerLine(layer));
    }
    HostEntityInfo entity;
    for (int i = 0; hostGetEntityInfo(i, &entity); ++i) {
        state.entities.push_back(i < firstNew ? entityLine(entity)
                                              : std::string(entity.kind) + "|" + entity.layer);
    }
    state.currentLayer = hostCurrentLayerName();
    return state;
}

void expectSame(const DrawingState& expected, const DrawingState& actual, const std::string& name) {
    EXPECT_EQ(expected.layers, actual.layers) << name;
    EXPECT_EQ(expected.entities, actual.entities) << name;
    EXPECT_EQ(expected.currentLayer, actual.currentLayer) << name;
}

bool open(const std::string& path) {
    return runWith("OPEN", {path.c_str()}) == kHostCommandEnded;
}

unsigned long long handleValue(const char* text) {
    return strtoull(text, nullptr, 16);
}

// The host's own drawing for the "own" round trip, saved by the host's writer.
void saveOwnDrawing() {
    hostRegisterDrawingCommands();
    ResetHost();
    ASSERT_TRUE(hostCreateLayer("Schraffur", 1));
    ASSERT_TRUE(hostCreateLayer("Bema\xdfung", 3));
    ASSERT_TRUE(hostSetLayerDescription("Bema\xdfung", "Ma\xdf"
                                                       "e"));
    ASSERT_TRUE(hostSetCurrentLayer("Bema\xdfung"));
    ASSERT_EQ(kHostCommandEnded, runWith("LINE", {"0,0", "10,0", ""}));
    ASSERT_EQ(kHostCommandEnded, runWith("CIRCLE", {"5,5", "2"}));
    ASSERT_EQ(kHostCommandEnded, runWith("TEXT", {"1,1", "Gr\xf6\xdf"
                                                         "e"}));
    ASSERT_EQ(kHostCommandEnded, runWith("DIMLINEAR", {"0,0", "10,0", "5,-3"}));
    ASSERT_TRUE(hostSetCurrentLayer("Schraffur"));
    ASSERT_EQ(kHostCommandEnded, runWith("HATCH", {"2,2"}));
    ASSERT_TRUE(hostSaveDrawingDxf((folder() + "own.dxf").c_str())) << hostLastSaveError();
}

class RoundTrip : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() {
        CreateDirectoryA((folder() + "saved").c_str(), nullptr);
        CreateDirectoryA((folder() + "changed").c_str(), nullptr);
        saveOwnDrawing();
    }
    void SetUp() override { ResetHostWithFileCommands(); }
    void TearDown() override { EXPECT_EQ(0, hostOpenObjectCount()); }

    std::string original() const { return folder() + GetParam() + ".dxf"; }
    std::string saved() const { return folder() + "saved\\" + GetParam() + ".dxf"; }
    std::string changed() const { return folder() + "changed\\" + GetParam() + ".dxf"; }
    // The new layer's name, in the host's text (Windows-1252). In a file of code
    // page 1251 one whose characters lie elsewhere there: the euro sign is 0x88.
    std::string newLayer() const {
        return std::string(GetParam()) == "ezdxf_r2000_1251" ? "Neu \x80\xa7" : "Neu \xc4nderung";
    }
};

TEST_P(RoundTrip, SavedDrawingReadsBackEqual) {
    ASSERT_TRUE(open(original())) << hostTranscript();
    EXPECT_STREQ("", hostDrawingSaveLacks()) << GetParam();
    const DrawingState opened = stateOf();
    ASSERT_FALSE(opened.entities.empty()) << GetParam();
    ASSERT_TRUE(hostSaveDrawingDxf(saved().c_str())) << hostLastSaveError();

    ResetHost();
    ASSERT_TRUE(open(saved())) << hostTranscript();
    expectSame(opened, stateOf(), GetParam());
}

// A new layer made current, a line, a hatch and a dimension drawn on it, an
// entity of the file moved onto it with a colour of its own, another one by layer
// in colour but with a linetype and lineweight of its own, a third with only a
// lineweight of its own, a layer of the file with other properties: all of it in
// the saved file, the new objects with handles of their own above the file's. A
// file of release 12 stays of that release, which has no lineweights and no plot
// flag: those changes are not made there.
TEST_P(RoundTrip, ChangedDrawingReadsBackWithItsChanges) {
    const bool release12 = std::string(GetParam()) == "ezdxf_r12";
    const int weight35 = release12 ? AcDb::kLnWtByLayer : AcDb::kLnWt035;
    const int weight50 = release12 ? AcDb::kLnWtByLayer : AcDb::kLnWt050;
    ASSERT_TRUE(open(original())) << hostTranscript();
    const int readEntities = hostEntityCount();
    unsigned long long highestRead = 0;
    HostEntityInfo info;
    for (int i = 0; hostGetEntityInfo(i, &info); ++i) {
        highestRead =
            handleValue(info.handle) > highestRead ? handleValue(info.handle) : highestRead;
    }
    const std::string layer = newLayer();
    ASSERT_TRUE(hostCreateLayer(layer.c_str(), 2));
    ASSERT_TRUE(hostSetCurrentLayer(layer.c_str()));
    ASSERT_EQ(kHostCommandEnded, runWith("LINE", {"0,0", "50,50", ""})) << hostTranscript();
    ASSERT_EQ(kHostCommandEnded, runWith("HATCH", {"60,60"})) << hostTranscript();
    ASSERT_EQ(kHostCommandEnded, runWith("DIMLINEAR", {"0,-20", "30,-20", "15,-25"}))
        << hostTranscript();
    ASSERT_TRUE(hostLoadLinetype("GESTRICHELT"));
    changeEntity(0, [&](AcDbEntity& entity) {
        EXPECT_EQ(Acad::eOk, entity.setLayer(layer.c_str()));
        EXPECT_EQ(Acad::eOk, entity.setColorIndex(3));
    });
    changeEntity(1, [release12](AcDbEntity& entity) {
        EXPECT_EQ(Acad::eOk, entity.setColorIndex(256));
        EXPECT_EQ(Acad::eOk, entity.setLinetype("GESTRICHELT"));
        if (!release12) {
            EXPECT_EQ(Acad::eOk, entity.setLineWeight(AcDb::kLnWt035));
        }
    });
    // Its lineweight only: the one change of the third.
    if (!release12) {
        changeEntity(2, [](AcDbEntity& entity) {
            EXPECT_EQ(Acad::eOk, entity.setLineWeight(AcDb::kLnWt050));
        });
    }
    ASSERT_TRUE(hostGetEntityInfo(2, &info));
    const std::string weighted = info.handle;
    ASSERT_TRUE(hostGetEntityInfo(0, &info));
    const std::string moved = info.handle;
    ASSERT_TRUE(hostGetEntityInfo(1, &info));
    const std::string looked = info.handle;
    // A layer of the file gets other properties and a linetype the file lacks.
    const std::string altered = info.layer;
    ASSERT_TRUE(hostSetLayerLinetype(altered.c_str(), "GESTRICHELT"));
    ASSERT_TRUE(hostSetLayerColor(altered.c_str(), 4));
    ASSERT_TRUE(hostSetLayerOff(altered.c_str(), true));
    if (!release12) {
        ASSERT_TRUE(hostSetLayerLineweight(altered.c_str(), 50));
        ASSERT_TRUE(hostSetLayerPlottable(altered.c_str(), false));
    }
    // Characters that code page 1251 holds too, so that the description reads
    // back from every file as it was given.
    ASSERT_TRUE(hostSetLayerDescription(altered.c_str(), "Kosten in \x80, \xa7 3"));
    const DrawingState before = stateOf(readEntities);
    ASSERT_TRUE(hostSaveDrawingDxf(changed().c_str())) << hostLastSaveError();

    std::ofstream account(folder() + "changed\\" + GetParam() + ".txt", std::ios::binary);
    account << "moved\t" << moved << "\t" << layer << "\t3\n";
    // Without a lineweight ezdxf gives an entity -1 (by layer), a layer -3.
    account << "looked\t" << looked << "\t256\tGESTRICHELT\t" << weight35 << "\n";
    account << "weighted\t" << weighted << "\t" << weight50 << "\n";
    account << "altered\t" << altered << "\tGESTRICHELT\t4\t" << (release12 ? -3 : 50)
            << "\tKosten in \x80, \xa7 3\n";
    std::set<unsigned long long> newHandles;
    ResetHost();
    ASSERT_TRUE(open(changed())) << hostTranscript();
    expectSame(before, stateOf(readEntities), GetParam());
    for (int i = readEntities; hostGetEntityInfo(i, &info); ++i) {
        account << "added\t" << info.dxfType << "\t" << info.layer << "\n";
        EXPECT_GT(handleValue(info.handle), highestRead) << GetParam() << ": " << info.dxfType;
        EXPECT_TRUE(newHandles.insert(handleValue(info.handle)).second)
            << GetParam() << ": handle " << info.handle << " twice";
    }
    EXPECT_EQ(3u, newHandles.size()) << GetParam();
}

// OPEN names what the reader mended after its counts; nothing for a sound file.
class OpenLine : public OpenTest {};

TEST_F(OpenLine, NamesWhatTheReaderMended) {
    for (const char* name :
         {"ezdxf_r2000", "vorschau_r2018", "kopf_dxflib_r2000", "tabellen_r2013", "kennungen_r2018",
          "nur_entities", "ohne_kennungen", "ohne_kopf_r2018"}) {
        ResetHost();
        ASSERT_TRUE(open(folder() + name + ".dxf")) << hostTranscript();
        const std::string line = hostTranscript();
        const size_t counts = line.find(" Objekte)");
        ASSERT_NE(std::string::npos, counts) << line;
        const auto mended = readTabLines(folder() + name + ".ergaenzt");
        const std::string expected = (mended.empty() ? std::string() : mended[0][0]) + ".";
        EXPECT_EQ(expected, line.substr(counts + 9, line.find('\n', counts) - counts - 9)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RoundTrip,
                         ::testing::Values("ezdxf_r12", "ezdxf_r2000", "ezdxf_r2000_1251",
                                           "ezdxf_r2013", "ezdxf_r2018", "gdal", "own",
                                           "vorschau_r2018", "namen_r2000", "klasse_r2013",
                                           "kopf_dxflib_r2000", "tabellen_r2013", "kennungen_r2018",
                                           "nur_entities", "ohne_kennungen", "ohne_kopf_r2018"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
