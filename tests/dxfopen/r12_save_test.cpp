// SAVE of drawings of release 12 and older (make_r12_files.py): written back in
// that release, unchanged group for group; changed (an entity moved onto a new
// layer with a colour of its own, a line and a rectangle drawn) with the changes
// in release 12's form. SAVEAS offers the release: an R12 drawing saved as R2000
// is converted, an R12 drawing without handles cannot be, and R2018 is no release
// an R12 drawing is written in. The files stay in r12/saved, r12/changed and
// r12/r2000 for check_r12_files.py, which reads them with ezdxf and dxf2pdf.
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/block_table.h"
#include "hostapi/entity.h"
#include "tests/dxfopen/open_support.h"
#include "tests/support/host_reset.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <climits>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {
std::string folder() {
    return testFolder() + "r12\\";
}

std::string header(const std::string& path) {
    const std::string bytes = dorq_test::ReadRawFile(path);
    const size_t end = bytes.find("ENDSEC");
    return bytes.substr(0, end == std::string::npos ? bytes.size() : end);
}

bool hasVersion(const std::string& path, const char* version) {
    const std::string text = header(path);
    const size_t at = text.find("$ACADVER");
    return at != std::string::npos && text.substr(at, 24).find(version) != std::string::npos;
}

// The drawing as the inspection tells it: layers and entities with their points;
// from firstNew on (what the host drew) only the layer: the host gives a type only
// to what it read, and reads of a POLYLINE (its rectangle in release 12) only the
// first point (check_r12_files.py holds its vertices).
std::vector<std::string> drawingLines(int firstNew = INT_MAX) {
    std::vector<std::string> lines;
    HostLayerInfo layer;
    for (int i = 0; hostGetLayerInfoAt(i, &layer); ++i) {
        lines.push_back(std::string("layer ") + layer.name + " " +
                        std::to_string(layer.colorIndex) + " " + layer.linetype);
    }
    HostEntityInfo entity;
    for (int i = 0; hostGetEntityInfo(i, &entity); ++i) {
        if (i >= firstNew) {
            lines.push_back(std::string("new entity ") + entity.layer);
            continue;
        }
        std::string line = std::string("entity ") + entity.dxfType + " " + entity.layer + " " +
                           std::to_string(entity.hasColor ? entity.colorIndex : 256);
        for (int p = 0; p < entity.pointCount; ++p) {
            char point[80];
            snprintf(point, sizeof point, " (%.12g %.12g)", entity.x[p], entity.y[p]);
            line += point;
        }
        lines.push_back(line);
    }
    return lines;
}

class R12Save : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ResetHostWithFileCommands(); }
    void TearDown() override { EXPECT_EQ(0, hostOpenObjectCount()); }
    std::string original() const { return folder() + GetParam() + ".dxf"; }
    std::string in(const char* kind) const {
        CreateDirectoryA((folder() + kind).c_str(), nullptr);
        const std::string path = folder() + kind + "\\" + GetParam() + ".dxf";
        DeleteFileA(path.c_str());
        return path;
    }
    bool open(const std::string& path) {
        return runWith("OPEN", {path.c_str()}) == kHostCommandEnded;
    }
};

TEST_P(R12Save, UnchangedComesBackInItsRelease) {
    ASSERT_TRUE(open(original())) << hostTranscript();
    EXPECT_STREQ("", hostDrawingSaveLacks()) << GetParam();
    const std::vector<std::string> opened = drawingLines();
    const std::string saved = in("saved");
    hostClearTranscript();
    ASSERT_EQ(kHostCommandEnded, runWith("SAVE", {saved.c_str()})) << hostTranscript();
    EXPECT_EQ(std::string::npos, std::string(hostTranscript()).find("fehlen darin"))
        << hostTranscript();
    // The release as read: AC1009, or none at all as in the old file.
    EXPECT_EQ(hasVersion(original(), "AC1009"), hasVersion(saved, "AC1009")) << GetParam();
    EXPECT_FALSE(hasVersion(saved, "AC1015")) << GetParam();
    // A file without handles has them given when it is read, and keeps them.
    EXPECT_NE(std::string::npos, header(saved).find("$HANDSEED")) << GetParam();
    ResetHostWithFileCommands();
    ASSERT_TRUE(open(saved)) << hostTranscript();
    EXPECT_EQ(opened, drawingLines()) << GetParam();
}

// The account for check_r12_files.py: which entity (by place) moved where.
TEST_P(R12Save, ChangedIsWrittenInItsRelease) {
    ASSERT_TRUE(open(original())) << hostTranscript();
    const int read = hostEntityCount();
    ASSERT_TRUE(hostCreateLayer("Neu \xc4nderung", 2));
    ASSERT_TRUE(hostSetCurrentLayer("Neu \xc4nderung"));
    ASSERT_EQ(kHostCommandEnded, runWith("LINE", {"0,0", "50,50", ""})) << hostTranscript();
    ASSERT_EQ(kHostCommandEnded, runWith("RECTANG", {"60,60", "70,65"})) << hostTranscript();
    changeEntity(0, [](AcDbEntity& entity) {
        EXPECT_EQ(Acad::eOk, entity.setLayer("Neu \xc4nderung"));
        EXPECT_EQ(Acad::eOk, entity.setColorIndex(3));
    });
    const std::vector<std::string> before = drawingLines(read);
    const std::string changed = in("changed");
    ASSERT_TRUE(hostSaveDrawingDxf(changed.c_str())) << hostLastSaveError();
    EXPECT_FALSE(hasVersion(changed, "AC1015")) << GetParam();
    EXPECT_NE(std::string::npos, header(changed).find("$HANDSEED")) << GetParam();
    ResetHostWithFileCommands();
    ASSERT_TRUE(open(changed)) << hostTranscript();
    EXPECT_EQ(before, drawingLines(read)) << GetParam();
    EXPECT_EQ(read + 2, hostEntityCount()) << GetParam();
}

// SAVEAS's one prompt takes a name as before; Format asks the release first.
TEST_P(R12Save, SaveAsOffersTheRelease) {
    ASSERT_TRUE(open(original())) << hostTranscript();
    const std::string r2000 = in("r2000");
    hostClearTranscript();
    // A file read without handles has them by now, so it converts as well.
    std::vector<const char*> answers = {"Format", "R2018", "R2000", r2000.c_str()};
    ASSERT_EQ(kHostCommandEnded, runWith("SAVEAS", answers)) << hostTranscript();
    const std::string transcript = hostTranscript();
    EXPECT_NE(std::string::npos, transcript.find("Dateiname eingeben oder [Format] <"))
        << transcript;
    EXPECT_NE(std::string::npos, transcript.find("Format [R12/R2000/R2018] <wie ge\xf6"
                                                 "ffnet>: "))
        << transcript;
    const std::string refused =
        "In Format R2018 kann diese Zeichnung nicht ganz gespeichert werden.";
    EXPECT_NE(std::string::npos, transcript.find(refused)) << transcript;
    EXPECT_TRUE(hasVersion(r2000, "AC1015")) << transcript;
    // Unknown, and then R12 itself: written as read.
    const std::string again = in("r12");
    hostClearTranscript();
    ASSERT_EQ(kHostCommandEnded, runWith("SAVEAS", {"f", "R14", "r12", again.c_str()}))
        << hostTranscript();
    EXPECT_NE(std::string::npos, std::string(hostTranscript()).find("Format R14 ist unbekannt."))
        << hostTranscript();
    EXPECT_FALSE(hasVersion(again, "AC1015")) << GetParam();
    // SAVE's prompt stays as it was.
    hostClearTranscript();
    ASSERT_EQ(kHostCommandEnded, runWith("SAVE", {"", "Ja"})) << hostTranscript();
    EXPECT_EQ(std::string::npos, std::string(hostTranscript()).find("[Format]"))
        << hostTranscript();
}

// A later drawing saved as R12 keeps what R12 holds and says in one line what it
// leaves out; saved again (SAVE) it stays R12, and it opens.
class LaterAsR12 : public R12Save {};

TEST_P(LaterAsR12, KeepsWhatR12HoldsAndSaysWhatNot) {
    ASSERT_TRUE(open(original())) << hostTranscript();
    const std::string path = in("als_r12");
    hostClearTranscript();
    ASSERT_EQ(kHostCommandEnded, runWith("SAVEAS", {"Format", "R12", path.c_str()}))
        << hostTranscript();
    const std::string transcript = hostTranscript();
    EXPECT_NE(std::string::npos,
              transcript.find("\nIm Format R12 nicht gespeichert: 2 ELLIPSE, 1 MTEXT, 1 SPLINE, "
                              "Abschnitt CLASSES, Abschnitt OBJECTS."))
        << transcript;
    EXPECT_TRUE(hasVersion(path, "AC1009")) << transcript;
    const int entities = hostEntityCount();
    hostClearTranscript();
    ASSERT_EQ(kHostCommandEnded, runWith("SAVE", {"", "Ja"})) << hostTranscript();
    EXPECT_TRUE(hasVersion(path, "AC1009")) << hostTranscript();
    ResetHostWithFileCommands();
    ASSERT_TRUE(open(path)) << hostTranscript();
    // Model space without its spline, ellipse and mtext.
    EXPECT_EQ(entities - 3, hostEntityCount()) << hostTranscript();
}

// What the file holds, counted from its groups: the records of the LAYER table,
// and the entities of the ENTITIES section without the parts of one.
struct InFile {
    int layers = 0;
    int entities = 0;
};

InFile countedIn(const std::string& path) {
    std::istringstream text(dorq_test::ReadRawFile(path));
    InFile in;
    std::string code, value, section;
    bool sectionName = false;
    while (std::getline(text, code) && std::getline(text, value)) {
        if (!value.empty() && value.back() == '\r') {
            value.pop_back();
        }
        const int number = atoi(code.c_str());
        if (sectionName && number == 2) {
            section = value;
        }
        sectionName = number == 0 && value == "SECTION";
        if (number != 0) {
            continue;
        }
        if (value == "ENDSEC") {
            section.clear();
        } else if (section == "TABLES" && value == "LAYER") {
            ++in.layers;
        } else if (section == "ENTITIES" && value != "VERTEX" && value != "SEQEND" &&
                   value != "ATTRIB") {
            ++in.entities;
        }
    }
    return in;
}

// A hatch pattern's drawing as LibreCAD's are: release 12 without $ACADVER or
// handles, and no layer 0 in its table.
void writePatternLike(const std::string& path) {
    std::ofstream(path, std::ios::binary)
        << "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n0.0\n20\n0.0\n0\nENDSEC\n"
           "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n"
           "0\nLAYER\n2\ndefault\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n"
           "0\nSECTION\n2\nBLOCKS\n0\nENDSEC\n"
           "0\nSECTION\n2\nENTITIES\n"
           "0\nLINE\n8\ndefault\n10\n0.0\n20\n0.0\n11\n1.0\n21\n1.0\n"
           "0\nLINE\n8\ndefault\n10\n1.0\n20\n0.0\n11\n2.0\n21\n1.0\n"
           "0\nENDSEC\n0\nEOF\n";
}

// The line after a save counts what went into the file: a later drawing saved as
// R12 without the entities R12 has no kind for, a pattern without the layer 0 the
// host always has, an unchanged drawing all the host has.
TEST(SavedCount, TheLineCountsWhatTheFileHolds) {
    struct Case {
        const char* what;
        const char* file; // in r12\, or empty for the pattern written here
        std::vector<const char*> answers;
        int layersLeftOut;
        int entitiesLeftOut;
    };
    const Case cases[] = {
        {"a later drawing as R12", "spaet_r2000", {"Format", "R12"}, 0, 3},
        {"a pattern without layer 0", "", {}, 1, 0},
        {"an unchanged later drawing", "spaet_r2018", {}, 0, 0},
    };
    CreateDirectoryA((folder() + "gezaehlt").c_str(), nullptr);
    for (const Case& c : cases) {
        ResetHostWithFileCommands();
        std::string original = folder() + c.file + ".dxf";
        if (!*c.file) {
            original = folder() + "gezaehlt\\muster.dxf";
            writePatternLike(original);
        }
        ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {original.c_str()})) << c.what << "\n"
                                                                          << hostTranscript();
        const std::string path =
            folder() + "gezaehlt\\" + (*c.file ? c.file : "muster") + "_gespeichert.dxf";
        DeleteFileA(path.c_str());
        std::vector<const char*> answers = c.answers;
        answers.push_back(path.c_str());
        hostClearTranscript();
        ASSERT_EQ(kHostCommandEnded, runWith("SAVEAS", answers)) << c.what << "\n"
                                                                 << hostTranscript();
        const InFile in = countedIn(path);
        EXPECT_EQ(hostLayerCount() - c.layersLeftOut, in.layers) << c.what;
        EXPECT_EQ(hostEntityCount() - c.entitiesLeftOut, in.entities) << c.what;
        const std::string line = "Zeichnung gespeichert in \"" + path + "\" (" +
                                 std::to_string(in.layers) + " Layer, " +
                                 std::to_string(in.entities) + " Objekte).";
        EXPECT_NE(std::string::npos, std::string(hostTranscript()).find(line))
            << c.what << ": no line " << line << " in\n"
            << hostTranscript();
        EXPECT_EQ(0, hostOpenObjectCount()) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LaterAsR12, ::testing::Values("spaet_r2000", "spaet_r2018"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Files, R12Save, ::testing::Values("alle_r12", "alt_ac1003"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });
} // namespace
