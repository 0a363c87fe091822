// The whole job: the real module switches to the preset layer when a hatch,
// dimension or text command starts and puts the previous layer back when that
// command is over, however it ends.
#include "tests/support/module_fixture.h"

#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "hostapi/editor.h"
#include "hostapi/rxclass.h"
#include "tests/support/module_in_host.h"
#include "tests/support/host_reset.h"

#include <memory>

namespace {

using namespace scene;

// The real module loaded, the preset file beside the test program, the UI driver
// answering from the same input as the commands.
class ReactorInHost : public ModuleFixture {};

// Entries as WindowsShown() returns them. They are compared whole, so blanks and line breaks count
// too.
const char kMissingFile[] = "box:Layervoreinstellung nicht gefunden";
const char kNameWarning[] = "box:Vorgabelayer nicht gefunden!\n\nLayer \"0\" wird verwendet";
// \xFC is the single byte for the u umlaut in the Windows code page. The escape ends at the "r"
// because that is no hex digit; a letter from a to f there would be read as part of it.
const char kColourWarning[] =
    "box:Vorgabefarbe f\xFCr Layer nicht gefunden!\n\nFarbe \"rot\" wird verwendet";
const char kDialog[] = "dialog:Layervorgabe";
const char kAlreadyThere[] = "\nLayer schon vorhanden !";

using Lines = std::vector<std::string>;

TEST_F(ReactorInHost, FirstHatchCreatesThePresetLayerAndRestoresTheCurrentOne) {
    WriteHatchPresets("Schraffur", "3");
    // Guards the premise: with the layer already present the test would take the path that finds a
    // layer, not the one that creates it.
    ASSERT_FALSE(HasLayer("Schraffur"));
    EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"}));
    EXPECT_EQ("Schraffur", LastEntityLayer()) << "the hatch belongs on the preset layer";
    HostLayerInfo layer = {};
    ASSERT_TRUE(hostGetLayerInfo("Schraffur", &layer));
    EXPECT_EQ(3, layer.colorIndex);
    EXPECT_FALSE(layer.frozen);
    EXPECT_FALSE(layer.off);
    EXPECT_FALSE(layer.locked);
    EXPECT_EQ("0", CurrentLayer()) << "the layer current before the hatch is back";
    // The line belongs to a layer that was found, so creating one must stay silent.
    EXPECT_EQ(0, TranscriptCount(kAlreadyThere));
    EXPECT_TRUE(WindowsShown().empty());
}

TEST_F(ReactorInHost, SecondHatchFindsTheLayerAndSaysSo) {
    WriteHatchPresets("Schraffur", "3");
    RunCommand("HATCH", {"1,1"});
    // A colour other than the preset 3, so the check below can tell "left alone" from "set again
    // from the preset".
    hostSetLayerColor("Schraffur", 5);
    EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"2,2"}));
    // One and not two: the first hatch created the layer and printed nothing.
    EXPECT_EQ(1, TranscriptCount(kAlreadyThere));
    EXPECT_EQ("Schraffur", LastEntityLayer());
    HostLayerInfo layer = {};
    ASSERT_TRUE(hostGetLayerInfo("Schraffur", &layer));
    EXPECT_EQ(5, layer.colorIndex) << "an existing layer keeps its colour";
    EXPECT_EQ("0", CurrentLayer());
}

TEST_F(ReactorInHost, EveryCategorySwitchesToItsOwnLayer) {
    WriteHatchPresets("Schraffur", "3");
    struct Case {
        const char* command;
        Lines answers;
        const char* layer;
        int colour;
    };
    // The drawing is not renewed between cases, so the first command of a category creates its
    // layer and the next one finds it: DIMLINEAR makes "Bem", QLEADER reuses it. Both ways must
    // lead to the same layer and colour.
    const Case cases[] = {
        {"BHATCH", {"0,0"}, "Schraffur", 3},
        {"DIMLINEAR", {"0,0", "10,0", "5,5"}, "Bem", 3},
        {"QLEADER", {"0,0", "4,4", "Notiz"}, "Bem", 3},
        {"MTEXT", {"0,0", "10,10", "Hallo"}, "Text", 2},
        {"TEXT", {"1,1", "Hallo"}, "Text", 2},
    };
    for (const Case& c : cases) {
        const int before = hostEntityCount();
        const HostCommandOutcome outcome = RunCommand(c.command, c.answers);
        // Drops answers the command did not ask for, which the next case would otherwise take as
        // its own.
        hostClearInput();
        EXPECT_EQ(kHostCommandEnded, outcome) << c.command;
        EXPECT_EQ(before + 1, hostEntityCount()) << c.command;
        EXPECT_EQ(c.layer, LastEntityLayer()) << c.command;
        HostLayerInfo layer = {};
        ASSERT_TRUE(hostGetLayerInfo(c.layer, &layer)) << c.command;
        EXPECT_EQ(c.colour, layer.colorIndex) << c.command;
        EXPECT_EQ("0", CurrentLayer()) << c.command;
    }
}

TEST_F(ReactorInHost, NamesThatAreNoPresetCommandsSwitchNothing) {
    // With no preset file a lookup would show its box, so no window means no lookup.
    const char* names[] = {"hatch", "Hatch", "HATCHX", "HATCH ", "DIM", "TEXT2", ""};
    for (const char* name : names) {
        // The event is sent directly, so the reactor sees the name exactly as written here.
        hostNotifyEditor(kHostEventCommandWillStart, name);
        EXPECT_TRUE(WindowsShown().empty()) << "\"" << name << "\" started a lookup";
        EXPECT_EQ("0", CurrentLayer()) << name;
        hostNotifyEditor(kHostEventCommandEnded, name);
    }
    // A new drawing holds just layer "0", so 1 means that no name created a layer.
    EXPECT_EQ(1, hostLayerCount());
}

TEST_F(ReactorInHost, AColourThatIsNoNumberCreatesTheLayerWithSevenAndSaysSo) {
    // A colour that is present but unusable differs from a missing one: this gives 7 and a line in
    // the transcript, while a missing colour gives 1 and a message box.
    WritePresets("[BemassungsLayer]\nLayername=Bem\nLayerfarbe=rot\n");
    EXPECT_EQ(kHostCommandEnded, RunCommand("DIMLINEAR", {"0,0", "10,0", "5,5"}));
    // Checks the index handed to the host; the layer's stored colour is checked separately below.
    EXPECT_EQ(7, hostLastColorIndexGiven());
    HostLayerInfo layer = {};
    ASSERT_TRUE(hostGetLayerInfo("Bem", &layer));
    EXPECT_EQ(7, layer.colorIndex);
    EXPECT_EQ(1, TranscriptCount("\nFarbe \"rot\" f\xFCr Layer \"Bem\" ist ung\xFCltig (erwartet 1 "
                                 "bis 255): Farbe 7."));
    EXPECT_EQ("Bem", LastEntityLayer());
    EXPECT_TRUE(WindowsShown().empty()) << "the command line says it, no box";
}

TEST_F(ReactorInHost, MissingFileCancelledShowsBoxAndDialogTwiceAndSwitchesNothing) {
    EXPECT_EQ(kHostCommandEnded,
              RunCommand("HATCH", {"OK", "Abbrechen", "OK", "Abbrechen", "1,1"}));
    const Lines expected = {kMissingFile, kDialog, kMissingFile, kDialog};
    EXPECT_EQ(expected, WindowsShown());
    EXPECT_EQ("0", LastEntityLayer());
    EXPECT_EQ(1, hostLayerCount());
    EXPECT_EQ("0", CurrentLayer());
    // Cancelling the dialog must not leave a file behind, not even an empty one.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(PresetPath().c_str()));
}

TEST_F(ReactorInHost, MissingFileSavedInTheDialogCountsFromTheNextStart) {
    // Position 5 of the colour box is "Cyan", index 4.
    EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"OK", "203=Schraffur", "204=Bem", "205=Text",
                                                      "209#5", "Speichern", "1,1"}));
    const Lines expected = {kMissingFile, kDialog};
    EXPECT_EQ(expected, WindowsShown()) << "the colour lookup finds the saved file silently";
    EXPECT_EQ("0", LastEntityLayer()) << "no switch at the start that opened the dialog";
    EXPECT_FALSE(HasLayer("Schraffur"));

    // Without this the windows of the first start would still be listed and the empty check below
    // would fail.
    hostUiClearRecords();
    EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"2,2"}));
    EXPECT_TRUE(WindowsShown().empty());
    EXPECT_EQ("Schraffur", LastEntityLayer());
    HostLayerInfo layer = {};
    ASSERT_TRUE(hostGetLayerInfo("Schraffur", &layer));
    EXPECT_EQ(4, layer.colorIndex);
    EXPECT_EQ("0", CurrentLayer());
}

TEST_F(ReactorInHost, MissingFileSavedWithoutAColourWarnsForTheColour) {
    // The second "OK" answers the colour box: the file now exists, so the colour lookup opens no
    // dialog but finds no value. The hatch still lands on "0" because the name lookup of this
    // start had already failed.
    EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"OK", "203=Schraffur", "204=Bem", "205=Text",
                                                      "Speichern", "OK", "1,1"}));
    const Lines expected = {kMissingFile, kDialog, kColourWarning};
    EXPECT_EQ(expected, WindowsShown());
    EXPECT_EQ("0", LastEntityLayer());
}

TEST_F(ReactorInHost, MissingValuesWarnAndFallBack) {
    struct Case {
        const char* what;
        const char* file;
        Lines expectedWindows;
        const char* layer;  // where the hatch lands
        int newLayerColour; // colour of that layer when it was created, 0: not created
    };
    // Name and colour fall back independently: a missing or empty name becomes "0", a missing
    // colour becomes 1. With an empty name and colour 5 just the name warns, and the 5 goes unused
    // because layer "0" already exists. Section and key names are matched without regard to case,
    // so "layerfarbe=6" in lower case gives colour 6.
    const Case cases[] = {
        {"no hatch section",
         "[TextLayer]\nLayername=Text\n",
         {kNameWarning, kColourWarning},
         "0",
         0},
        {"empty name, colour 5",
         "[SchraffurLayer]\nLayername=\nLayerfarbe=5\n",
         {kNameWarning},
         "0",
         0},
        {"name, no colour",
         "[SchraffurLayer]\nLayername=Schraffur\n",
         {kColourWarning},
         "Schraffur",
         1},
        {"section in lower case",
         "[schraffurlayer]\nlayername=Schraffur\nlayerfarbe=6\n",
         {},
         "Schraffur",
         6},
        {"empty file", "", {kNameWarning, kColourWarning}, "0", 0},
    };
    for (const Case& c : cases) {
        // Needed between cases: "Schraffur" made with colour 1 in the third case would be found in
        // the fourth and keep that colour, where 6 is expected.
        hostNewDrawing();
        hostUiClearRecords();
        hostClearTranscript();
        WritePresets(c.file);
        Lines answers;
        // One "OK" for each window expected, since a window without its own answer would take the
        // "1,1" meant for the hatch.
        for (size_t i = 0; i < c.expectedWindows.size(); ++i) {
            answers.push_back("OK");
        }
        answers.push_back("1,1");
        EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", answers)) << c.what;
        EXPECT_EQ(c.expectedWindows, WindowsShown()) << c.what;
        EXPECT_EQ(c.layer, LastEntityLayer()) << c.what;
        // 0 serves as "no layer was made". The name then fell back to "0", which is found, so the
        // line for an existing layer must appear once.
        if (c.newLayerColour) {
            HostLayerInfo layer = {};
            ASSERT_TRUE(hostGetLayerInfo(c.layer, &layer)) << c.what;
            EXPECT_EQ(c.newLayerColour, layer.colorIndex) << c.what;
        } else {
            EXPECT_EQ(1, TranscriptCount(kAlreadyThere))
                << c.what << ": the fallback layer 0 exists";
        }
        EXPECT_EQ("0", CurrentLayer()) << c.what;
    }
}

TEST_F(ReactorInHost, AFolderInPlaceOfTheFileReadsAsEmptyValues) {
    // A folder of that name counts as present, so neither the missing-file box nor the dialog
    // appears. Nothing can be read from it, which leaves the same two warnings as an empty file.
    ASSERT_TRUE(CreateDirectoryA(PresetPath().c_str(), nullptr));
    EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"OK", "OK", "1,1"}));
    // DeleteFileA does not remove folders, so the test must do it; a folder left here would block
    // later writes of the preset file.
    RemoveDirectoryA(PresetPath().c_str());
    const Lines expected = {kNameWarning, kColourWarning};
    EXPECT_EQ(expected, WindowsShown());
    EXPECT_EQ("0", LastEntityLayer());
}

TEST_F(ReactorInHost, APresetLayerThatCannotBecomeCurrentSaysSo) {
    struct Case {
        const char* what;
        const char* presetName;
        bool frozenBeforehand;
        const char* line;
    };
    // Two ways to fail: the layer exists but is frozen, or the name is refused and no layer is
    // made. The frozen case expects two messages in one string, which also fixes their order and
    // that nothing stands between them.
    const Case cases[] = {
        {"frozen preset layer", "Schraffur", true,
         "\nLayer schon vorhanden !\nLayer \"Schraffur\" ist gefroren: der Befehl zeichnet auf "
         "Layer \"0\"."},
        {"name the host refuses", "Bad<Name", false,
         "\nLayername \"Bad<Name\" ist ung\xFCltig: der Befehl zeichnet auf Layer \"0\"."},
        {"name with a colon", "a:b", false,
         "\nLayername \"a:b\" ist ung\xFCltig: der Befehl zeichnet auf Layer \"0\"."},
    };
    for (const Case& c : cases) {
        hostNewDrawing();
        hostUiClearRecords();
        hostClearTranscript();
        WriteHatchPresets(c.presetName, "3");
        // Set up through the host before the command, so the reactor meets a layer that is already
        // frozen.
        if (c.frozenBeforehand) {
            ASSERT_TRUE(hostCreateLayer(c.presetName, 3));
            ASSERT_TRUE(hostSetLayerFrozen(c.presetName, true));
        }
        EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"})) << c.what;
        EXPECT_EQ(1, TranscriptCount(c.line)) << c.what << ": " << hostTranscript();
        EXPECT_EQ("0", LastEntityLayer()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        EXPECT_TRUE(WindowsShown().empty()) << c.what;
        EXPECT_EQ(0, hostOpenObjectCount()) << c.what;
        // Layer "0" plus the frozen one make 2; for a refused name just "0" may remain, so a
        // half-made layer would show here.
        EXPECT_EQ(c.frozenBeforehand ? 2 : 1, hostLayerCount()) << c.what;
    }
}

TEST_F(ReactorInHost, ACancelledOrFailedPresetCommandPutsThePreviousLayerBack) {
    WriteHatchPresets("Schraffur", "3");
    struct Case {
        const char* what;
        Lines answers;
        HostCommandOutcome outcome;
    };
    // The cancel comes at different depths: before any point, after two of the three points, and
    // after a refused answer. The layer must come back from each.
    const Case cases[] = {
        {"Esc at the first point", {"ESC"}, kHostCommandCancelled},
        {"Esc at the last point", {"0,0", "10,0", "ESC"}, kHostCommandCancelled},
        {"an answer that is no point, asked again, then Esc",
         {"abc", "ESC"},
         kHostCommandCancelled},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.outcome, RunCommand("DIMLINEAR", c.answers)) << c.what;
        hostClearInput();
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        // Draws with the next command as well, so the restore is proven by where an entity lands
        // and not just by the current layer's name. The empty answer ends LINE.
        EXPECT_EQ(kHostCommandEnded, RunCommand("LINE", {"0,0", "1,1", ""})) << c.what;
        EXPECT_EQ("0", LastEntityLayer()) << c.what << ": the next line lands on the user's layer";
    }
    // No answer fails a host command (a refused one is asked again): the editor
    // tells of the failure itself.
    hostNotifyEditor(kHostEventCommandWillStart, "DIMLINEAR");
    // Without this check the last one would prove nothing: had no switch happened, the layer would
    // be "0" anyway.
    EXPECT_NE("0", CurrentLayer()) << "failed: the switch was made";
    hostNotifyEditor(kHostEventCommandFailed, "DIMLINEAR");
    EXPECT_EQ("0", CurrentLayer()) << "failed";
}

TEST_F(ReactorInHost, TheUsersLayerStaysCurrentAfterOtherCommands) {
    WriteHatchPresets("Schraffur", "3");
    ASSERT_TRUE(hostCreateLayer("Mein", 4));
    // Makes the reactor remember and restore "0" once. If that memory outlived the restore, the
    // end of CLAYER or LINE would bring "0" back over the user's choice.
    RunCommand("HATCH", {"1,1"});
    EXPECT_EQ(kHostCommandEnded, RunCommand("CLAYER", {"Mein"}));
    EXPECT_EQ("Mein", CurrentLayer());
    EXPECT_EQ(kHostCommandEnded, RunCommand("LINE", {"0,0", "1,1", ""}));
    EXPECT_EQ("Mein", CurrentLayer()) << "the end of LINE must not bring back layer 0";
    EXPECT_EQ("Mein", LastEntityLayer());

    // A preset command started on the user's layer returns to it.
    EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"2,2"}));
    EXPECT_EQ("Mein", CurrentLayer());
}

TEST_F(ReactorInHost, ATransparentCommandInsideAHatchDoesNotRestore) {
    WriteHatchPresets("Schraffur", "3");
    // Only the start is sent, so the hatch stays open while a second command runs from start to
    // end inside it.
    hostNotifyEditor(kHostEventCommandWillStart, "HATCH");
    EXPECT_EQ("Schraffur", CurrentLayer());
    // The leading apostrophe marks a transparent command. Its end reaches the reactor while the
    // hatch is still open and must not be taken for the hatch's own end.
    EXPECT_EQ(kHostCommandEnded, RunCommand("'LAYERVORGABE", {"Abbrechen"}));
    EXPECT_EQ("Schraffur", CurrentLayer()) << "the hatch is still running";
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    EXPECT_EQ("0", CurrentLayer());
}

TEST_F(ReactorInHost, AStartToldTwiceKeepsTheFirstRememberedLayer) {
    WriteHatchPresets("Schraffur", "3");
    hostNotifyEditor(kHostEventCommandWillStart, "HATCH");
    // At this second start the current layer is already "Schraffur". Remembering it would
    // overwrite the "0" from the first start, and the end would then restore the preset layer.
    hostNotifyEditor(kHostEventCommandWillStart, "HATCH");
    EXPECT_EQ("Schraffur", CurrentLayer());
    EXPECT_EQ(1, TranscriptCount(kAlreadyThere)) << "the second start found the layer";
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    EXPECT_EQ("0", CurrentLayer());
    // The memory was used up by the first end, so a repeated end finds nothing to restore.
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    EXPECT_EQ("0", CurrentLayer());
}

TEST_F(ReactorInHost, APresetCommandInsideAnotherReturnsToTheLayerBeforeBoth) {
    WriteHatchPresets("Schraffur", "3");
    hostNotifyEditor(kHostEventCommandWillStart, "HATCH");
    // The inner start switches to "Text" but leaves the "0" remembered for HATCH in place. Its end
    // changes nothing, and the end of HATCH goes straight back to "0", not by way of "Schraffur".
    hostNotifyEditor(kHostEventCommandWillStart, "TEXT");
    EXPECT_EQ("Text", CurrentLayer());
    hostNotifyEditor(kHostEventCommandEnded, "TEXT");
    EXPECT_EQ("Text", CurrentLayer()) << "only the end of the command that switched first restores";
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    EXPECT_EQ("0", CurrentLayer());
}

TEST_F(ReactorInHost, EndBeforeAnySwitchChangesNothing) {
    ASSERT_TRUE(hostCreateLayer("Mein", 4));
    // A layer other than "0" must be current here; otherwise a wrong restore to "0" would go
    // unnoticed.
    ASSERT_TRUE(hostSetCurrentLayer("Mein"));
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    hostNotifyEditor(kHostEventCommandCancelled, "LINE");
    EXPECT_EQ("Mein", CurrentLayer());
}

} // namespace

// Does not load the module in SetUp: these tests need the class dictionary in a certain state
// before the load and check it again after the unload.
class ReactorClass : public ::testing::Test {
protected:
    void SetUp() override { ResetHost(); }
};

// Another module's reactor class that happens to bear the module's class name.
class OtherModulesReactor : public AcEditorReactor {
public:
    // Filled by the test once the class is registered. isA() returns it, so objects made before
    // that would report a null class.
    static AcRxClass* s_class;
    // Called through the class object's create(); the caller owns the result.
    static AcRxObject* Create() { return new OtherModulesReactor; }
    AcRxClass* isA() const override { return s_class; }
};
AcRxClass* OtherModulesReactor::s_class = nullptr;

// The reactor's class under a name someone else registered first: the load is
// refused, and the unload leaves that class to its owner.
TEST_F(ReactorClass, AClassOfTheSameNameFromElsewhereIsAMismatchAndStaysItsOwners) {
    AcRxClass* other = newAcRxClass("DorqCommandReactor", "AcEditorReactor", 1,
                                    &OtherModulesReactor::Create, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    OtherModulesReactor::s_class = other;
    // The second cycle shows that a refused load and its unload leave nothing behind that changes
    // the next attempt.
    for (int cycle = 1; cycle <= 2; ++cycle) {
        const int aborts = hostAbortCount();
        // The load itself reports success. The refusal shows in the abort count and message, so
        // both are checked as well.
        ASSERT_TRUE(hostLoadApp(ModulePath().c_str())) << hostLastLoadError();
        EXPECT_EQ(aborts + 1, hostAbortCount()) << "cycle " << cycle;
        EXPECT_STREQ("Class mismatch", hostLastAbortMessage()) << "cycle " << cycle;
        EXPECT_TRUE(hostUnloadApp(ModulePath().c_str())) << "cycle " << cycle;
        EXPECT_EQ(0, hostEditorReactorCount()) << "cycle " << cycle;

        // Asserted, not just expected: the lines below use "other", which would dangle if the
        // unload had deleted the class.
        ASSERT_TRUE(hostClassRegistered("DorqCommandReactor"))
            << "cycle " << cycle << ": the unload deleted the other module's class";
        // Compares the pointer, because a new class registered under the same name would pass a
        // check by name.
        EXPECT_EQ(other, acrxClassDictionary()->at("DorqCommandReactor")) << "cycle " << cycle;
        EXPECT_STREQ("AcEditorReactor", hostClassParentName("DorqCommandReactor"))
            << "cycle " << cycle;
        // Creates an object to show that the class still works and was not merely left in the
        // dictionary. The unique_ptr deletes it before the next cycle.
        std::unique_ptr<AcRxObject> made(other->create());
        ASSERT_NE(made, nullptr) << "cycle " << cycle;
        EXPECT_EQ(other, made->isA()) << "cycle " << cycle;
        EXPECT_TRUE(made->isKindOf(AcEditorReactor::desc())) << "cycle " << cycle;
    }
    // The test registered the class and so deletes it. The empty refusal text below shows that the
    // host accepted this.
    deleteAcRxClass(other);
    EXPECT_STREQ("", hostLastClassRefusal());
    EXPECT_FALSE(hostClassRegistered("DorqCommandReactor"));
}

TEST_F(ReactorClass, LoadRegistersTheClassUnderItsParentAndUnloadRemovesIt) {
    ASSERT_TRUE(hostLoadApp(ModulePath().c_str())) << hostLastLoadError();
    EXPECT_TRUE(hostClassRegistered("DorqCommandReactor"));
    EXPECT_STREQ("AcEditorReactor", hostClassParentName("DorqCommandReactor"));
    // Loading both registers the class and attaches one reactor to the editor; the unload must
    // undo both.
    EXPECT_EQ(1, hostEditorReactorCount());
    EXPECT_TRUE(hostUnloadApp(ModulePath().c_str()));
    EXPECT_FALSE(hostClassRegistered("DorqCommandReactor"));
    EXPECT_EQ(0, hostEditorReactorCount());
}
