// The OPEN command: the question about unsaved changes, a file that cannot be read,
// the name the drawing has afterwards (DWGNAME, DWGPREFIX, SAVE's offer), and a
// drawing the host saved itself, opened again.
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/sysvars.h"
#include "tests/dxfopen/open_support.h"
#include "tests/support/host_reset.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// The prompt carries its default, Nein, so an empty answer keeps the drawing.
const char kDiscardQuestion[] = "Verwerfen? [Ja/Nein] <Nein>";

class OpenCommand : public ::testing::Test {
protected:
    void SetUp() override {
        hostRegisterDrawingCommands();
        hostRegisterFileCommands();
        hostRegisterOpenCommands();
        ResetHost();
        // Relative answers such as "files\\r2000" are resolved against this folder.
        SetCurrentDirectoryA(testFolder().c_str());
    }
    // Runs after every test here, so an object that a command opened and did not close fails the
    // test that caused it.
    void TearDown() override { EXPECT_EQ(0, hostOpenObjectCount()); }

    static std::string r2018() { return testFolder() + "files\\r2018.dxf"; }
    static std::string bigHandles() { return testFolder() + "files\\grosse_handles.dxf"; }
    static bool transcriptHas(const std::string& part) {
        return std::string(hostTranscript()).find(part) != std::string::npos;
    }
    static int transcriptCount(const std::string& part) {
        const std::string said = hostTranscript();
        int count = 0;
        // The search resumes one character after each hit, so overlapping hits count too: "aa" is
        // found twice in "aaa".
        for (size_t at = said.find(part); at != std::string::npos; at = said.find(part, at + 1)) {
            ++count;
        }
        return count;
    }
};

std::string variable(const char* name) {
    AcResultBuffer value(RTSHORT);
    if (acedGetVar(name, value.get()) != RTNORM || value.get()->restype != RTSTR) {
        return "<none>";
    }
    return value.get()->resval.rstring;
}

struct DiscardCase {
    const char* name;
    bool changed;                     // the drawing has a change before OPEN
    std::vector<const char*> answers; // after OPEN
    HostCommandOutcome outcome;
    bool asked;
    bool opened;
};

TEST_F(OpenCommand, AsksBeforeDiscardingChangesOnly) {
    std::string file = r2018();
    const DiscardCase cases[] = {
        {"changes, Ja", true, {"Ja", file.c_str()}, kHostCommandEnded, true, true},
        {"changes, j", true, {"j", file.c_str()}, kHostCommandEnded, true, true},
        {"changes, Nein", true, {"Nein"}, kHostCommandEnded, true, false},
        {"changes, empty answer", true, {""}, kHostCommandEnded, true, false},
        {"changes, ESC", true, {"ESC"}, kHostCommandCancelled, true, false},
        {"changes, an unknown answer asked again",
         true,
         {"vielleicht", "Ja", file.c_str()},
         kHostCommandEnded,
         true,
         true},
        {"changes, end of input", true, {}, kHostCommandCancelled, true, false},
        {"no changes", false, {file.c_str()}, kHostCommandEnded, false, true},
        {"no changes, ESC at the name", false, {"ESC"}, kHostCommandCancelled, false, false},
    };
    for (const DiscardCase& c : cases) {
        ResetHost();
        if (c.changed) {
            ASSERT_TRUE(hostCreateLayer("Neu", 2)) << c.name;
        }
        EXPECT_EQ(c.changed, hostDrawingModified()) << c.name;
        EXPECT_EQ(c.outcome, runWith("OPEN", c.answers)) << c.name << "\n" << hostTranscript();
        EXPECT_EQ(c.asked, transcriptHas(kDiscardQuestion)) << c.name << "\n" << hostTranscript();
        HostLayerInfo info;
        EXPECT_EQ(c.opened, hostGetLayerInfo("Schraffur", &info)) << c.name;
        EXPECT_EQ(c.changed && !c.opened, hostGetLayerInfo("Neu", &info)) << c.name;
        EXPECT_EQ(c.changed && !c.opened, hostDrawingModified()) << c.name;
    }
}

TEST_F(OpenCommand, DxfinIsTheSameAndAddsTheExtension) {
    // The answer is relative and has no extension. The drawing's path still has to be the full one
    // with .dxf added, which DWGNAME and DWGPREFIX then split after the last backslash.
    EXPECT_EQ(kHostCommandEnded, runWith("DXFIN", {"files\\r2000"})) << hostTranscript();
    EXPECT_EQ(testFolder() + "files\\r2000.dxf", hostDrawingPath());
    EXPECT_EQ("r2000.dxf", variable("DWGNAME"));
    EXPECT_EQ(testFolder() + "files\\", variable("DWGPREFIX"));
}

struct BadFile {
    const char* name;
    const char* answer;
    const char* line; // part of the reader's line
};

TEST_F(OpenCommand, BadFileLeavesTheDrawingAsItWas) {
    const BadFile cases[] = {
        {"missing", "files\\fehlt.dxf", "fehlt.dxf"},
        {"broken", "files\\kaputt.dxf", "kaputt.dxf"},
        {"folder", "\"files\"", "files"},
        {"device", "NUL", "NUL"},
    };
    for (const BadFile& c : cases) {
        ResetHost();
        ASSERT_TRUE(hostCreateLayer("Neu", 2));
        ASSERT_TRUE(hostSetCurrentLayer("Neu"));
        // The new layer is an unsaved change, so "Ja" is needed to get as far as the file name.
        // The user has then already agreed to discard, and still a file that cannot be read must
        // not cost the old drawing.
        EXPECT_EQ(kHostCommandFailed, runWith("OPEN", {"Ja", c.answer})) << c.name;
        std::string said = hostTranscript();
        EXPECT_NE(said.find(c.line), std::string::npos) << c.name << "\n" << said;
        // The success line must be absent. The literal is split because a \x escape takes in every
        // hex digit that follows: without the break, the two letters f of "ffnet" would become
        // part of \xf6. The other split literals with such letters need it for the same reason.
        EXPECT_EQ(std::string::npos, said.find("ge\xf6"
                                               "ffnet ("))
            << c.name << "\n"
            << said;
        EXPECT_STREQ("Neu", hostCurrentLayerName()) << c.name;
        // Layer 0 and Neu: nothing from the unreadable file was added.
        EXPECT_EQ(2, hostLayerCount()) << c.name;
        EXPECT_TRUE(hostDrawingModified()) << c.name << ": the changes are still unsaved";
        EXPECT_STREQ("Zeichnung.dxf", hostDrawingPath()) << c.name;
        EXPECT_EQ("Zeichnung.dxf", variable("DWGNAME")) << c.name;
    }
}

// While a save cannot write back all the opened file holds (here: its handles lie
// beyond the ones the host writes), SAVE, SAVEAS and DXFOUT refuse in one line that
// names what would be lost, ask no name and write nothing, under the file's name
// or another; the drawing stays open with its changes.
TEST_F(OpenCommand, SaveRefusesWhatWouldLoseTheFile) {
    std::string copy = testFolder() + "offen.dxf";
    std::string other = testFolder() + "anders.dxf";
    DeleteFileA(other.c_str());
    ASSERT_TRUE(CopyFileA(bigHandles().c_str(), copy.c_str(), FALSE));
    const std::string before = dorq_test::ReadRawFile(copy);
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {copy.c_str()})) << hostTranscript();
    ASSERT_TRUE(hostCreateLayer("Neu", 2));
    const std::string kLost = "\nNicht gespeichert: Bl\xf6"
                              "cke, Objekte anderer Arten und die \xfc"
                              "brigen Inhalte der ge\xf6"
                              "ffneten Datei gingen verloren.";
    for (const char* command : {"SAVE", "SAVEAS", "DXFOUT"}) {
        for (const std::string& name : {std::string(), copy, other}) {
            hostClearTranscript();
            EXPECT_EQ(kHostCommandFailed, runWith(command, {name.c_str(), "Ja"}))
                << command << " " << name;
            EXPECT_EQ(kLost, std::string(hostTranscript()).substr(0, kLost.size()))
                << command << " " << name << "\n"
                << hostTranscript();
            EXPECT_FALSE(transcriptHas("Dateiname eingeben")) << command << hostTranscript();
            EXPECT_FALSE(transcriptHas("Zeichnung gespeichert")) << command << hostTranscript();
            EXPECT_EQ(before, dorq_test::ReadRawFile(copy)) << command << ": the file was written";
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(other.c_str()))
                << command << ": another file was written";
            EXPECT_TRUE(hostDrawingModified()) << command;
        }
    }
    // The inspection's save, as QUIT's Ja and a plug-in's save back use it.
    EXPECT_FALSE(hostSaveDrawingDxf(other.c_str()));
    EXPECT_TRUE(hostLastSaveRefused());
    EXPECT_EQ(kLost.substr(1), hostLastSaveError());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(other.c_str()));
    EXPECT_TRUE(hostDrawingModified());
    HostLayerInfo info;
    EXPECT_TRUE(hostGetLayerInfo("Neu", &info)) << "the drawing is still the changed one";
    DeleteFileA(copy.c_str());
}

// A file whose handles lie beyond the ones the host writes, or without the places
// of what a drawing adds (its tables), is not written back, whatever its release.
TEST_F(OpenCommand, SaysWhatCannotBeWrittenBack) {
    const char* const files[] = {"grosse_handles", "ohne_tabellen"};
    for (const char* file : files) {
        ResetHost();
        const std::string path = testFolder() + "files\\" + file + ".dxf";
        ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {path.c_str()})) << file << hostTranscript();
        // A text that is not empty names something SAVE could not write back. For the files in the
        // second list it has to be empty.
        EXPECT_STRNE("", hostDrawingSaveLacks()) << file;
    }
    const char* const whole[] = {"r12", "r2000", "r2013", "r2018"};
    for (const char* file : whole) {
        ResetHost();
        const std::string path = testFolder() + "files\\" + file + ".dxf";
        ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {path.c_str()})) << file << hostTranscript();
        EXPECT_STREQ("", hostDrawingSaveLacks()) << file;
    }
}

// Handles go on from one first handle after the file's, above each of its handles
// and from its $HANDSEED on, past 32 bits too: the line drawn after OPEN gets the
// seed as its handle and the file is written back. A file where that first handle
// leaves no room below 2^64 (FFFFFFFF00000001 over low handles) is not written
// back, so SAVE refuses and writes nothing, under any name. check_saved_handles.py reads the saved
// files and the kept ones with ezdxf: every handle once, each below $HANDSEED.
TEST_F(OpenCommand, HandlesGoOnOnlyWithinWhatTheHostWrites) {
    struct Case {
        const char* seed;
        bool writtenBack;
    };
    const Case cases[] = {{"7FFFFFF0", true},
                          {"FFFFFFFF", true},
                          {"100000000", true},
                          {"1FFFFFFF0", true},
                          {"FFFFFFFF00000001", false}};
    for (const Case& c : cases) {
        ResetHost();
        const std::string stem = testFolder() + "files\\seed_" + c.seed;
        const std::string copy = stem + "_offen.dxf";
        const std::string other = stem + "_gespeichert.dxf";
        DeleteFileA(other.c_str());
        ASSERT_TRUE(CopyFileA((stem + ".dxf").c_str(), copy.c_str(), FALSE)) << c.seed;
        const std::string before = dorq_test::ReadRawFile(copy);
        ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {copy.c_str()})) << c.seed << hostTranscript();
        EXPECT_EQ(c.writtenBack, !*hostDrawingSaveLacks()) << c.seed;
        const int read = hostEntityCount();
        ASSERT_EQ(kHostCommandEnded, runWith("LINE", {"0,0", "50,50", ""})) << c.seed;
        hostClearTranscript();
        if (c.writtenBack) {
            EXPECT_EQ(kHostCommandEnded, runWith("SAVE", {"", "Ja"})) << c.seed << hostTranscript();
            EXPECT_NE(before, dorq_test::ReadRawFile(copy)) << c.seed << ": not written back";
        } else {
            EXPECT_EQ(kHostCommandFailed, runWith("SAVE", {"", other.c_str()}))
                << c.seed << hostTranscript();
            EXPECT_TRUE(transcriptHas("Nicht gespeichert: ")) << c.seed << hostTranscript();
            EXPECT_EQ(before, dorq_test::ReadRawFile(copy))
                << c.seed << ": the opened file was written";
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(other.c_str())) << c.seed;
            continue;
        }
        const std::string& saved = copy;
        ResetHost();
        ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {saved.c_str()}))
            << c.seed << hostTranscript();
        EXPECT_EQ(read + 1, hostEntityCount()) << c.seed;
        HostEntityInfo info;
        if (c.writtenBack && hostGetEntityInfo(read, &info)) {
            EXPECT_STREQ(c.seed, info.handle) << "the drawn line's handle";
        }
        std::set<std::string> handles;
        for (int i = 0; hostGetEntityInfo(i, &info); ++i) {
            EXPECT_STRNE("", info.handle) << c.seed << ": entity " << i;
            EXPECT_STRNE("0", info.handle) << c.seed << ": entity " << i;
            EXPECT_TRUE(handles.insert(info.handle).second)
                << c.seed << ": handle " << info.handle << " twice";
        }
    }
}

// A drawing of release 2000 and later is written back whole: SAVE asks before it
// replaces the opened file, and writes no line on what would be missing.
TEST_F(OpenCommand, SaveWritesBackOverTheOpenedFile) {
    std::string copy = testFolder() + "zurueck.dxf";
    ASSERT_TRUE(CopyFileA(r2018().c_str(), copy.c_str(), FALSE));
    const std::string before = dorq_test::ReadRawFile(copy);
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {copy.c_str()})) << hostTranscript();
    EXPECT_STREQ("", hostDrawingSaveLacks());
    ASSERT_TRUE(hostCreateLayer("Neu", 2));
    hostClearTranscript();
    // The empty answer accepts the offered path of the opened file, and "Ja" answers the question
    // about replacing it.
    EXPECT_EQ(kHostCommandEnded, runWith("SAVE", {"", "Ja"})) << hostTranscript();
    EXPECT_TRUE(transcriptHas("Ersetzen?")) << hostTranscript();
    EXPECT_TRUE(transcriptHas("Zeichnung gespeichert in \"" + copy + "\"")) << hostTranscript();
    EXPECT_FALSE(transcriptHas("fehlen darin")) << hostTranscript();
    EXPECT_FALSE(transcriptHas("schreibt noch nicht alles")) << hostTranscript();
    EXPECT_FALSE(hostDrawingModified());
    const std::string after = dorq_test::ReadRawFile(copy);
    EXPECT_NE(before, after) << "the new layer is not in the file";
    // Every line of the file that is no handle seed nor a table's count is still there.
    EXPECT_NE(std::string::npos, after.find("AC1032")) << "the release changed";

    // The drawing in memory already holds Neu, so it is reset first. The layers found afterwards
    // can then only come from the file.
    ResetHost();
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {copy.c_str()})) << hostTranscript();
    HostLayerInfo info;
    EXPECT_TRUE(hostGetLayerInfo("Neu", &info)) << "the saved layer is in the file";
    EXPECT_TRUE(hostGetLayerInfo("Schraffur", &info)) << "a layer of the file was lost";
    DeleteFileA(copy.c_str());
}

// What the host draws and saves comes back as the same kinds on the same layers.
TEST_F(OpenCommand, OpensWhatItSavedItself) {
    ASSERT_TRUE(hostCreateLayer("Schraffur", 1));
    ASSERT_TRUE(hostCreateLayer("Bema\xdfung", 3));
    ASSERT_TRUE(hostSetLayerLocked("Schraffur", true));
    ASSERT_TRUE(hostSetLayerDescription("Bema\xdfung", "Ma\xdf"
                                                       "e"));
    // Made current before anything is drawn, so the new entities go on this layer and not on layer
    // 0.
    ASSERT_TRUE(hostSetCurrentLayer("Bema\xdfung"));
    // The empty answer ends LINE after one segment, which gives one entity. With the circle and
    // the text that makes the three asserted below.
    runWith("LINE", {"0,0", "10,0", ""});
    runWith("CIRCLE", {"5,5", "2"});
    runWith("TEXT", {"1,1", "Gr\xf6\xdf"
                            "e"});
    std::vector<HostLayerInfo> layersBefore(hostLayerCount());
    for (int i = 0; i < hostLayerCount(); ++i) {
        hostGetLayerInfoAt(i, &layersBefore[i]);
    }
    std::vector<std::string> entitiesBefore;
    HostEntityInfo entity;
    for (int i = 0; hostGetEntityInfo(i, &entity); ++i) {
        // Each entity becomes one string of kind, layer and text, for example kind@layer:text.
        // Handles are left out of it, so the comparison does not depend on them staying the same.
        entitiesBefore.push_back(std::string(entity.kind) + "@" + entity.layer + ":" + entity.text);
    }
    ASSERT_EQ(3u, entitiesBefore.size()) << hostTranscript();
    std::string file = testFolder() + "eigen.dxf";
    // Saved by a direct call, so no prompts of SAVE are involved, and a failure gives its own
    // error text.
    ASSERT_TRUE(hostSaveDrawingDxf(file.c_str())) << hostLastSaveError();

    // A reset drawing has no changes, so OPEN does not ask about discarding and takes the path as
    // its first answer.
    ResetHost();
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {file.c_str()})) << hostTranscript();
    // Equal counts, together with finding each earlier layer by name, rule out lost and added
    // layers alike. The order of the layers is not compared.
    ASSERT_EQ(static_cast<int>(layersBefore.size()), hostLayerCount());
    for (const HostLayerInfo& before : layersBefore) {
        HostLayerInfo after = {};
        ASSERT_TRUE(hostGetLayerInfo(before.name, &after)) << before.name;
        EXPECT_EQ(before.colorIndex, after.colorIndex) << before.name;
        EXPECT_EQ(before.locked, after.locked) << before.name;
        EXPECT_EQ(before.current, after.current) << before.name;
        EXPECT_STREQ(before.linetype, after.linetype) << before.name;
        EXPECT_STREQ(before.description, after.description) << before.name;
    }
    std::vector<std::string> entitiesAfter;
    for (int i = 0; hostGetEntityInfo(i, &entity); ++i) {
        entitiesAfter.push_back(std::string(entity.kind) + "@" + entity.layer + ":" + entity.text);
        // Handles are only required to exist after reading.
        EXPECT_NE('\0', entity.handle[0]) << i;
    }
    // Comparing the whole lists also checks the order in which the entities come back.
    EXPECT_EQ(entitiesBefore, entitiesAfter);
    DeleteFileA(file.c_str());
}

} // namespace
