// Hostile input and faults around the module, each with the outcome a user may
// expect and nothing lost: odd command names, odd preset values, layers the host
// refuses or that cannot be used, a preset file that cannot be written while the
// dialog is open, a transparent Layervorgabe inside a hatch, and an unload
// between two commands.
#include "tests/proof/bad_input.h"

#include "inspect/dxf_api.h"
#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/module_in_host.h"
#include "tests/support/scripted_input.h"
#include "tests/support/test_files.h"
#include "tests/support/unwritable_file.h"

#include <windows.h>

namespace {

using namespace bad_input;
using namespace scene;

// Hands the names straight to the editor's reactors, with no command run, so names reach the
// module that the host could not start as a command. Blanks count here: "HATCH " and " HATCH" must
// not be taken for HATCH.
TEST_F(ModuleFixture, OddCommandNamesAreNoPresetCommands) {
    // Without a preset file any lookup would show a box: no window, no lookup.
    const std::string names[] = {
        "",
        std::string(64 * 1024, 'H'),
        "HATCH" + std::string(64 * 1024, 'X'),
        "HATCH\xE4",
        "\xC4\xD6\xDC\xDF",
        "\x01\x02\x7F\xFF",
        "HATCH ",
        " HATCH",
        "HAT CH",
        "LAYER VORGABE",
    };
    // A command can finish in three ways, and the module must stay quiet for each of them, so
    // every name is sent with all three.
    const HostEditorEvent ends[] = {kHostEventCommandEnded, kHostEventCommandCancelled,
                                    kHostEventCommandFailed};
    for (const std::string& name : names) {
        // Keeps failure messages readable; the names of 64 KiB are cut to 40 characters for
        // display, while the full name is what is sent.
        const std::string shown = name.size() > 40 ? name.substr(0, 40) + "..." : name;
        for (HostEditorEvent end : ends) {
            hostNotifyEditor(kHostEventCommandWillStart, name.c_str());
            hostNotifyEditor(end, name.c_str());
        }
        EXPECT_TRUE(WindowsShown().empty()) << "\"" << shown << "\" started a lookup";
        EXPECT_EQ("0", CurrentLayer()) << shown;
        // The one layer is "0"; a second would mean that a preset had been looked up and its layer
        // created.
        EXPECT_EQ(1, hostLayerCount()) << shown;
        EXPECT_EQ("", LeftOver()) << shown;
    }
}

// The same kind of names, this time through the host's own command line. Unknown names must draw
// nothing, and the two spellings the host accepts must draw on the preset's layer.
TEST_F(ModuleFixture, OddCommandNamesTypedAtTheHost) {
    // A complete preset, so a name wrongly taken for HATCH would switch without a box and show in
    // the entity's layer.
    WriteHatchPresets("Schraffur", "3");
    struct Case {
        std::string typed;
        HostCommandOutcome outcome;
        const char* entityLayer; // null: nothing drawn
    };
    const Case cases[] = {
        {"", kHostCommandUnknown, nullptr},
        {std::string(64 * 1024, 'L'), kHostCommandUnknown, nullptr},
        {"HATCH\xE4", kHostCommandUnknown, nullptr},
        {"\xC4\xD6\xDC", kHostCommandUnknown, nullptr},
        {"HAT CH", kHostCommandUnknown, nullptr},
        // The host trims what was typed and compares without regard to case, so
        // these are the hatch; the editor names it "HATCH" and the module switches.
        {"  HATCH  ", kHostCommandEnded, "Schraffur"},
        {"hatch", kHostCommandEnded, "Schraffur"},
    };
    for (const Case& c : cases) {
        const std::string shown = c.typed.size() > 40 ? c.typed.substr(0, 40) + "..." : c.typed;
        // The drawing is not renewed between rows, so the count is compared with the one before
        // the row: the first hatch takes it from 0 to 1, the second from 1 to 2.
        const int entities = hostEntityCount();
        EXPECT_EQ(c.outcome, RunCommand(c.typed.c_str(), {"1,1"})) << "\"" << shown << "\"";
        if (c.entityLayer) {
            EXPECT_EQ(entities + 1, hostEntityCount()) << shown;
            EXPECT_EQ(c.entityLayer, LastEntityLayer()) << shown;
        } else {
            EXPECT_EQ(entities, hostEntityCount()) << shown;
        }
        EXPECT_EQ("0", CurrentLayer()) << shown;
        EXPECT_TRUE(WindowsShown().empty()) << shown;
        EXPECT_EQ("", LeftOver()) << shown;
        hostClearTranscript();
    }
}

// Writes one odd [SchraffurLayer] section per row and draws a hatch. The colour passed to the host
// and the colour of the layer are checked apart, because a layer can be refused after its colour
// was given.
TEST_F(ModuleFixture, OddPresetValues) {
    // Serves as a layer name and as the value of an unrelated key; the second shows that a very
    // long line does not hide the keys after it.
    const std::string longName(64 * 1024, 'N');
    struct Case {
        const char* what;
        std::string hatchSection;
        Lines windows;
        std::string entityLayer; // where the hatch lands
        // Differs from layerColour in two rows. The name cut to 511 characters has 3 and 0: the
        // colour was handed over but the host refused the layer. The empty name has -1 and 0: the
        // command got no further than the warning.
        int colourGiven;         // the index handed to the host; -1: none
        int layerColour;         // colour of the created layer; 0: no layer created
    };
    // Colours are read as leading digits: "3abc" gives 3, and a 6 followed by 64 KiB of x gives 6.
    // Values outside the index range, such as 99999, -1 or the 0 read from binary bytes, become 7.
    // The literal "\x01\x02" "9" is in two parts because \x029 would be a single escape.
    const Case cases[] = {
        {"control bytes in the name",
         "Layername=Sch\x01\x02\x7Fr\r\nLayerfarbe=3\r\n",
         {},
         "Sch\x01\x02\x7Fr",
         3,
         3},
        {"a zero byte ends the name",
         "Layername=Sch" + std::string(1, '\0') + "rf\r\nLayerfarbe=3\r\n",
         {},
         "Sch",
         3,
         3},
        {"high bytes in the name",
         "Layername=Schr\xE4\xFF\r\nLayerfarbe=4\r\n",
         {},
         "Schr\xE4\xFF",
         4,
         4},
        {"a 64 KiB name is cut to 511 characters, which the host refuses",
         "Layername=" + longName + "\r\nLayerfarbe=3\r\n",
         {},
         "0",
         3,
         0},
        {"a 64 KiB line of another key",
         "Notiz=" + longName + "\r\nLayername=S\r\nLayerfarbe=5\r\n",
         {},
         "S",
         5,
         5},
        {"a 64 KiB colour",
         "Layername=S\r\nLayerfarbe=6" + std::string(64 * 1024, 'x') + "\r\n",
         {},
         "S",
         6,
         6},
        {"colour 99999 is no index: the new layer gets 7",
         "Layername=S\r\nLayerfarbe=99999\r\n",
         {},
         "S",
         7,
         7},
        {"colour -1 is no index: the new layer gets 7",
         "Layername=S\r\nLayerfarbe=-1\r\n",
         {},
         "S",
         7,
         7},
        {"colour \" 3\"", "Layername=S\r\nLayerfarbe= 3\r\n", {}, "S", 3, 3},
        {"colour 3abc", "Layername=S\r\nLayerfarbe=3abc\r\n", {}, "S", 3, 3},
        {"colour +7", "Layername=S\r\nLayerfarbe=+7\r\n", {}, "S", 7, 7},
        {"colour with binary bytes reads as 0, no index: the new layer gets 7",
         "Layername=S\r\nLayerfarbe=\x01\x02"
         "9\r\n",
         {},
         "S",
         7,
         7},
        {"empty name", "Layername=\r\nLayerfarbe=3\r\n", {kNameWarning}, "0", -1, 0},
    };
    for (const Case& c : cases) {
        // Several rows use the layer S. Left over from an earlier row, it would keep its old
        // colour and the new one could not be seen.
        hostNewDrawing();
        hostUiClearRecords();
        WritePresets(Presets(c.hatchSection));
        // The number of expected windows is also the number of "OK" answers given before the
        // point, so the empty name's box is closed before 1,1 is asked for.
        EXPECT_EQ(kHostCommandEnded, Hatch(c.windows.size())) << c.what;
        EXPECT_EQ(c.windows, WindowsShown()) << c.what;
        EXPECT_EQ(c.entityLayer, LastEntityLayer()) << c.what;
        EXPECT_EQ(c.colourGiven, hostLastColorIndexGiven()) << c.what;
        // Layer "0" plus the created one makes 2; a refused or empty name leaves 1.
        EXPECT_EQ(c.layerColour ? 2 : 1, hostLayerCount()) << c.what;
        if (c.layerColour) {
            HostLayerInfo layer = {};
            ASSERT_TRUE(hostGetLayerInfo(c.entityLayer.c_str(), &layer)) << c.what;
            EXPECT_EQ(c.layerColour, layer.colorIndex) << c.what;
        }
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
        // The values are corrected for the drawing only; the file keeps the odd text it was given.
        EXPECT_EQ(Presets(c.hatchSection), ReadPresets()) << c.what << ": the file was changed";
    }
}

// When the host refuses the preset's layer, the hatch must still be drawn, on the layer that was
// current, and without a box.
TEST_F(ModuleFixture, LayerNamesTheHostRefuses) {
    // Thirteen names hold one forbidden character each, so a failure points at that character. The
    // last is one character over the 255 allowed.
    const std::string names[] = {"a<b", "a>b", "a/b", "a\\b", "a\"b", "a:b", "a;b",
                                 "a?b", "a*b", "a|b", "a,b",  "a=b",  "a`b", std::string(256, 'n')};
    for (const std::string& name : names) {
        hostNewDrawing();
        hostUiClearRecords();
        WriteHatchPresets(name.c_str(), "3");
        EXPECT_EQ(kHostCommandEnded, Hatch()) << name;
        EXPECT_EQ("0", LastEntityLayer()) << name;
        EXPECT_EQ(1, hostLayerCount()) << name;
        EXPECT_EQ("0", CurrentLayer()) << name;
        // Hatch() was given no answer for a window, so a box here would also have taken the answer
        // meant for the point.
        EXPECT_TRUE(WindowsShown().empty()) << name;
        EXPECT_EQ("", LeftOver()) << name;
    }
}

// The preset's layer already exists in a special state. The module may make it current if the host
// allows it, but must not change its state or colour to do so.
TEST_F(ModuleFixture, APresetLayerThatIsFrozenOffOrLockedKeepsItsState) {
    struct Case {
        const char* what;
        bool frozen, off, locked;
        const char* entityLayer;
    };
    // The host refuses a frozen layer as the current one, so that hatch stays on "0". Off and
    // locked layers can be current and take the hatch.
    const Case cases[] = {
        {"frozen: cannot become current", true, false, false, "0"},
        {"off: current, and stays off", false, true, false, "Schraffur"},
        {"locked: current, and stays locked", false, false, true, "Schraffur"},
        {"off and locked", false, true, true, "Schraffur"},
    };
    // Written once for all rows, since no row changes the file.
    WriteHatchPresets("Schraffur", "3");
    for (const Case& c : cases) {
        hostNewDrawing();
        // Colour 5 differs on purpose from the preset's 3: the check for 5 below fails if the
        // module recolours a layer it finds.
        ASSERT_TRUE(hostCreateLayer("Schraffur", 5));
        ASSERT_TRUE(hostSetLayerFrozen("Schraffur", c.frozen));
        ASSERT_TRUE(hostSetLayerOff("Schraffur", c.off));
        ASSERT_TRUE(hostSetLayerLocked("Schraffur", c.locked));
        EXPECT_EQ(kHostCommandEnded, Hatch()) << c.what;
        EXPECT_EQ(c.entityLayer, LastEntityLayer()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        HostLayerInfo layer = {};
        ASSERT_TRUE(hostGetLayerInfo("Schraffur", &layer));
        // The three flags are read after the hatch, so a layer thawed, turned on or unlocked for
        // the command and not put back would be noticed.
        EXPECT_EQ(c.frozen, layer.frozen) << c.what;
        EXPECT_EQ(c.off, layer.off) << c.what;
        EXPECT_EQ(c.locked, layer.locked) << c.what;
        EXPECT_EQ(5, layer.colorIndex) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
    // The loop does not clear the window records, so this one check after it covers the four rows.
    EXPECT_TRUE(WindowsShown().empty());
}

using dorq_test::UnwritableFile;

// Here the file turns bad after the dialog has been opened and becomes good again before the
// second save. The name typed once must survive the failed save and be stored by the next one.
TEST_F(ModuleFixture, APresetFileThatCannotBeWrittenWhileTheDialogIsOpenLosesNothing) {
    const std::string handWritten = "; von Hand\r\n[Eigenes]\r\nNotiz=bleibt\r\n";
    struct Case {
        const char* what;
        UnwritableFile::Way way;
    };
    const Case cases[] = {
        {"made read-only", UnwritableFile::kReadOnly},
        {"locked by another holder", UnwritableFile::kLocked},
        {"replaced by a folder", UnwritableFile::kFolder},
    };
    for (const Case& c : cases) {
        hostUiClearRecords();
        // The file starts with the hand-written part, and the old name Alt differs from the typed
        // Neu, so both a lost comment and a save that did nothing can be told.
        WritePresets(handWritten + Presets("Layername=Alt\r\nLayerfarbe=3\r\n"));
        // Only names the path and the way; the file stays writable until Apply() is called from
        // the script.
        UnwritableFile unwritable(PresetPath(), c.way);
        {
            // The user types a name; the file goes bad; the save warns and keeps the
            // dialog open; the file comes back; the second save stores the name.
            ScriptedInput input;
            // An action runs when its answer is asked for, before the answer is given. The file is
            // therefore blocked just before the first "Speichern" and free just before the second,
            // with "OK" closing the warning in between.
            input.then("203=Neu")
                .then("Speichern", [&] { unwritable.Apply(); })
                .then("OK")
                .then("Speichern", [&] { unwritable.Release(); });
            EXPECT_EQ(kHostCommandEnded, hostRunCommand("LAYERVORGABE")) << c.what;
            // Fails if the dialog closed early, for example because the first save went through
            // and left "OK" and the second "Speichern" unused.
            EXPECT_TRUE(input.used()) << c.what;
        }
        // Frees the file even if the script stopped before its last step, so that the reads below
        // and the next row do not meet the obstacle.
        unwritable.Release();
        const Lines shown = WindowsShown();
        // Must stop the test on failure, since shown[0] and shown[1] are read next.
        ASSERT_EQ(2u, shown.size()) << c.what;
        EXPECT_EQ("dialog:Layervorgabe", shown[0]) << c.what;
        // A position of 0 means that the box begins with this text. The rest is left open, as the
        // reason depends on the way the file was blocked.
        EXPECT_EQ(0u, shown[1].find("box:Die Layervorgaben konnten nicht gespeichert werden"))
            << c.what << ": " << shown[1];
        HostUiRecord dialog = {};
        hostUiWindowRecord(0, &dialog);
        EXPECT_STREQ("Speichern", dialog.closedBy) << c.what;
        // The typed name is stored, while the dimension name, the hatch colour and the user's own
        // section keep the values they had before.
        EXPECT_EQ("Neu", StoredValue("SchraffurLayer", "Layername")) << c.what;
        EXPECT_EQ("Bem", StoredValue("BemassungsLayer", "Layername")) << c.what;
        EXPECT_EQ("3", StoredValue("SchraffurLayer", "Layerfarbe")) << c.what;
        EXPECT_EQ(0u, ReadPresets().find("; von Hand")) << c.what;
        EXPECT_EQ("bleibt", StoredValue("Eigenes", "Notiz")) << c.what;
    }
}

// Opens the preset dialog from within a hatch that has already switched layers. The nested command
// must neither undo the switch nor move the running hatch to the newly saved name.
TEST_F(ModuleFixture, TransparentLayervorgabeInsideARunningHatch) {
    struct Case {
        const char* what;
        const char* button;
        const char* nextHatchLayer;
    };
    const Case cases[] = {
        {"saved: counts from the next hatch on", "Speichern", "Neu"},
        {"cancelled: nothing changes", "Abbrechen", "Schraffur"},
    };
    for (const Case& c : cases) {
        hostNewDrawing();
        hostUiClearRecords();
        WriteHatchPresets("Schraffur", "3");
        // Starts as a value the test does not expect, so the check fails if the nested command was
        // not run.
        HostCommandOutcome nested = kHostCommandUnknown;
        std::string layerInDialog;
        {
            // At the hatch's point prompt the user runs 'LAYERVORGABE, edits the
            // hatch name in its dialog, closes it, and then gives the point.
            ScriptedInput input;
            // The nested command runs while the point is being asked for and takes the next two
            // answers for its dialog: the name, then the button. Only after it returns does the
            // hatch get 1,1, although that answer stands first in the script.
            input.then("1,1", [&] { nested = hostRunCommand("'LAYERVORGABE"); })
                .then("203=Neu", [&] { layerInDialog = CurrentLayer(); })
                .then(c.button);
            EXPECT_EQ(kHostCommandEnded, hostRunCommand("HATCH")) << c.what;
            EXPECT_TRUE(input.used()) << c.what;
        }
        EXPECT_EQ(kHostCommandEnded, nested) << c.what;
        // The layer was read while the dialog was open: the hatch's switch still holds inside the
        // nested command.
        EXPECT_EQ("Schraffur", layerInDialog) << c.what;
        EXPECT_EQ("Schraffur", LastEntityLayer())
            << c.what << ": the running hatch keeps its layer";
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;

        // A second hatch shows whether the dialog's change took effect: after "Speichern" it lands
        // on Neu, after "Abbrechen" on Schraffur as before.
        EXPECT_EQ(kHostCommandEnded, Hatch()) << c.what;
        EXPECT_EQ(c.nextHatchLayer, LastEntityLayer()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
    }
}

// Goes through the three states in one drawing: module loaded, unloaded and loaded again. The same
// hatch is drawn in each, and its layer tells whether the module is at work.
TEST_F(ModuleFixture, UnloadBetweenTwoCommands) {
    WriteHatchPresets("Schraffur", "3");
    EXPECT_EQ(kHostCommandEnded, Hatch());
    EXPECT_EQ("Schraffur", LastEntityLayer());
    ASSERT_TRUE(hostUnloadApp(ModulePath().c_str()));
    // The fixture's flag is kept in step by hand, because the module is unloaded here through the
    // host and not by the fixture.
    m_loaded = false;
    // A reactor still registered would have the host call into code that is no longer loaded at
    // the next command.
    EXPECT_EQ(0, hostEditorReactorCount());

    EXPECT_EQ(kHostCommandEnded, Hatch()) << "the host runs its hatch without the module";
    EXPECT_EQ("0", LastEntityLayer());
    EXPECT_EQ("0", CurrentLayer());
    // The module's own command must go with it: the host no longer knows the name, so no dialog
    // opens.
    EXPECT_EQ(kHostCommandUnknown, RunCommand("LAYERVORGABE", {"Abbrechen"}));
    EXPECT_EQ("", LeftOver());

    ASSERT_TRUE(hostLoadApp(ModulePath().c_str())) << hostLastLoadError();
    // Set only after the load has succeeded, as the assertion above leaves the test otherwise.
    m_loaded = true;
    EXPECT_EQ(kHostCommandEnded, Hatch());
    EXPECT_EQ("Schraffur", LastEntityLayer()) << "the module loaded again switches again";
    EXPECT_EQ("0", CurrentLayer());
    // Covers the whole test: neither the hatches nor the unloading and loading may show a box.
    EXPECT_TRUE(WindowsShown().empty());
}

// A preset save that cannot work stores nothing and says why, with the dialog
// still open: the file keeps its bytes in every case.

} // namespace
