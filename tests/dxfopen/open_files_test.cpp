// OPEN of drawings that ezdxf wrote (make_open_files.py, with ezdxf's account of
// each): the layers with their properties, the entities of model space with their
// DXF type, handle and layer, as LAYLIST and ENTLIST and the sdk's walk of model
// space give them; and the current layer of the file.
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/block_table.h"
#include "hostapi/entity.h"
#include "tests/dxfopen/open_support.h"
#include "tests/support/host_reset.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdlib.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using Summary = std::vector<std::vector<std::string>>;

std::vector<std::string> summaryOf(const Summary& summary, const std::string& kind) {
    std::vector<std::string> lines;
    for (const auto& fields : summary) {
        if (fields[0] == kind) {
            std::string line;
            for (size_t i = 1; i < fields.size(); ++i) {
                line += (i > 1 ? "\t" : "") + fields[i];
            }
            lines.push_back(line);
        }
    }
    return lines;
}

std::string layerLine(const HostLayerInfo& layer) {
    // The linetype as the file names it; the host's continuous one is the same.
    std::string linetype =
        lstrcmpiA(layer.linetype, "Continuous") == 0 ? "Continuous" : layer.linetype;
    return std::string(layer.name) + "\t" + std::to_string(layer.colorIndex) + "\t" +
           std::to_string(layer.off) + "\t" + std::to_string(layer.frozen) + "\t" +
           std::to_string(layer.locked) + "\t" + linetype + "\t" +
           std::to_string(layer.lineweight) + "\t" + std::to_string(layer.plottable) + "\t" +
           layer.description;
}

std::vector<std::string> entityLines() {
    std::vector<std::string> lines;
    HostEntityInfo info;
    for (int i = 0; hostGetEntityInfo(i, &info); ++i) {
        lines.push_back(std::string(info.handle) + "\t" + info.dxfType + "\t" + info.layer);
    }
    return lines;
}

// Model space as a module walks it: per run-time class, how many entities.
std::map<std::string, int> walkedClasses() {
    std::map<std::string, int> counts;
    AcDbBlockTable* blocks = nullptr;
    if (acdbHostApplicationServices()->workingDatabase()->getBlockTable(blocks, AcDb::kForRead) !=
        Acad::eOk) {
        return counts;
    }
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (blocks->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForRead) == Acad::eOk) {
        AcDbBlockTableRecordIterator* it = nullptr;
        if (modelSpace->newIterator(it) == Acad::eOk) {
            for (; !it->done(); it->step()) {
                AcDbEntity* entity = nullptr;
                if (it->getEntity(entity, AcDb::kForRead) == Acad::eOk) {
                    ++counts[entity->isA()->name()];
                    entity->close();
                }
            }
            delete it;
        }
        modelSpace->close();
    }
    blocks->close();
    return counts;
}

class OpenFile : public OpenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OpenFile, HoldsWhatEzdxfReads) {
    const std::string stem = testFolder() + "files\\" + GetParam();
    Summary summary = readTabLines(stem + ".txt");
    ASSERT_FALSE(summary.empty()) << "no account of " << stem << " (make_open_files.py)";
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {stem.c_str()})) << hostTranscript();
    EXPECT_NE(std::string(hostTranscript())
                  .find("ge\xf6"
                        "ffnet"),
              std::string::npos)
        << hostTranscript();

    std::vector<std::string> layers;
    for (const std::string& expected : summaryOf(summary, "layer")) {
        std::string name = expected.substr(0, expected.find('\t'));
        HostLayerInfo info = {};
        ASSERT_TRUE(hostGetLayerInfo(name.c_str(), &info)) << GetParam() << ": layer " << name;
        EXPECT_EQ(expected, layerLine(info)) << GetParam() << ": layer " << name;
    }
    // The layer an entity names but the table lacks is there, plain.
    HostLayerInfo nowhere = {};
    ASSERT_TRUE(hostGetLayerInfo("Nirgends", &nowhere)) << GetParam();
    EXPECT_EQ(7, nowhere.colorIndex) << GetParam();
    EXPECT_EQ(summaryOf(summary, "layer").size() + 1, static_cast<size_t>(hostLayerCount()))
        << GetParam();

    EXPECT_EQ(summaryOf(summary, "entity"), entityLines()) << GetParam();
    EXPECT_EQ(summaryOf(summary, "clayer")[0], hostCurrentLayerName()) << GetParam();

    std::map<std::string, int> byType;
    for (const std::string& line : summaryOf(summary, "entity")) {
        size_t first = line.find('\t');
        ++byType[line.substr(first + 1, line.find('\t', first + 1) - first - 1)];
    }
    std::map<std::string, int> walked = walkedClasses();
    std::map<std::string, int> expected;
    for (const auto& type : byType) {
        static const std::map<std::string, std::string> classes = {
            {"HATCH", "AcDbHatch"},   {"DIMENSION", "AcDbRotatedDimension"},
            {"LEADER", "AcDbLeader"}, {"MULTILEADER", "AcDbMLeader"},
            {"TEXT", "AcDbText"},     {"MTEXT", "AcDbMText"}};
        auto found = classes.find(type.first);
        expected[found == classes.end() ? "AcDbOtherEntity" : found->second] += type.second;
    }
    EXPECT_EQ(expected, walked) << GetParam() << ": classes of model space";
    EXPECT_FALSE(hostDrawingModified()) << GetParam() << ": an opened drawing has no changes";

    // ENTLIST names the DXF type and handle of what was read.
    hostClearTranscript();
    hostRunCommand("ENTLIST");
    std::string listed = hostTranscript();
    for (const std::string& line : summaryOf(summary, "entity")) {
        std::string handle = line.substr(0, line.find('\t'));
        EXPECT_NE(listed.find("Handle: " + handle), std::string::npos)
            << GetParam() << ": ENTLIST lacks " << handle << "\n"
            << listed;
    }
}

INSTANTIATE_TEST_SUITE_P(Releases, OpenFile, ::testing::Values("r12", "r2000", "r2013", "r2018"));

std::vector<std::string> entityHandles() {
    std::vector<std::string> handles;
    HostEntityInfo info;
    for (int i = 0; hostGetEntityInfo(i, &info); ++i) {
        handles.push_back(info.handle);
    }
    return handles;
}

// Entities without a handle of their own get one each, as new objects do: above
// the file's $HANDSEED and every handle it holds; a handle the file gave stays.
TEST(OpenFileWithoutHandles, GivesEveryEntityAHandleOfItsOwn) {
    struct Case {
        const char* file;
        size_t entities;
        unsigned long long lowestNew; // no new handle below it
        const char* kept;             // a handle of the file, or empty
    };
    const Case cases[] = {
        {"ohne_handles", 6, 1, ""},
        {"handseed", 3, 0x100, "2A"},
    };
    for (const Case& c : cases) {
        hostRegisterDrawingCommands();
        hostRegisterOpenCommands();
        ResetHost();
        const std::string stem = testFolder() + "files\\" + c.file;
        ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {(stem + ".dxf").c_str()}))
            << c.file << "\n"
            << hostTranscript();
        const std::vector<std::string> handles = entityHandles();
        ASSERT_EQ(c.entities, handles.size()) << c.file;
        std::set<std::string> distinct;
        for (const std::string& handle : handles) {
            ASSERT_FALSE(handle.empty()) << c.file;
            EXPECT_NE("0", handle) << c.file;
            EXPECT_TRUE(distinct.insert(handle).second)
                << c.file << ": handle " << handle << " twice";
            if (handle != c.kept) {
                EXPECT_GE(strtoull(handle.c_str(), nullptr, 16), c.lowestNew)
                    << c.file << ": handle " << handle;
            }
        }
        if (c.kept[0]) {
            EXPECT_EQ(1u, distinct.count(c.kept)) << c.file;
        }
        hostClearTranscript();
        hostRunCommand("ENTLIST");
        const std::string listed = hostTranscript();
        for (const std::string& handle : handles) {
            EXPECT_NE(listed.find("Handle: " + handle + "\n"), std::string::npos)
                << c.file << ": ENTLIST lacks " << handle << "\n"
                << listed;
        }
        // What SAVE writes holds every entity under a handle of its own; ezdxf
        // reads the saved files too (check_saved_handles.py).
        const std::string saved = stem + "_gespeichert.dxf";
        ASSERT_TRUE(hostSaveDrawingDxf(saved.c_str())) << c.file;
        ASSERT_TRUE(hostOpenDrawingDxf(saved.c_str())) << c.file << ": " << hostLastOpenError();
        const std::vector<std::string> reread = entityHandles();
        EXPECT_EQ(c.entities, reread.size()) << c.file;
        EXPECT_EQ(reread.size(), std::set<std::string>(reread.begin(), reread.end()).size())
            << c.file << ": a handle twice in the saved file";
        EXPECT_EQ(0, hostOpenObjectCount()) << c.file;
    }
}

// The later of two entities of one handle gets a new one above the file's, and a
// reference to the handle names the first: a leader's annotation stays the text
// it named. OPEN says how many handles it gave; the saved file holds them.
TEST(OpenFileWithDuplicateHandles, TheFirstKeepsItsHandleAndWhatNamesIt) {
    hostRegisterDrawingCommands();
    hostRegisterOpenCommands();
    ResetHost();
    const std::string stem = testFolder() + "files\\doppelte_kennungen";
    std::vector<std::string> opened;
    for (const std::string& file : {stem + ".dxf", stem + "_gespeichert.dxf"}) {
        hostClearTranscript();
        ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {file.c_str()})) << hostTranscript();
        const bool read = file == stem + ".dxf";
        EXPECT_NE(std::string::npos,
                  std::string(hostTranscript())
                      .find(read ? " Objekte); beim Lesen erg\xe4nzt: 2 Kennungen." : " Objekte)."))
            << file << "\n"
            << hostTranscript();
        std::map<std::string, std::string> texts;
        std::string annotated;
        std::vector<std::string> handles;
        ASSERT_TRUE(visitModelSpace([&](const AcDbEntity& entity) {
            handles.push_back(entity.handle());
            if (entity.isKindOf(AcDbText::desc())) {
                texts[entity.handle()] = static_cast<const AcDbText&>(entity).textString();
            }
            if (entity.isKindOf(AcDbLeader::desc())) {
                AcDbEntity* text = nullptr;
                const AcDbObjectId id = static_cast<const AcDbLeader&>(entity).annotationObjId();
                if (!id.isNull() && acdbOpenObject(text, id, AcDb::kForRead) == Acad::eOk) {
                    annotated = std::string(text->handle()) + " " +
                                static_cast<AcDbText*>(text)->textString();
                    text->close();
                }
            }
        })) << file;
        // The first text and the leader keep their handles, the later two get new
        // ones above every handle of the file, in file order.
        ASSERT_EQ(4u, handles.size()) << file;
        const std::set<std::string> distinct(handles.begin(), handles.end());
        EXPECT_EQ(4u, distinct.size()) << file;
        EXPECT_EQ("erster", texts[handles[0]]) << file;
        EXPECT_EQ("zweiter", texts[handles[2]]) << file;
        EXPECT_EQ(handles[0] + " erster", annotated) << file;
        const unsigned long long second = strtoull(handles[2].c_str(), nullptr, 16);
        EXPECT_EQ(second + 1, strtoull(handles[3].c_str(), nullptr, 16)) << file;
        EXPECT_GT(second, strtoull(handles[1].c_str(), nullptr, 16)) << file;
        if (read) {
            opened = handles;
        } else {
            EXPECT_EQ(opened, handles) << file << ": the saved file holds other handles";
        }
        if (read) {
            ASSERT_TRUE(hostSaveDrawingDxf((stem + "_gespeichert.dxf").c_str()))
                << hostLastSaveError();
        }
        EXPECT_EQ(0, hostOpenObjectCount()) << file;
    }
}

// A leader's annotation is the entity its group 340 names, whether that entity
// comes before or after it; a handle that names none gives none.
TEST(OpenFileWithLeaders, FindsEachLeadersAnnotationByHandle) {
    hostRegisterDrawingCommands();
    hostRegisterOpenCommands();
    ResetHost();
    const std::string file = testFolder() + "files\\anmerkungen.dxf";
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {file.c_str()})) << hostTranscript();
    const std::map<std::string, std::string> expected = {
        {"10", "20"}, // the text after the leader
        {"11", "21"}, // the text before it
        {"12", ""},   // a handle of no entity
        {"13", ""},   // no group 340
    };
    std::map<std::string, std::string> found;
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Acad::eOk, acdbHostApplicationServices()->workingDatabase()->getBlockTable(
                             blocks, AcDb::kForRead));
    AcDbBlockTableRecord* modelSpace = nullptr;
    ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForRead));
    AcDbBlockTableRecordIterator* it = nullptr;
    ASSERT_EQ(Acad::eOk, modelSpace->newIterator(it));
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, it->getEntity(entity, AcDb::kForRead));
        if (entity->isKindOf(AcDbLeader::desc())) {
            std::string annotation;
            const AcDbObjectId id = static_cast<AcDbLeader*>(entity)->annotationObjId();
            AcDbEntity* text = nullptr;
            if (!id.isNull() && acdbOpenObject(text, id, AcDb::kForRead) == Acad::eOk) {
                annotation = text->handle();
                text->close();
            }
            found[entity->handle()] = annotation;
        }
        entity->close();
    }
    delete it;
    modelSpace->close();
    blocks->close();
    EXPECT_EQ(expected, found);
    EXPECT_EQ(0, hostOpenObjectCount());
}

} // namespace
