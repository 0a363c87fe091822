// U and REDO with the real module loaded: what its reactor does at a hatch's start
// and end (the preset layer made, the current layer switched and put back) and
// what LAYERVORGABEPRUEFEN ... Ja moves belong to that command's one step. Held
// against the drawing before, object by object and layer by layer, and the file
// SAVE writes after U against the file before the step.
#include "tests/support/module_fixture.h"

#include "bench/check_drawing_file.h"
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_drawing.h"
#include "tests/drawing/drawing_picture.h"
#include "tests/support/stopwatch.h"
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <windows.h>

#include <algorithm>
#include <stdio.h>
#include <string>
#include <vector>

namespace {

using namespace scene;

const char kPresets[] = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=2\r\n"
                        "[BemassungsLayer]\r\nLayername=Bemassung\r\nLayerfarbe=3\r\n"
                        "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=5\r\n";
const char kCheck[] = "LAYERVORGABEPRUEFEN";
const char kUndone[] = " r\xfc"
                       "ckg\xe4ngig gemacht.";

struct Typed {
    const char* command;
    std::vector<std::string> answers;
};

std::string Step(const char* command, const std::vector<std::string>& answers = {}) {
    hostClearTranscript();
    EXPECT_EQ(kHostCommandEnded, RunCommand(command, answers)) << command << hostTranscript();
    return hostTranscript();
}

std::string Drawing(const char* name) {
    return testFolder() + "files\\" + name;
}

std::string Saved(const char* name) {
    const std::string path = testFolder() + name;
    EXPECT_TRUE(hostSaveDrawingDxf(path.c_str())) << name << ": " << hostLastSaveError();
    return dorq_test::ReadRawFile(path);
}

struct HatchCase {
    const char* what;
    std::string options; // lines of [Optionen] and of the hatch's section
    std::vector<Typed> before;
    const char* currentAfter;
};

class UndoWithModule : public ModuleFixture {};

// The switch is part of the hatch's step, whatever it did: U takes back the
// hatch, the layer it made or changed and the current layer it left.
TEST_F(UndoWithModule, TheSwitchOfAHatchIsPartOfItsStep) {
    const HatchCase cases[] = {
        {"the preset layer made", "", {}, "0"},
        {"the preset layer there already", "", {{"-LAYER", {"Neu", "Schraffur", ""}}}, "0"},
        {"kept current (Zuruecksetzen=0)", "[Optionen]\r\nZuruecksetzen=0\r\n", {}, "Schraffur"},
        {"a frozen preset layer thawed (Auftauen=1)",
         "[Optionen]\r\nAuftauen=1\r\n",
         {{"-LAYER", {"Neu", "Schraffur", "FR", "Schraffur", ""}}},
         "0"},
        {"an existing layer given the preset's colour (EigenschaftenErzwingen=1)",
         "[Optionen]\r\nEigenschaftenErzwingen=1\r\n",
         {{"-LAYER", {"Neu", "Schraffur", "F", "9", "Schraffur", ""}}},
         "0"},
        {"a new layer with a linetype loaded for it, its weight, plot flag and description",
         "[SchraffurLayer]\r\nLinientyp=GESTRICHELT\r\nLinienstaerke=50\r\nPlotten=0\r\n"
         "Beschreibung=Schraffuren\r\n",
         {{"-LAYER", {"Neu", "Wand", "S", "Wand", ""}}},
         "Wand"},
    };
    for (const HatchCase& c : cases) {
        hostNewDrawing();
        WritePresets(std::string(kPresets) + c.options);
        for (const Typed& typed : c.before) {
            ASSERT_EQ(kHostCommandEnded, RunCommand(typed.command, typed.answers)) << c.what;
        }
        const DrawingPicture before = DrawingPicture::Take();
        const int steps = hostUndoStepCount();
        ASSERT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"})) << c.what << hostTranscript();
        const DrawingPicture after = DrawingPicture::Take();
        EXPECT_EQ("Schraffur", LastEntityLayer()) << c.what;
        EXPECT_EQ(c.currentAfter, CurrentLayer()) << c.what;
        EXPECT_EQ(steps + 1, hostUndoStepCount()) << c.what << ": one step";

        EXPECT_EQ("\nHATCH" + std::string(kUndone), Step("U")) << c.what;
        EXPECT_EQ("", DrawingPicture::Take().differenceTo(before)) << c.what << ", undone";
        Step("REDO");
        EXPECT_EQ("", DrawingPicture::Take().differenceTo(after)) << c.what << ", redone";
        Step("UNDO", {"9"});
        EXPECT_EQ(0, hostEntityCount()) << c.what;
        EXPECT_EQ(1, hostLayerCount()) << c.what << ": past the start, only layer 0";
        EXPECT_EQ(1, hostLinetypeCount()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

// A module may switch for U, UNDO and REDO too ([Befehle] names them): what its
// reactor does around them is taken back with them, so that every step finds the
// drawing as it left it.
TEST_F(UndoWithModule, WhatAModuleDoesAroundUIsNoStep) {
    WritePresets(std::string(kPresets) +
                 "[Befehle]\r\nU=TextLayer\r\nUNDO=TextLayer\r\nREDO=TextLayer\r\n");
    ASSERT_EQ(kHostCommandEnded, RunCommand("-LAYER", {"Neu", "Wand", "S", "Wand", ""}));
    const DrawingPicture start = DrawingPicture::Take();
    ASSERT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"}));
    const DrawingPicture hatched = DrawingPicture::Take();
    const std::string said = Step("U");
    EXPECT_NE(std::string::npos, said.find("\nHATCH" + std::string(kUndone))) << said;
    EXPECT_EQ("", DrawingPicture::Take().differenceTo(start)) << "undone";
    Step("REDO");
    EXPECT_EQ("", DrawingPicture::Take().differenceTo(hatched)) << "redone";
    Step("UNDO", {"2"});
    EXPECT_EQ(1, hostLayerCount()) << "the module's layer of U went with U";
    EXPECT_EQ("0", CurrentLayer());
    Step("REDO");
    EXPECT_EQ("", DrawingPicture::Take().differenceTo(hatched)) << "all redone";
    EXPECT_EQ(2, hostUndoStepCount());
    EXPECT_EQ("", LeftOver());
}

struct TidyCase {
    const char* what;
    std::string options;
    std::vector<Typed> before; // after the drawing is opened
};

// A whole tidy is one step. U puts every moved object back on its layer with its
// own look, removes the preset layers the tidy made and leaves the rest; SAVE then
// writes the file the drawing was read from, as it was.
TEST_F(UndoWithModule, ATidyIsOneStepAndSaveAfterUWritesTheDrawingBefore) {
    const TidyCase cases[] = {
        {"objects keep their look", "", {}},
        {"VonLayer=1 gives them the look of the layer", "[Optionen]\r\nVonLayer=1\r\n", {}},
        {"a frozen and a switched-off preset layer thawed (Auftauen=1)",
         "[Optionen]\r\nAuftauen=1\r\nVonLayer=1\r\n",
         {{"-LAYER", {"FR", "Schraffur", "A", "BEMASSUNG", ""}}}},
    };
    for (const TidyCase& c : cases) {
        WritePresets(std::string(kPresets) + c.options);
        ASSERT_TRUE(hostOpenDrawingDxf(Drawing("bestand.dxf").c_str())) << hostLastOpenError();
        for (const Typed& typed : c.before) {
            ASSERT_EQ(kHostCommandEnded, RunCommand(typed.command, typed.answers)) << c.what;
        }
        const int stepsBefore = hostUndoStepCount();
        const DrawingPicture before = DrawingPicture::Take();
        const std::string fileBefore = Saved("vorher.dxf");
        Step(kCheck, {"Ja"});
        const DrawingPicture after = DrawingPicture::Take();
        ASSERT_NE("", after.differenceTo(before)) << c.what;
        ASSERT_EQ(stepsBefore + 1, hostUndoStepCount()) << c.what;
        HostLayerInfo hatches = {};
        ASSERT_TRUE(hostGetLayerInfo("Schraffur", &hatches));
        EXPECT_FALSE(hatches.frozen) << c.what;
        const std::string fileAfter = Saved("nachher.dxf");
        ASSERT_NE(fileBefore, fileAfter) << c.what;

        EXPECT_EQ("\n" + std::string(kCheck) + kUndone, Step("U")) << c.what;
        EXPECT_EQ("", DrawingPicture::Take().differenceTo(before)) << c.what << ", undone";
        EXPECT_TRUE(hostDrawingModified()) << c.what << ": the saved file holds the tidy";
        EXPECT_TRUE(fileBefore == Saved("zurueck.dxf")) << c.what << ": the file after U";
        EXPECT_TRUE(fileBefore == Saved("zurueck.dxf")) << c.what << ": and saved again";
        EXPECT_FALSE(hostDrawingModified()) << c.what;

        Step("REDO");
        EXPECT_EQ("", DrawingPicture::Take().differenceTo(after)) << c.what << ", redone";
        EXPECT_TRUE(fileAfter == Saved("wieder.dxf")) << c.what << ": the file after REDO";
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

// A drawing the host made itself, saved, hatched, saved over, taken back and saved
// again: the last file holds what the first did (compare_undone.py reads both).
TEST_F(UndoWithModule, SaveAfterUOfAHatchWritesTheDrawingBefore) {
    WritePresets(kPresets);
    ASSERT_EQ(kHostCommandEnded, RunCommand("LINE", {"0,0", "10,0", ""}));
    ASSERT_EQ(kHostCommandEnded, RunCommand("-LAYER", {"Neu", "Wand", "F", "4", "Wand", ""}));
    const DrawingPicture before = DrawingPicture::Take();
    Saved("neu_vorher.dxf");
    ASSERT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"}));
    Saved("neu_nachher.dxf");
    Step("U");
    EXPECT_EQ("", DrawingPicture::Take().differenceTo(before));
    Saved("neu_zurueck.dxf");
    Saved("neu_zurueck.dxf");
    Step("UNDO", {"2"});
    EXPECT_EQ(0, hostEntityCount());
    EXPECT_TRUE(hostDrawingModified());
}

// The file without the value of $HANDSEED.
std::string WithoutHandleSeed(const std::string& file) {
    const std::string variable = "$HANDSEED\r\n  5\r\n";
    const size_t at = file.find(variable);
    if (at == std::string::npos) {
        return file;
    }
    const size_t value = at + variable.size();
    return file.substr(0, value) + file.substr(file.find('\n', value) + 1);
}

struct SavedCase {
    Typed command;
    // It gives an object a handle, which no other object gets after it: the seed
    // of the file after U stays above it.
    bool handsOutAHandle;
};

// The write-back keeps the file's groups for what is as read: after U, every
// record a host command changed is so again.
TEST_F(UndoWithModule, SaveAfterUOfAHostCommandWritesTheOpenedFileAsItWas) {
    const SavedCase cases[] = {
        {{"-LAYER", {"F", "9", "Wand", "FR", "Moebel", ""}}, false},
        {{"-LAYER", {"T", "Eis", "E", "Aus", "ENT", "Gesperrt", ""}}, false},
        {{"-LAYER", {"LT", "GESTRICHELT", "Wand,0", "LS", "0.5", "Moebel", "P", "N", "Wand", ""}},
         false},
        {{"-LAYER", {"Neu", "Neu1,Neu2", "S", "Neu1", ""}}, false},
        {{"CLAYER", {"0"}}, false},
        {{"LINE", {"0,0", "5,5", ""}}, true},
        {{"HATCH", {"1,1"}}, true},
    };
    WritePresets(kPresets);
    for (const SavedCase& c : cases) {
        const std::string what = std::string(c.command.command) + " " + c.command.answers[0];
        ASSERT_TRUE(hostOpenDrawingDxf(Drawing("bestand.dxf").c_str())) << hostLastOpenError();
        const std::string before = Saved("vorher_befehl.dxf");
        ASSERT_EQ(kHostCommandEnded, RunCommand(c.command.command, c.command.answers)) << what;
        ASSERT_NE(before, Saved("nachher_befehl.dxf")) << what << " changed nothing";
        Step("U");
        const std::string undone = Saved("zurueck_befehl.dxf");
        EXPECT_TRUE(WithoutHandleSeed(before) == WithoutHandleSeed(undone)) << what;
        EXPECT_EQ(!c.handsOutAHandle, before == undone) << what;
    }
}

TEST_F(UndoWithModule, CommandsThatChangeNothingAreNoStep) {
    WritePresets(kPresets);
    ASSERT_TRUE(hostOpenDrawingDxf(Drawing("bestand.dxf").c_str())) << hostLastOpenError();
    ASSERT_EQ(kHostCommandEnded, RunCommand("-LAYER", {"F", "9", "Wand", ""}));
    Step("U");
    const DrawingPicture before = DrawingPicture::Take();
    const std::vector<Typed> nothing = {
        {kCheck, {"Nein"}}, {kCheck, {"Liste", ""}}, {"-LAYERVORGABE", {"?", "ESC"}},
        {"LAYLIST", {}},    {"ENTLIST", {}},
    };
    for (const Typed& typed : nothing) {
        RunCommand(typed.command, typed.answers);
        EXPECT_EQ(0, hostUndoStepCount()) << typed.command;
        EXPECT_EQ(1, hostRedoStepCount()) << typed.command << ": REDO still there";
        EXPECT_EQ("", DrawingPicture::Take().differenceTo(before)) << typed.command;
    }
    EXPECT_FALSE(hostDrawingModified());
    EXPECT_EQ("\n-LAYER wiederhergestellt.", Step("REDO"));
}

// A step keeps what it changed, not the drawing: the tidy of 100,000 objects
// costs some bytes per moved object, and taking it back no longer than the tidy.
TEST_F(UndoWithModule, TheCostOfATidyOfHundredThousandObjects) {
    const int objects = 100000;
    const int layers = 10000;
    const std::string path = testFolder() + "gross.dxf";
    ASSERT_TRUE(WriteCheckDrawingFile(path, objects, layers));
    WritePresets(kPresets);
    ASSERT_TRUE(hostOpenDrawingDxf(path.c_str())) << hostLastOpenError();
    const DrawingPicture before = DrawingPicture::Take();
    const Stopwatch tidying;
    RunCommand(kCheck, {"Ja"});
    const double tidy = tidying.seconds();
    const DrawingPicture after = DrawingPicture::Take();
    const size_t bytes = hostUndoBytes();
    const size_t changed = hostUndoObjectCount();
    // 66,660 objects moved, two preset layers made.
    EXPECT_EQ(66662u, changed);
    EXPECT_LE(bytes, 64 * changed) << bytes << " bytes for " << changed << " objects";
    std::vector<double> undos, redos;
    for (int round = 0; round < 5; ++round) {
        const Stopwatch undoing;
        RunCommand("U", {});
        undos.push_back(undoing.seconds());
        if (round == 0) {
            EXPECT_EQ("", DrawingPicture::Take().differenceTo(before));
        }
        const Stopwatch redoing;
        RunCommand("REDO", {});
        redos.push_back(redoing.seconds());
    }
    EXPECT_EQ("", DrawingPicture::Take().differenceTo(after));
    std::sort(undos.begin(), undos.end());
    std::sort(redos.begin(), redos.end());
    const double undo = undos[undos.size() / 2];
    EXPECT_LE(undo, tidy) << "U takes no longer than the tidy";
    printf("tidy of %d objects: %.1f ms; its step: %lu bytes for %lu changed objects (%.1f a "
           "piece); U %.1f ms, REDO %.1f ms (medians of 5)\n",
           objects, tidy * 1e3, (unsigned long)bytes, (unsigned long)changed,
           double(bytes) / double(changed), undo * 1e3, redos[redos.size() / 2] * 1e3);
    DeleteFileA(path.c_str());
}

} // namespace
