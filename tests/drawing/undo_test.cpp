// U, UNDO and REDO over the host's own commands: each command that changes the
// drawing is one step, and undoing it gives back the drawing before it, object by
// object and layer by layer; redoing gives back the drawing after it.
#include "tests/drawing/command_fixture.h"
#include "tests/drawing/drawing_picture.h"

#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "hostapi/entity.h"
#include "hostapi/block_table.h"

#include <string>
#include <vector>

namespace {

// Drives the host through typed commands and compares pictures of the drawing taken before and
// after them. The table of cases runs through one long test that undoes and redoes each command
// alone and together with its setup. The other tests cover the count UNDO asks for, what empties
// the lists, the modified flag, access to undone objects, and entities changed by commands
// registered here. The fixture's step is for U, UNDO and REDO calls that must end normally, while
// type leaves the outcome to the caller. The undo and redo lists belong to the host, so the order
// of the calls within a test matters.
struct Typed {
    const char* command;
    std::vector<const char*> answers;
};

// Each entry of before must change the drawing, because the test asserts as many steps as there
// are entries. With changes false, the command must leave both the drawing and the number of steps
// alone.
struct UndoCase {
    const char* what;
    std::vector<Typed> before; // each its own step
    Typed command;
    bool changes; // the command is a step
};

// The literal is split after \xfc because a hex escape takes in every hex digit that follows, and
// the c of the next part is one. After \xe4 comes an n, which ends the escape by itself.
const char kUndone[] = " r\xfc"
                       "ckg\xe4ngig gemacht.";
const char kNothing[] = "\nNichts r\xfc"
                        "ckg\xe4ngig zu machen.";
const char kNothingMore[] = "\nNichts mehr r\xfc"
                            "ckg\xe4ngig zu machen.";

// Shared setup commands; each adds exactly one step when the drawing does not have its layer yet.
const Typed kLayerA = {"-LAYER", {"Neu", "A", ""}};
const Typed kLayerB = {"-LAYER", {"Neu", "B", ""}};
const Typed kLine = {"LINE", {"0,0", "5,0", ""}};

// The answers mix option letters with layer names. In "FR", "A", "A", "B" the first A is the layer
// to freeze and the second is the option that switches layer B off.
const UndoCase kCases[] = {
    {"lines of one command", {}, {"LINE", {"0,0", "5,0", "5,5", "0,5", ""}}, true},
    {"a circle after a line", {kLine}, {"CIRCLE", {"1,1", "3"}}, true},
    {"a hatch on the current layer", {kLayerA, {"CLAYER", {"A"}}}, {"HATCH", {"1,1"}}, true},
    {"a text", {}, {"TEXT", {"1,1", "Grundriss"}}, true},
    {"two new layers", {kLine}, {"-LAYER", {"Neu", "A,B", ""}}, true},
    {"a layer's colour", {kLayerA}, {"-LAYER", {"F", "3", "A", ""}}, true},
    {"frozen, off and locked",
     {kLayerA, kLayerB},
     {"-LAYER", {"FR", "A", "A", "B", "SP", "A,B", ""}},
     true},
    {"a linetype loaded for two layers",
     {kLayerA, kLayerB},
     {"-LAYER", {"LT", "GESTRICHELT", "A,B", ""}},
     true},
    {"lineweight and plot flag",
     {kLayerA},
     {"-LAYER", {"LS", "0.5", "A,0", "P", "N", "A", ""}},
     true},
    {"the current layer", {kLayerA}, {"CLAYER", {"A"}}, true},
    // The layer that was current is frozen once another is: undone, it is thawed
    // after it is current again, redone the other way round.
    {"another current layer, the old one frozen",
     {kLayerA, kLine},
     {"-LAYER", {"S", "A", "FR", "0", ""}},
     true},
    {"a frozen layer thawed and made current",
     {kLayerA, {"-LAYER", {"FR", "A", ""}}},
     {"-LAYER", {"T", "A", "S", "A", ""}},
     true},
    {"a new layer made current, a line drawn on it",
     {kLine},
     {"-LAYER", {"Neu", "C", "S", "C", ""}},
     true},
    {"the list of layers changes nothing", {kLayerA}, {"LAYLIST", {}}, false},
    {"the list of objects changes nothing", {kLine}, {"ENTLIST", {}}, false},
    {"the current layer left as it is", {kLayerA}, {"CLAYER", {""}}, false},
    {"a colour the layer has", {kLayerA}, {"-LAYER", {"F", "7", "A", ""}}, false},
    {"a command cancelled at once", {kLine}, {"CIRCLE", {"ESC"}}, false},
};

class Undo : public CommandTest {
protected:
    // The base fixture is set up first; the file and open commands are then added for the tests
    // that type SAVE and OPEN.
    void SetUp() override {
        CommandTest::SetUp();
        hostRegisterFileCommands();
        hostRegisterOpenCommands();
    }

    // Checks nothing itself, so that a cancelled command can be typed through it too.
    HostCommandOutcome type(const Typed& typed) { return runAnswers(typed.command, typed.answers); }

    // Runs U, UNDO or REDO and gives back what it said.
    std::string step(const char* command, std::vector<const char*> answers = {}) {
        // Cleared first, so that the text given back belongs to this command alone and can be
        // compared whole.
        hostClearTranscript();
        EXPECT_EQ(kHostCommandEnded, runAnswers(command, answers)) << command << hostTranscript();
        return hostTranscript();
    }
};

// Runs each case from a reset host: setup, command, U, REDO, then everything undone by one UNDO
// and brought back by one REDO. The pictures fresh, before and after are the three states it must
// land on exactly.
TEST_F(Undo, EachCommandIsOneStepUndoneAndRedoneWhole) {
    for (const UndoCase& c : kCases) {
        ResetHost();
        const DrawingPicture fresh = DrawingPicture::Take();
        for (const Typed& typed : c.before) {
            ASSERT_EQ(kHostCommandEnded, type(typed)) << c.what << ": " << typed.command;
        }
        const int stepsBefore = hostUndoStepCount();
        // Shows that the reset left no steps behind and that each setup command made exactly one;
        // the later counts build on this.
        ASSERT_EQ(int(c.before.size()), stepsBefore) << c.what;
        const DrawingPicture before = DrawingPicture::Take();
        // The outcome is not checked here, because the table also holds a command that is
        // cancelled.
        type(c.command);
        const DrawingPicture after = DrawingPicture::Take();
        const std::string name = c.command.command;
        if (!c.changes) {
            EXPECT_EQ("", after.differenceTo(before)) << c.what;
            EXPECT_EQ(stepsBefore, hostUndoStepCount()) << c.what << ": no step";
            // Without a setup step there would be nothing for U to take back, and so no REDO to
            // keep.
            if (!c.before.empty()) {
                // A command that changes nothing leaves REDO as it was.
                step("U");
                // Typed again between U and REDO. REDO must still find the last setup step, which
                // leads back to the picture before.
                type(c.command);
                EXPECT_NE(std::string::npos, step("REDO").find(" wiederhergestellt."))
                    << c.what << "\n"
                    << hostTranscript();
                EXPECT_EQ("", DrawingPicture::Take().differenceTo(before)) << c.what;
            }
            continue;
        }
        // Without a real change, the comparisons after U and REDO would pass without proving
        // anything.
        ASSERT_NE("", after.differenceTo(before)) << c.what << ": the command changed nothing";
        EXPECT_EQ(stepsBefore + 1, hostUndoStepCount()) << c.what;

        EXPECT_EQ("\n" + name + kUndone, step("U")) << c.what;
        EXPECT_EQ("", DrawingPicture::Take().differenceTo(before)) << c.what << ", undone";
        EXPECT_EQ("\n" + name + " wiederhergestellt.", step("REDO")) << c.what;
        EXPECT_EQ("", DrawingPicture::Take().differenceTo(after)) << c.what << ", redone";
        // REDO has nothing left after the single undone step, and saying so must not disturb the
        // steps that UNDO takes back next.
        EXPECT_EQ("\nNichts wiederherzustellen.", step("REDO")) << c.what;

        // Past the start: every step undone, the rest said.
        const std::string past = step("UNDO", {"99"});
        // The cases have one to three steps, so 99 undoes them all and then runs out. That ending
        // has its own message; kNothing is for a U that finds no step from the start.
        EXPECT_NE(std::string::npos, past.find("\n" + name + kUndone)) << c.what << past;
        EXPECT_NE(std::string::npos, past.find(kNothingMore)) << c.what << past;
        EXPECT_EQ("", DrawingPicture::Take().differenceTo(fresh)) << c.what << ", all undone";
        EXPECT_FALSE(hostDrawingModified()) << c.what << ": as it was made";
        EXPECT_EQ(kNothing, step("U")) << c.what;
        EXPECT_EQ("", DrawingPicture::Take().differenceTo(fresh)) << c.what;

        // REDO brings back what that UNDO undid, all of it.
        step("REDO");
        // One REDO covers the whole UNDO before it: with two setup steps, all three steps come
        // back at once.
        EXPECT_EQ("", DrawingPicture::Take().differenceTo(after)) << c.what << ", all redone";
        EXPECT_TRUE(hostDrawingModified()) << c.what;
        // An object left open by undoing or redoing would make the next U fail.
        EXPECT_EQ(0, hostOpenObjectCount()) << c.what;
    }
}

TEST_F(Undo, UndoAsksHowManyAndTakesOnlyAWholeNumber) {
    for (int i = 0; i < 3; ++i) {
        type(kLine);
    }
    // All three answers go to one run: "zwei" and "0" are refused and the question is put again,
    // then "2" leaves one of the three steps.
    const std::string said = step("UNDO", {"zwei", "0", "2"});
    EXPECT_NE(std::string::npos, said.find("Anzahl der r\xfc"
                                           "ckg\xe4ngig zu machenden Vorg\xe4nge <1>: "))
        << said;
    EXPECT_NE(std::string::npos,
              said.find("\nUng\xfcltige Anzahl: \"zwei\" (erwartet: eine ganze Zahl ab 1)"))
        << said;
    EXPECT_NE(std::string::npos, said.find("\nUng\xfcltige Anzahl: \"0\"")) << said;
    EXPECT_EQ(1, hostUndoStepCount());
    step("UNDO", {""});
    EXPECT_EQ(0, hostUndoStepCount()) << "Enter takes one";
    EXPECT_EQ(kHostCommandCancelled, run("UNDO", {"ESC"}));
    // The count is in steps, two from the first UNDO and one from the second; the cancelled UNDO
    // adds none. REDO still works by whole UNDO commands, so the next one brings back a single
    // step.
    EXPECT_EQ(2 + 1, hostRedoStepCount());
    // The forms scripts use.
    step("_REDO");
    EXPECT_EQ(1, hostUndoStepCount()) << "REDO brings back what the last UNDO undid";
    step("_U");
    // U has already taken the only step, so this UNDO finds none; step still expects it to end
    // normally.
    step("_UNDO", {"1"});
    EXPECT_EQ(0, hostUndoStepCount());
}

TEST_F(Undo, ANewStepEndsRedo) {
    type(kLine);
    step("U");
    type({"CIRCLE", {"1,1", "3"}});
    EXPECT_EQ("\nNichts wiederherzustellen.", step("REDO"));
    // The one entity is the circle: the undone line went with the redo list.
    EXPECT_EQ(1, hostEntityCount());
    EXPECT_EQ(1, hostUndoStepCount());
}

// No step is undone or redone on top of a change that is in none: it could find
// the drawing other than it left it.
TEST_F(Undo, AChangeOutsideACommandEndsTheList) {
    // After one U there are two steps to undo and one to redo, so both lists have something to
    // lose when the outside change comes.
    type(kLine);
    type(kLayerA);
    type(kLayerB);
    step("U");
    // Called directly and not through a command, so the new layer belongs to no step.
    ASSERT_TRUE(hostCreateLayer("Draussen", 2));
    EXPECT_EQ("\nNichts wiederherzustellen.", step("REDO"));
    EXPECT_EQ(kNothing, step("U"));
    EXPECT_EQ(1, hostEntityCount());
    HostLayerInfo info;
    EXPECT_TRUE(hostGetLayerInfo("A", &info));
    EXPECT_TRUE(hostGetLayerInfo("Draussen", &info)) << "nobody can undo it";
    EXPECT_TRUE(hostDrawingModified()) << "no step leads back to the drawing as it was made";
    // B can be made again, since the U above took it out. This step starts a new list on top of
    // the outside change.
    type(kLayerB);
    step("U");
    EXPECT_TRUE(hostGetLayerInfo("Draussen", &info)) << "the step after it takes back its own";
    EXPECT_FALSE(hostGetLayerInfo("B", &info));
}

TEST_F(Undo, TheChangedFlagFollowsTheSavedStep) {
    type(kLine);
    EXPECT_TRUE(hostDrawingModified());
    step("U");
    EXPECT_FALSE(hostDrawingModified()) << "undone back to the drawing as it was made";
    step("REDO");
    EXPECT_TRUE(hostDrawingModified());
    ASSERT_EQ(kHostCommandEnded, run("SAVE", {"undo_flag"})) << hostTranscript();
    EXPECT_FALSE(hostDrawingModified());
    step("U");
    EXPECT_TRUE(hostDrawingModified()) << "the file holds the line";
    step("REDO");
    EXPECT_FALSE(hostDrawingModified()) << "back at what was saved";
    step("U");
    // The list is one step long again, as it was at the save, but the step is another one. The
    // flag must therefore follow the saved step itself and not the number of steps.
    type({"CIRCLE", {"1,1", "3"}});
    EXPECT_TRUE(hostDrawingModified());
    step("U");
    EXPECT_TRUE(hostDrawingModified()) << "the saved step was dropped by the circle";
    DeleteFileA("undo_flag.dxf");
}

TEST_F(Undo, OpenAndANewDrawingStartAnEmptyList) {
    type(kLine);
    ASSERT_EQ(kHostCommandEnded, run("SAVE", {"undo_open"})) << hostTranscript();
    // A change after the save, so that the drawing is modified when OPEN runs; "Ja" is answered
    // ahead of the file name. The layer must not survive as a step in the opened drawing.
    type(kLayerA);
    ASSERT_EQ(kHostCommandEnded, run("OPEN", {"Ja", "undo_open"})) << hostTranscript();
    EXPECT_EQ(0, hostUndoStepCount());
    EXPECT_EQ(kNothing, step("U"));
    EXPECT_EQ(1, hostEntityCount());
    EXPECT_FALSE(hostDrawingModified());
    // Gives the new drawing a step to drop; otherwise the zero counts would show nothing.
    type(kLine);
    hostNewDrawing();
    EXPECT_EQ(0, hostUndoStepCount());
    EXPECT_EQ(0, hostRedoStepCount());
    DeleteFileA("undo_open.dxf");
}

// What an undo took out is out of reach: its id opens nothing until REDO.
TEST_F(Undo, AnUndoneObjectCannotBeOpened) {
    type(kLine);
    // Fetches the line's id by way of model space. All that is opened here is closed again before
    // the next command, because U and UNDO fail while an object is open.
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Acad::eOk, drawing()->getBlockTable(blocks, AcDb::kForRead));
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead));
    AcDbBlockTableRecordIterator* it = nullptr;
    ASSERT_EQ(Acad::eOk, space->newIterator(it));
    AcDbObjectId line;
    ASSERT_EQ(Acad::eOk, it->getEntityId(line));
    delete it;
    space->close();
    blocks->close();
    AcDbObjectId layerA;
    type(kLayerA);
    AcDbLayerTable* table = openTable(AcDb::kForRead);
    ASSERT_EQ(Acad::eOk, table->getAt("A", layerA));
    table->close();

    // Takes back the layer and the line together, so that both ids are stale for the two opens
    // below.
    step("UNDO", {"2"});
    AcDbObject* object = nullptr;
    EXPECT_EQ(Acad::eNotInDatabase, acdbOpenObject(object, line, AcDb::kForRead));
    EXPECT_EQ(Acad::eNotInDatabase, acdbOpenObject(object, layerA, AcDb::kForWrite));
    table = openTable(AcDb::kForRead);
    EXPECT_FALSE(table->has("A"));
    table->close();
    EXPECT_TRUE(hostCreateLayer("A", 4)) << "the name is free again";

    // The layer created above lies outside any command and has ended the redo list, so the return
    // of an undone line needs a drawing of its own.
    hostNewDrawing();
    type(kLine);
    step("U");
    step("REDO");
    EXPECT_EQ(1, hostEntityCount());
}

// The colour index of model space's index-th entity, set by a command of the
// test's own, as a module's command sets it.
struct Recolour {
    int entity;
    int colour;
};

// Opens the entity at a position counted from 0, hands it to use together with value, and closes
// it. If the position is past the end or the entity does not open, use is not called and the
// result is false. As use is a plain function pointer, a lambda passed here cannot capture; value
// carries what it needs.
bool withEntity(int index, AcDb::OpenMode mode, void (*use)(AcDbEntity&, int), int value) {
    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blocks = nullptr;
    if (drawing->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) {
        return false;
    }
    AcDbBlockTableRecord* space = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
    blocks->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (int i = 0; i < index && !it->done(); ++i) {
        it->step();
    }
    AcDbEntity* entity = nullptr;
    const bool found = !it->done() && it->getEntity(entity, mode) == Acad::eOk;
    delete it;
    // The entity stays open by itself after the iterator and the space are gone, and is closed
    // only once use is done with it.
    space->close();
    if (found) {
        use(*entity, value);
        entity->close();
    }
    return found;
}

// The context is the Recolour given at registration, so one function serves several commands. A
// missing entity makes the command fail.
HostCommandOutcome recolour(void* context) {
    const Recolour& change = *static_cast<const Recolour*>(context);
    return withEntity(
               change.entity, AcDb::kForWrite,
               [](AcDbEntity& entity, int colour) { entity.setColorIndex(Adesk::UInt16(colour)); },
               change.colour)
               ? kHostCommandEnded
               : kHostCommandFailed;
}

int colourOf(int index) {
    // Static because the lambda cannot capture a local variable. It is set to -1 on each call, so
    // that an entity that could not be read does not show the colour of an earlier call.
    static int colour;
    colour = -1;
    withEntity(
        index, AcDb::kForRead, [](AcDbEntity& entity, int) { colour = entity.colorIndex(); }, 0);
    return colour;
}

// An entity's look is taken once a step, by the step's serial; the serials start
// again after 255 steps, and no entity keeps one a new step could have.
TEST_F(Undo, AnEntityChangedAgainAfterManyStepsIsTakenAgain) {
    // Static because the registered commands keep pointers to these beyond a single run of the
    // test; registered keeps a repeated run from adding the commands twice.
    static const Recolour first = {0, 1}, again = {0, 2}, other = {1, 3};
    static bool registered = false;
    if (!registered) {
        hostAddBuiltinCommand("ERSTE_FARBE", recolour, const_cast<Recolour*>(&first), 0);
        hostAddBuiltinCommand("NOCHMAL_FARBE", recolour, const_cast<Recolour*>(&again), 0);
        hostAddBuiltinCommand("ANDERE_FARBE", recolour, const_cast<Recolour*>(&other), 0);
        registered = true;
    }
    // The range lies on both sides of 255, where the serials start again, so that an entity's old
    // serial meets the new step's at some count.
    for (int between = 250; between <= 260; ++between) {
        ResetHost();
        type({"LINE", {"0,0", "5,0", "5,5", ""}});
        ASSERT_EQ(2, hostEntityCount());
        ASSERT_EQ(kHostCommandEnded, run("ERSTE_FARBE", {}));
        for (int i = 0; i < between; ++i) {
            // Recolours the other entity, so that the first one keeps the mark of its early step.
            // Only the first of these runs changes a colour.
            run("ANDERE_FARBE", {});
        }
        ASSERT_EQ(kHostCommandEnded, run("NOCHMAL_FARBE", {}));
        ASSERT_EQ(2, colourOf(0));
        EXPECT_EQ("\nNOCHMAL_FARBE" + std::string(kUndone), step("U")) << between;
        // Had the entity been passed over as already taken, U could not bring back colour 1 in
        // place of 2.
        EXPECT_EQ(1, colourOf(0)) << between << " steps between";
        // Setting the colour it has is no step: two are left before the line.
        step("UNDO", {"2"});
        // 256 is the index for a colour taken from the layer, which both lines had when drawn. The
        // two steps undone are the first colour of each entity.
        EXPECT_EQ(256, colourOf(0)) << between;
        EXPECT_EQ(256, colourOf(1)) << between;
    }
}

TEST_F(Undo, NothingIsUndoneWhileAnObjectIsOpen) {
    type(kLayerA);
    // Even a table open only for reading must hold U back.
    AcDbLayerTable* table = openTable(AcDb::kForRead);
    hostClearTranscript();
    // Uses run, since step would report the expected failure as an error.
    EXPECT_EQ(kHostCommandFailed, run("U", {}));
    EXPECT_TRUE(printed("\nEin Objekt der Zeichnung ist noch ge\xf6"
                        "ffnet: es bleibt, wie es ist."))
        << hostTranscript();
    table->close();
    // The refused U has used up nothing: the step is still there and works once the table is
    // closed.
    EXPECT_EQ(1, hostUndoStepCount());
    HostLayerInfo info;
    EXPECT_TRUE(hostGetLayerInfo("A", &info));
    step("U");
    EXPECT_FALSE(hostGetLayerInfo("A", &info));
}

} // namespace
