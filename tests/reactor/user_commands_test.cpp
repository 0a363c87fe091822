// The user's own preset commands: the section [Befehle] of the preset file maps
// command names and patterns to categories, the fixed table first.
#include "tests/support/module_fixture.h"

#include "inspect/dxf_api.h"
#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "presets/command_map.h"
#include "tests/support/module_in_host.h"
#include "tests/support/test_files.h"

#include <sstream>
#include <string.h>

namespace {

using namespace scene;
using Lines = std::vector<std::string>;

// The table tests run many rows inside one test, so a layer, message box or transcript line left
// by one row would be counted in the next. Fresh clears these between rows.
class UserCommands : public ModuleFixture {
protected:
    // Starts each case of a table afresh: a new drawing, nothing recorded.
    void Fresh(const std::string& presets) {
        // The records and the transcript are cleared after the new drawing, so nothing that
        // replacing the drawing reports is counted against the case.
        hostNewDrawing();
        hostUiClearRecords();
        hostClearTranscript();
        WritePresets(presets);
    }
};

// WindowsShown gives whole texts with the prefix "box:", and the tests compare them for equality,
// so every character and both line breaks count.
const char kNameWarning[] = "box:Vorgabelayer nicht gefunden!\n\nLayer \"0\" wird verwendet";
// The byte FC is the u with diaeresis in the Windows ANSI code page. The escape ends at the "r",
// which is no hex digit; a letter from a to f there would be read as part of it.
const char kColourWarning[] =
    "box:Vorgabefarbe f\xFCr Layer nicht gefunden!\n\nFarbe \"rot\" wird verwendet";
// Written when a switch finds its layer in the drawing. A count of 0 therefore shows either that
// the layer was new or that no switch took place.
const char kAlreadyThere[] = "\nLayer schon vorhanden !";

// Each category has its own layer name and colour, so the layer an entity lands on tells which
// section was used. There is no [Befehle] here; the tests append it, and it must follow a complete
// section.
const char kCategories[] = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n"
                           "[BemassungsLayer]\r\nLayername=Bemassung\r\nLayerfarbe=3\r\n"
                           "[TextLayer]\r\nLayername=Beschriftung\r\nLayerfarbe=5\r\n"
                           "[HilfslinienLayer]\r\nLayername=Hilfslinien\r\nLayerfarbe=8\r\n";

// Two points, then an empty line that ends the prompt for further points.
const Lines kLineAnswers = {"0,0", "10,0", ""};

// LINE is not in the fixed table, so its layer depends on [Befehle] alone. The entity's layer
// shows which category was taken; the current layer shows that the end of the command put "0"
// back.
TEST_F(UserCommands, TheFirstMatchingEntryDecidesTheLayerOfACommand) {
    struct Case {
        const char* what;
        const char* entries; // the lines of [Befehle]
        const char* layer;   // where the LINE lands
    };
    // Expected layer "0" means that no entry took the command. A key must cover the whole name:
    // LIN and LINES both miss LINE, and "LINE?" misses because the question mark needs a fifth
    // character. File order beats exactness: with L* above LINE=BemassungsLayer the line lands on
    // Beschriftung.
    const Case cases[] = {
        {"exact name", "LINE=BemassungsLayer", "Bemassung"},
        {"name in another case", "line=BemassungsLayer", "Bemassung"},
        {"section name in another case", "LINE=bemassungslayer", "Bemassung"},
        {"star at the end", "L*=TextLayer", "Beschriftung"},
        {"star alone", "*=TextLayer", "Beschriftung"},
        {"star in the middle", "L*E=TextLayer", "Beschriftung"},
        {"question mark", "L?NE=TextLayer", "Beschriftung"},
        {"two question marks", "??NE=TextLayer", "Beschriftung"},
        {"blanks around key and value", "  LINE  =  TextLayer  ", "Beschriftung"},
        {"the profile read's other blanks around key and value", "\tLINE\f=\v TextLayer\x1a",
         "Beschriftung"},
        {"own category", "LINE=HilfslinienLayer", "Hilfslinien"},
        {"first match in file order", "L*=TextLayer\r\nLINE=BemassungsLayer", "Beschriftung"},
        {"earlier entry that does not match", "XLINE=TextLayer\r\nLINE=BemassungsLayer",
         "Bemassung"},
        {"a shorter name does not match", "LIN=TextLayer", "0"},
        {"a longer name does not match", "LINES=TextLayer", "0"},
        {"question mark needs a character", "LINE?=TextLayer", "0"},
        {"star does not match other names", "X*=TextLayer", "0"},
        {"comment line", ";LINE=TextLayer", "0"},
        {"empty value", "LINE=", "0"},
        {"empty section", "", "0"},
    };
    for (const Case& c : cases) {
        Fresh(std::string(kCategories) + "[Befehle]\r\n" + c.entries + "\r\n");
        EXPECT_EQ(kHostCommandEnded, RunCommand("LINE", kLineAnswers)) << c.what;
        EXPECT_EQ(c.layer, LastEntityLayer()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what << ": the layer before is back";
        // The rows without a match are held to this too: a command that nobody mapped must not
        // bring up a warning.
        EXPECT_EQ(Lines{}, WindowsShown()) << c.what;
    }
}

TEST_F(UserCommands, AMappedCommandCreatesItsLayerWithThePresetColour) {
    // Only HilfslinienLayer has colour 8 in kCategories, so the colour checked below cannot come
    // from another category.
    Fresh(std::string(kCategories) + "[Befehle]\r\nLINE=HilfslinienLayer\r\n");
    RunCommand("LINE", kLineAnswers);
    HostLayerInfo layer = {};
    ASSERT_TRUE(hostGetLayerInfo("Hilfslinien", &layer));
    EXPECT_EQ(8, layer.colorIndex);
    EXPECT_EQ(0, TranscriptCount(kAlreadyThere));
    RunCommand("LINE", kLineAnswers);
    // The transcript is not cleared between the two runs, so 1 is the total of both: none from the
    // run that created the layer, one from the run that found it.
    EXPECT_EQ(1, TranscriptCount(kAlreadyThere)) << "the second start finds the layer";
}

// The fixed table is asked before [Befehle], so an entry for a fixed name has no effect, whether
// it gives the exact name or a pattern.
TEST_F(UserCommands, TheFixedNamesKeepTheirCategoriesAndTheirExactMatch) {
    struct Case {
        const char* command;
        Lines answers;
        const char* layer;
    };
    const Case cases[] = {
        {"HATCH", {"1,1"}, "Schraffur"},
        {"DIMLINEAR", {"0,0", "5,0", "2,2"}, "Bemassung"},
        {"TEXT", {"0,0", "Hallo"}, "Beschriftung"},
    };
    // Every fixed name mapped elsewhere, and a pattern that would take them all.
    Fresh(std::string(kCategories) +
          "[Befehle]\r\nHATCH=HilfslinienLayer\r\nDIMLINEAR=HilfslinienLayer\r\n"
          "TEXT=HilfslinienLayer\r\n*=HilfslinienLayer\r\n");
    // All rows share one drawing and one preset file, so the check after the loop covers the three
    // commands together.
    for (const Case& c : cases) {
        EXPECT_EQ(kHostCommandEnded, RunCommand(c.command, c.answers)) << c.command;
        EXPECT_EQ(c.layer, LastEntityLayer()) << c.command;
    }
    // Every entry of [Befehle] above leads to this one layer, so its absence shows that none of
    // them was used.
    EXPECT_FALSE(HasLayer("Hilfslinien")) << "no fixed name reached [Befehle]";
}

// An entry may name a section that the file lacks. The command then still runs, on layer "0",
// after one warning for the name and one for the colour.
TEST_F(UserCommands, ASectionThatDoesNotExistWarnsTwiceAtEveryStart) {
    Fresh(std::string(kCategories) + "[Befehle]\r\nLINE=FehltLayer\r\n");
    for (int start = 1; start <= 2; ++start) {
        // Cleared at each start, so the second start has to show both boxes again and cannot pass
        // on the records of the first.
        hostUiClearRecords();
        // The two OK answers close the two boxes, which come before the first point is asked for;
        // the other three belong to LINE itself.
        EXPECT_EQ(kHostCommandEnded, RunCommand("LINE", {"OK", "OK", "0,0", "1,1", ""}))
            << "start " << start;
        EXPECT_EQ((Lines{kNameWarning, kColourWarning}), WindowsShown()) << "start " << start;
        EXPECT_EQ("0", LastEntityLayer()) << "start " << start;
    }
}

TEST_F(UserCommands, WithoutFileSectionOrMatchNothingHappens) {
    struct Case {
        const char* what;
        const char* file; // null: no file
    };
    // The last row maps a different command to a category that the file does not hold. Looking up
    // the category before the name has matched would bring up the warnings for a missing section.
    const Case cases[] = {
        {"no preset file", nullptr},
        {"no [Befehle]", kCategories},
        {"no match", "[Befehle]\r\nCIRCLE=TextLayer\r\n"},
    };
    for (const Case& c : cases) {
        Fresh(c.file ? c.file : "");
        // Fresh writes a file in any case, an empty one for this row, so the file has to be
        // removed after it and not before.
        if (!c.file) {
            RemovePresets();
        }
        EXPECT_EQ(kHostCommandEnded, RunCommand("LINE", kLineAnswers)) << c.what;
        EXPECT_EQ("0", LastEntityLayer()) << c.what;
        EXPECT_EQ(Lines{}, WindowsShown()) << c.what << ": never the missing-file box";
        EXPECT_EQ(0, TranscriptCount(kAlreadyThere)) << c.what;
        EXPECT_EQ(std::string(), LeftOver()) << c.what;
    }
}

// The module's own command is left out even when a key gives its exact name. That is stricter than
// for CLAYER or LAYLIST, which a pattern does not take but their own name does.
TEST_F(UserCommands, TheModulesOwnCommandNeverSwitches) {
    Fresh(std::string(kCategories) + "[Befehle]\r\n*=TextLayer\r\nLAYERVORGABE=TextLayer\r\n");
    // The dialog is cancelled, so nothing but a switch at the start of the command could have
    // created the layer.
    EXPECT_EQ(kHostCommandEnded, RunCommand("LAYERVORGABE", {"Abbrechen"}));
    EXPECT_FALSE(HasLayer("Beschriftung"));
    EXPECT_EQ(0, TranscriptCount(kAlreadyThere));
    EXPECT_EQ("0", CurrentLayer());
}

TEST_F(UserCommands, TheCheckOfTheDrawingNeverSwitches) {
    Fresh(std::string(kCategories) +
          "[Befehle]\r\n*=TextLayer\r\nLAYERVORGABEPRUEFEN=TextLayer\r\n");
    // Typed in mixed case while the key is in capitals. Keys match without regard to case, so the
    // spelling is not what keeps the command from being taken.
    EXPECT_EQ(kHostCommandEnded, RunCommand("LayervorgabePruefen", {}));
    EXPECT_FALSE(HasLayer("Beschriftung"));
    EXPECT_EQ(0, TranscriptCount(kAlreadyThere));
    EXPECT_EQ("0", CurrentLayer());
}

TEST_F(UserCommands, TheCheckOfAFolderNeverSwitches) {
    Fresh(std::string(kCategories) +
          "[Befehle]\r\n*=TextLayer\r\nLAYERVORGABEORDNER=TextLayer\r\n");
    // This run ends as failed, so the layer must also be untouched after an outcome other than a
    // normal end.
    EXPECT_EQ(kHostCommandFailed, RunCommand("LayervorgabeOrdner", {"fehlt", "", "P", ""}));
    EXPECT_FALSE(HasLayer("Beschriftung"));
    EXPECT_EQ(0, TranscriptCount(kAlreadyThere));
    EXPECT_EQ("0", CurrentLayer());
}

TEST_F(UserCommands, TheCheckForScriptsNeverSwitches) {
    Fresh(std::string(kCategories) +
          "[Befehle]\r\n*=TextLayer\r\n-LAYERVORGABEPRUEFEN=TextLayer\r\n");
    // The form with the leading hyphen is a name of its own and needs its own exclusion; the file
    // therefore has a key with the hyphen beside the star.
    EXPECT_EQ(kHostCommandEnded, RunCommand("-LayervorgabePruefen", {"P", "Alle"}));
    EXPECT_FALSE(HasLayer("Beschriftung"));
    EXPECT_EQ(0, TranscriptCount(kAlreadyThere));
    EXPECT_EQ("0", CurrentLayer());
}

TEST_F(UserCommands, AMappedCommandCancelledOrFailedPutsThePreviousLayerBack) {
    struct Case {
        const char* what;
        Lines answers;
        HostCommandOutcome outcome;
    };
    // Both rows end in Esc. In the second the host refuses the bad point and asks again, so the
    // outcome is still cancelled and not failed.
    const Case cases[] = {
        {"cancelled", {"ESC"}, kHostCommandCancelled},
        {"a bad point asked again, then Esc", {"kein Punkt", "ESC"}, kHostCommandCancelled},
    };
    for (const Case& c : cases) {
        Fresh(std::string(kCategories) + "[Befehle]\r\nLINE=TextLayer\r\n");
        // The layer before the command is deliberately not "0": a module that simply went back to
        // "0" would pass with the default layer but not here.
        ASSERT_TRUE(hostCreateLayer("Eigene", 2));
        ASSERT_TRUE(hostSetCurrentLayer("Eigene"));
        EXPECT_EQ(c.outcome, RunCommand("LINE", c.answers)) << c.what;
        // Nothing is drawn in these runs, so the new layer is the only trace that the switch took
        // place before the command was cancelled.
        EXPECT_TRUE(HasLayer("Beschriftung")) << c.what << ": the switch was made";
        EXPECT_EQ("Eigene", CurrentLayer()) << c.what;
    }
    // No answer fails a host command (a refused one is asked again): the editor
    // tells of the failure itself.
    Fresh(std::string(kCategories) + "[Befehle]\r\nLINE=TextLayer\r\n");
    // Fresh has replaced the drawing, and the layer made in the loop went with it.
    ASSERT_TRUE(hostCreateLayer("Eigene", 2));
    ASSERT_TRUE(hostSetCurrentLayer("Eigene"));
    hostNotifyEditor(kHostEventCommandWillStart, "LINE");
    EXPECT_EQ("Beschriftung", CurrentLayer()) << "failed: the switch was made";
    hostNotifyEditor(kHostEventCommandFailed, "LINE");
    EXPECT_EQ("Eigene", CurrentLayer()) << "failed";
}

// The current layer goes from "0" to Schraffur at the hatch, to Beschriftung at LAYLIST, stays
// there when LAYLIST ends, and returns to "0" when the hatch ends. Remembering the layer anew at
// the inner start would bring back Schraffur instead.
TEST_F(UserCommands, AMappedCommandInsideAHatchKeepsTheFirstRememberedLayer) {
    Fresh(std::string(kCategories) + "[Befehle]\r\nLAYLIST=TextLayer\r\n");
    hostNotifyEditor(kHostEventCommandWillStart, "HATCH");
    // The apostrophe calls the command transparently, inside the running hatch. The key in the
    // file is written without it and still matches.
    EXPECT_EQ(kHostCommandEnded, RunCommand("'LAYLIST", {}));
    EXPECT_EQ("Beschriftung", CurrentLayer())
        << "as for a fixed name inside another, only the first switch's end restores";
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    EXPECT_EQ("0", CurrentLayer()) << "the hatch's end goes back to the layer before both";
}

// The reverse nesting: "0", then Beschriftung, then Schraffur, and "0" once both have ended. The
// layer between the two ends is left unchecked.
TEST_F(UserCommands, AHatchInsideAMappedCommandReturnsToTheLayerBeforeBoth) {
    Fresh(std::string(kCategories) + "[Befehle]\r\nLINE=TextLayer\r\n");
    hostNotifyEditor(kHostEventCommandWillStart, "LINE");
    EXPECT_EQ("Beschriftung", CurrentLayer());
    hostNotifyEditor(kHostEventCommandWillStart, "HATCH");
    EXPECT_EQ("Schraffur", CurrentLayer());
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    hostNotifyEditor(kHostEventCommandEnded, "LINE");
    EXPECT_EQ("0", CurrentLayer());
}

TEST_F(UserCommands, TheDialogKeepsEverySectionAndKeyItDoesNotEdit) {
    // Every optional section and key there is, the layer's properties among them.
    const std::string extensions =
        "[Befehle]\r\nMLEADER=BemassungsLayer\r\n*LEADER=BemassungsLayer\r\n"
        "[Optionen]\r\nAuftauen=1\r\nZuruecksetzen=0\r\nEigenschaftenErzwingen=1\r\n";
    std::string categories = kCategories;
    // Repeats the first section of kCategories word for word. The assertion below stops the test
    // if the two drift apart, since the insertion point is this text's length and the extra keys
    // must land before the next section header.
    const std::string hatch = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n";
    ASSERT_EQ(0u, categories.find(hatch));
    categories.insert(hatch.size(), "Linientyp=GESTRICHELT\r\nLinienstaerke=18\r\nPlotten=0\r\n"
                                    "Beschreibung=Schraffuren aller Geschosse\r\n");
    Fresh(categories + extensions);
    // The answers change one layer name and save. "Layername=Neu" in the list below proves that
    // the file was really rewritten; without it, an untouched file would hold all the other
    // strings as well.
    EXPECT_EQ(kHostCommandEnded, RunCommand("LAYERVORGABE", {"203=Neu", "Speichern"}));
    const std::string after = ReadPresets();
    for (const char* kept :
         {"[HilfslinienLayer]", "Layername=Hilfslinien", "Layerfarbe=8", "[Befehle]",
          "MLEADER=BemassungsLayer", "*LEADER=BemassungsLayer", "[Optionen]", "Auftauen=1",
          "Zuruecksetzen=0", "EigenschaftenErzwingen=1", "Linientyp=GESTRICHELT",
          "Linienstaerke=18", "Plotten=0", "Beschreibung=Schraffuren aller Geschosse",
          "Layername=Neu"}) {
        EXPECT_NE(std::string::npos, after.find(kept)) << kept << " lost in:\n" << after;
    }
}

// The commands that set the current layer themselves, write or replace the drawing
// or report it: a key with '*' or '?' never takes them, a key of their own name does.
TEST_F(UserCommands, APatternNeverTakesTheLayerFileAndInquiryCommands) {
    const char* const commands[] = {"CLAYER", "LAYER",   "-LAYER", "SAVE",  "SAVEAS",
                                    "DXFOUT", "QUIT",    "OPEN",   "DXFIN", "LAYLIST",
                                    "LIST",   "ENTLIST", "U",      "UNDO",  "REDO"};
    for (const char* key : {"*", "??*", "*L*", "*S*", "*T"}) {
        for (const char* command : commands) {
            const std::string what = std::string(command) + " against " + key;
            Fresh(std::string(kCategories) + "[Befehle]\r\n" + key + "=HilfslinienLayer\r\n");
            // Compares the text alone, without the exception for these commands. It picks the
            // pairs where the exception, and not a plain mismatch, is what keeps the layer at "0".
            const bool takes = MatchesCommandPattern(key, command);
            // Only the events are sent; the command itself does not run. QUIT and OPEN can thus be
            // tried without their effects, and the transcript must stay empty because the module
            // has nothing to say.
            hostNotifyEditor(kHostEventCommandWillStart, command);
            EXPECT_EQ("0", CurrentLayer()) << what;
            EXPECT_FALSE(HasLayer("Hilfslinien")) << what;
            EXPECT_STREQ("", hostTranscript()) << what;
            hostNotifyEditor(kHostEventCommandEnded, command);
            // Without the exception the key would take it.
            if (takes) {
                // The same command with its own name as the key, in a new drawing. Here the switch
                // must happen, so the exception is tied to wildcards and does not shut the command
                // out altogether.
                Fresh(std::string(kCategories) + "[Befehle]\r\n" + command +
                      "=HilfslinienLayer\r\n");
                hostNotifyEditor(kHostEventCommandWillStart, command);
                EXPECT_EQ("Hilfslinien", CurrentLayer()) << command << " by its own name";
                hostNotifyEditor(kHostEventCommandEnded, command);
                EXPECT_EQ("0", CurrentLayer()) << command << " by its own name";
            }
        }
    }
    // Every other command is still the pattern's.
    Fresh(std::string(kCategories) + "[Befehle]\r\n*=HilfslinienLayer\r\n");
    // The counter-check: the star does take an ordinary command, so the results above do not come
    // from patterns being ignored.
    EXPECT_EQ(kHostCommandEnded, RunCommand("LINE", kLineAnswers));
    EXPECT_EQ("Hilfslinien", LastEntityLayer());
}

// U, UNDO and REDO under a pattern, in every spelling: the module leaves them
// alone, so what they take back can be redone and nothing is said at their start.
TEST_F(UserCommands, APatternNeverTakesUndoAndRedo) {
    struct Case {
        const char* typed;
        Lines answers;
        int redoable; // steps after it
    } cases[] = {
        {"U", {}, 1},        {"_U", {}, 1},   {"UNDO", {"1"}, 1},
        {"_UNDO", {"1"}, 1}, {"REDO", {}, 0}, {"_REDO", {}, 0},
    };
    // "*" fits every command of the table, "?" only the one-letter U, and "*O" fits UNDO and REDO.
    for (const char* key : {"*", "?", "*O"}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.typed) + " against " + key;
            Fresh(std::string(kCategories) + "[Befehle]\r\n" + key + "=HilfslinienLayer\r\n");
            // Gives U and UNDO a step to take back.
            EXPECT_EQ(kHostCommandEnded, RunCommand("LINE", kLineAnswers)) << what;
            const bool redo = strstr(c.typed, "REDO") != nullptr;
            if (redo) {
                // REDO needs a step that was undone just before; without this U it would have
                // nothing to bring back.
                ASSERT_EQ(kHostCommandEnded, RunCommand("U", {})) << what;
            }
            // Counted after the preparation, so the difference belongs to the tested command
            // alone.
            const int before = hostUndoStepCount();
            hostClearTranscript();
            EXPECT_EQ(kHostCommandEnded, RunCommand(c.typed, c.answers)) << what;
            EXPECT_EQ(std::string::npos, std::string(hostTranscript()).find("Layer"))
                << what << ": " << hostTranscript();
            // The count must move by exactly one step. After U it is one lower, with one step to
            // redo; after REDO it is one higher, with none left to redo.
            EXPECT_EQ(redo ? before + 1 : before - 1, hostUndoStepCount()) << what;
            EXPECT_EQ(c.redoable, hostRedoStepCount()) << what;
            EXPECT_EQ("0", CurrentLayer()) << what;
        }
    }
}

// The saved drawing keeps the layer that is current, not a preset layer.
TEST_F(UserCommands, ASaveUnderAPatternStoresTheUsersCurrentLayer) {
    hostRegisterFileCommands();
    Fresh(std::string(kCategories) + "[Befehle]\r\n*=HilfslinienLayer\r\n");
    ASSERT_TRUE(hostCreateLayer("Meins", 2));
    EXPECT_EQ(kHostCommandEnded, RunCommand("CLAYER", {"Meins"}));
    EXPECT_EQ(kHostCommandEnded, RunCommand("LINE", kLineAnswers));
    // Shows that the pattern is in force in this drawing, so the three save commands below are
    // left alone by the exception and not for want of a matching key.
    EXPECT_EQ("Hilfslinien", LastEntityLayer()) << "the pattern takes LINE";
    const std::string folder = dorq_test::FreshFolder("muster_gespeichert");
    const std::string file = folder + "\\muster.dxf";
    for (const char* command : {"SAVE", "SAVEAS", "DXFOUT"}) {
        // All three commands write to the same path. Deleting the file first makes sure that the
        // one read below comes from this command.
        DeleteFileA(file.c_str());
        EXPECT_EQ(kHostCommandEnded, RunCommand(command, {file})) << command;
        EXPECT_EQ("Meins", CurrentLayer()) << command;
        std::istringstream lines(dorq_test::ReadRawFile(file));
        std::string line, value;
        // The search with position 0 tests whether the line starts with the variable's name. If
        // the file has no such line, the loop runs to the end, the value stays empty and the
        // comparison below fails.
        while (std::getline(lines, line) && line.rfind("$CLAYER", 0) != 0) {
        }
        std::getline(lines, line); // the group code
        std::getline(lines, value);
        // The lines end in CR LF and getline removes only the LF, so the CR is part of the
        // expected value.
        EXPECT_EQ("Meins\r", value) << command << ": the file's current layer";
    }
}

// A layer the user makes current inside a switched command is the user's choice:
// the command's end leaves it, for the commands of [Befehle] as for the fixed ones.
TEST_F(UserCommands, ALayerTheUserMakesCurrentStaysCurrent) {
    struct Case {
        const char* what;
        const char* entries;
        const char* command;
        Lines answers;
        const char* layerAfter;
    };
    // Under a pattern these commands are not taken at all. By its own name CLAYER first switches
    // to Hilfslinien; choosing Meins then moves away from that layer, and the end leaves it so. In
    // the last row the empty answer keeps the preset layer, which is no choice of the user's, so
    // the end goes back to "0".
    const Case cases[] = {
        {"CLAYER under *", "*=HilfslinienLayer", "CLAYER", {"Meins"}, "Meins"},
        {"-LAYER Setzen under *", "*=HilfslinienLayer", "-LAYER", {"Setzen", "Meins", ""}, "Meins"},
        {"-LAYER Setzen under -*",
         "-*=HilfslinienLayer",
         "-LAYER",
         {"Setzen", "Meins", ""},
         "Meins"},
        {"CLAYER by its own name", "CLAYER=HilfslinienLayer", "CLAYER", {"Meins"}, "Meins"},
        {"-LAYER by its own name",
         "-LAYER=HilfslinienLayer",
         "-LAYER",
         {"Setzen", "Meins", ""},
         "Meins"},
        {"CLAYER by its own name, the preset layer kept",
         "CLAYER=HilfslinienLayer",
         "CLAYER",
         {""},
         "0"},
    };
    for (const Case& c : cases) {
        Fresh(std::string(kCategories) + "[Befehle]\r\n" + c.entries + "\r\n");
        ASSERT_TRUE(hostCreateLayer("Meins", 2)) << c.what;
        EXPECT_EQ(kHostCommandEnded, RunCommand(c.command, c.answers)) << c.what;
        EXPECT_EQ(c.layerAfter, CurrentLayer()) << c.what;
        EXPECT_EQ(std::string(), LeftOver()) << c.what;
    }
    // Under a pattern the prompt offers the layer that really is current.
    Fresh(std::string(kCategories) + "[Befehle]\r\n*=HilfslinienLayer\r\n");
    // An empty answer accepts the layer offered, so the command ends without a change and the
    // prompt text is what is tested.
    RunCommand("CLAYER", {""});
    EXPECT_NE(std::string::npos, std::string(hostTranscript()).find("CLAYER eingeben <\"0\">"))
        << hostTranscript();

    // Inside a hatch, with the fixed table.
    Fresh(kCategories);
    ASSERT_TRUE(hostCreateLayer("Meins", 2));
    hostNotifyEditor(kHostEventCommandWillStart, "HATCH");
    // The user's choice is made by a nested command, yet it is the end of the outer hatch that has
    // to respect it.
    EXPECT_EQ(kHostCommandEnded, RunCommand("'CLAYER", {"Meins"}));
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    EXPECT_EQ("Meins", CurrentLayer()) << "the hatch's end undid the user's choice";
}

// A command that starts while another runs is transparent: a pattern does not take
// it, its own name does.
TEST_F(UserCommands, AStartInsideAnotherCommandIsTakenOnlyByItsOwnName) {
    struct Case {
        const char* entries;
        const char* layerInside;
    };
    // All five keys fit XLINE as text, so only the nesting separates them: inside the hatch the
    // three with wildcards leave Schraffur current, while the two spellings of the plain name
    // switch to Hilfslinien.
    const Case cases[] = {
        {"X*=HilfslinienLayer", "Schraffur"},      {"*=HilfslinienLayer", "Schraffur"},
        {"X?INE=HilfslinienLayer", "Schraffur"},   {"XLINE=HilfslinienLayer", "Hilfslinien"},
        {"xline=HilfslinienLayer", "Hilfslinien"},
    };
    for (const Case& c : cases) {
        Fresh(std::string(kCategories) + "[Befehle]\r\n" + c.entries + "\r\n");
        hostNotifyEditor(kHostEventCommandWillStart, "HATCH");
        hostNotifyEditor(kHostEventCommandWillStart, "XLINE");
        EXPECT_EQ(c.layerInside, CurrentLayer()) << c.entries;
        hostNotifyEditor(kHostEventCommandEnded, "XLINE");
        hostNotifyEditor(kHostEventCommandEnded, "HATCH");
        EXPECT_EQ("0", CurrentLayer()) << c.entries;
        // Once the hatch is over, the same start is no longer inside another.
        hostNotifyEditor(kHostEventCommandWillStart, "XLINE");
        // Every row expects the switch here, including those refused inside the hatch. If the end
        // of the hatch were not noted, the wildcard rows would still count as nested and stay on
        // "0".
        EXPECT_EQ("Hilfslinien", CurrentLayer()) << c.entries << ", alone";
        hostNotifyEditor(kHostEventCommandEnded, "XLINE");
        EXPECT_EQ("0", CurrentLayer()) << c.entries << ", alone";
    }
}

// [Befehle] and [Optionen] hold no layer preset, whatever keys they carry.
TEST_F(UserCommands, AnEntryNamingTheFilesOwnSectionIsRefusedWithOneLine) {
    struct Case {
        const char* entry;
        const char* shown; // the entry as the line names it
    };
    // The section name is recognised in any case. The message repeats the entry as the user
    // spelled it but without the blanks: "XLINE =  OPTIONEN " is shown as "XLINE=OPTIONEN".
    const Case cases[] = {
        {"XLINE=Befehle", "XLINE=Befehle"},
        {"XLINE=befehle", "XLINE=befehle"},
        {"X*=Optionen", "X*=Optionen"},
        {"XLINE =  OPTIONEN ", "XLINE=OPTIONEN"},
    };
    for (const Case& c : cases) {
        // Both sections are given a Layername, so treating either as a category would really
        // create a layer. Without these keys a missing refusal could go unnoticed.
        Fresh(std::string(kCategories) + "[Befehle]\r\n" + c.entry +
              "\r\nLayername=Hilfslinien\r\nLayerfarbe=8\r\n[Optionen]\r\nLayername=Optionen\r\n");
        for (int start = 1; start <= 2; ++start) {
            hostClearTranscript();
            EXPECT_EQ(kHostCommandEnded, RunCommand("XLINE", {"0,0", "5,5", ""})) << c.entry;
            const std::string line = std::string("\nDer Eintrag \"") + c.shown +
                                     "\" in [Befehle] nennt keine Kategorie: der Befehl "
                                     "zeichnet auf Layer \"0\".";
            EXPECT_EQ(1, TranscriptCount(line)) << c.entry << ", start " << start << ":\n"
                                                << hostTranscript();
            EXPECT_EQ("0", LastEntityLayer()) << c.entry;
        }
        // Only the layer "0" of the new drawing may exist after both starts.
        EXPECT_EQ(1, hostLayerCount()) << c.entry << ": a layer was made of the section's keys";
        EXPECT_EQ(Lines{}, WindowsShown()) << c.entry;
    }
}

TEST(CommandPattern, StarsAndQuestionMarksMatchAsTheUserMeansThem) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // A key is tied to both ends of the name: "X*Y*Z" fits XAYBZ but not XAYBZQ. A star may stand
    // for nothing, so "*LEADER" fits LEADER. "*A*A*A*A" needs four letters A and BANANA has three.
    // The last row shows that case is also ignored for an umlaut, whose two forms are different
    // bytes.
    const Case cases[] = {
        {"LINE", "LINE", true},
        {"line", "LINE", true},
        {"LINE", "LINES", false},
        {"*", "LINE", true},
        {"*", "", true},
        {"", "", true},
        {"", "LINE", false},
        {"*LEADER", "MLEADER", true},
        {"*LEADER", "LEADER", true},
        {"*LEADER", "QLEADERX", false},
        {"DIM*", "DIMARC", true},
        {"DIM*", "DI", false},
        {"?", "X", true},
        {"?", "", false},
        {"?", "XY", false},
        {"D?M*C", "DIMARC", true},
        {"*A*A*", "BANANA", true},
        {"*A*A*A*A", "BANANA", false},
        {"**", "X", true},
        {"X*Y*Z", "XAYBZ", true},
        {"X*Y*Z", "XAYBZQ", false},
        {"\xE4*", "\xC4XT", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.matches, MatchesCommandPattern(c.pattern, c.name))
            << "pattern \"" << c.pattern << "\" against \"" << c.name << "\"";
    }
    // A null on either side is no match, even against a star that would accept an empty name.
    EXPECT_FALSE(MatchesCommandPattern(nullptr, "LINE"));
    EXPECT_FALSE(MatchesCommandPattern("*", nullptr));
}

TEST(CommandPattern, ManyStarsStayFast) {
    // The name has no B, so the match must fail, but only after every place for the sixty letters
    // A has been tried. A matcher that tried each way of sharing the name among the fifty stars
    // would practically not finish; one that returns only to the latest star needs roughly 2000
    // times 60 comparisons. No time is measured: a slow matcher shows itself by hanging here.
    const std::string name(2000, 'A');
    const std::string pattern = std::string(50, '*') + std::string(60, 'A') + "B";
    EXPECT_FALSE(MatchesCommandPattern(pattern.c_str(), name.c_str()));
}

} // namespace
