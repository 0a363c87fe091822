// The options of the switch in [Optionen]: Auftauen=1 thaws and switches on a
// preset layer that a command needs, Zuruecksetzen=0 keeps the preset layer
// current after the command.
#include "tests/support/module_fixture.h"

#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/module_in_host.h"

namespace {

using namespace scene;

class SwitchOptions : public ModuleFixture {
protected:
    // Starts each case of a table afresh: a new drawing, nothing recorded.
    void Fresh(const std::string& options) {
        // The new drawing also makes "0" current again, and the preset file is rewritten whole, so
        // no layer or option carries over from the case before.
        hostNewDrawing();
        hostUiClearRecords();
        hostClearTranscript();
        WritePresets(std::string(kCategories) + options);
    }

    // Ends with a line break, so the text of a case can follow directly as a section of its own.
    static constexpr const char* kCategories =
        "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n"
        "[BemassungsLayer]\r\nLayername=Bemassung\r\nLayerfarbe=3\r\n"
        "[TextLayer]\r\nLayername=Beschriftung\r\nLayerfarbe=5\r\n";
};

// One line covers a layer that was frozen, off or both; it does not tell which.
const char kThawed[] = "\nLayer \"Schraffur\" wurde getaut und eingeschaltet.";
// Frozen and off have different results: a frozen layer cannot become current and the hatch falls
// back to "0", while a layer that is off is still used and its new objects stay unseen.
const char kFrozen[] = "\nLayer \"Schraffur\" ist gefroren: der Befehl zeichnet auf Layer \"0\".";
const char kOff[] = "\nLayer \"Schraffur\" ist ausgeschaltet: neue Objekte sind nicht sichtbar.";

TEST_F(SwitchOptions, AuftauenThawsAndSwitchesOnThePresetLayerWhenACommandNeedsIt) {
    struct Case {
        const char* what;
        const char* options;
        bool frozen, off, locked;
        const char* line;        // the one line after "Layer schon vorhanden !", or null
        const char* entityLayer; // where the hatch lands
        bool frozenAfter, offAfter;
    };
    // Just the value "1" turns the option on, after blanks around it are dropped: " 1 " counts,
    // but "01", "2", "ja" and an empty value leave it off. Section and key are matched without
    // regard to case.
    const Case cases[] = {
        {"frozen, Auftauen=1", "[Optionen]\r\nAuftauen=1\r\n", true, false, false, kThawed,
         "Schraffur", false, false},
        {"off, Auftauen=1", "[Optionen]\r\nAuftauen=1\r\n", false, true, false, kThawed,
         "Schraffur", false, false},
        {"frozen and off, Auftauen=1", "[Optionen]\r\nAuftauen=1\r\n", true, true, false, kThawed,
         "Schraffur", false, false},
        {"frozen and locked, Auftauen=1", "[Optionen]\r\nAuftauen=1\r\n", true, false, true,
         kThawed, "Schraffur", false, false},
        {"thawed and on, Auftauen=1", "[Optionen]\r\nAuftauen=1\r\n", false, false, false, nullptr,
         "Schraffur", false, false},
        {"key in another case", "[optionen]\r\nauftauen=1\r\n", true, false, false, kThawed,
         "Schraffur", false, false},
        {"blanks around the value", "[Optionen]\r\nAuftauen =  1 \r\n", true, false, false, kThawed,
         "Schraffur", false, false},
        {"frozen, Auftauen=0", "[Optionen]\r\nAuftauen=0\r\n", true, false, false, kFrozen, "0",
         true, false},
        {"frozen, Auftauen=2", "[Optionen]\r\nAuftauen=2\r\n", true, false, false, kFrozen, "0",
         true, false},
        {"frozen, Auftauen=01", "[Optionen]\r\nAuftauen=01\r\n", true, false, false, kFrozen, "0",
         true, false},
        {"frozen, Auftauen=ja", "[Optionen]\r\nAuftauen=ja\r\n", true, false, false, kFrozen, "0",
         true, false},
        {"frozen, Auftauen empty", "[Optionen]\r\nAuftauen=\r\n", true, false, false, kFrozen, "0",
         true, false},
        {"frozen, no [Optionen]", "", true, false, false, kFrozen, "0", true, false},
        {"off, Auftauen=0", "[Optionen]\r\nAuftauen=0\r\n", false, true, false, kOff, "Schraffur",
         false, true},
    };
    for (const Case& c : cases) {
        Fresh(c.options);
        // Made after Fresh(), since the new drawing would discard it. Its state is set before the
        // command, so the reactor finds the layer as the user might have left it.
        ASSERT_TRUE(hostCreateLayer("Schraffur", 1)) << c.what;
        ASSERT_TRUE(hostSetLayerFrozen("Schraffur", c.frozen)) << c.what;
        ASSERT_TRUE(hostSetLayerOff("Schraffur", c.off)) << c.what;
        ASSERT_TRUE(hostSetLayerLocked("Schraffur", c.locked)) << c.what;
        EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"})) << c.what;
        // For a frozen layer with Auftauen=1 this is the found line, then the thawed line, then a
        // line break, so order and adjacency are checked together.
        const std::string expected =
            std::string("\nLayer schon vorhanden !") + (c.line ? c.line : "") + "\n";
        EXPECT_NE(std::string::npos, std::string(hostTranscript()).find(expected))
            << c.what << ":\n"
            << hostTranscript();
        // Needed because the text above cannot rule out extra lines: each message starts with a
        // line break, so with a null line it would match even if kThawed followed.
        for (const char* other : {kThawed, kFrozen, kOff}) {
            // Compares addresses, which works because the table points to these same arrays. A
            // null line differs from all three, so then none of them may appear.
            if (other != c.line) {
                EXPECT_EQ(0, TranscriptCount(other)) << c.what << ": " << other;
            }
        }
        EXPECT_EQ(c.entityLayer, LastEntityLayer()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        HostLayerInfo layer = {};
        ASSERT_TRUE(hostGetLayerInfo("Schraffur", &layer)) << c.what;
        EXPECT_EQ(c.frozenAfter, layer.frozen) << c.what;
        EXPECT_EQ(c.offAfter, layer.off) << c.what;
        // Compared with the state set before the command: thawing must not unlock, even for the
        // layer that is both frozen and locked.
        EXPECT_EQ(c.locked, layer.locked) << c.what << ": the lock is the user's";
        EXPECT_EQ(1, layer.colorIndex) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
        EXPECT_TRUE(WindowsShown().empty()) << c.what;
    }
}

TEST_F(SwitchOptions, AuftauenSaysItAgainAtEveryStartThatNeedsIt) {
    Fresh("[Optionen]\r\nAuftauen=1\r\n");
    ASSERT_TRUE(hostCreateLayer("Schraffur", 1));
    for (int start = 1; start <= 2; ++start) {
        // Frozen again in each round, because the hatch before has thawed it. The transcript is
        // not cleared in between, so the count climbs from 1 to 2.
        ASSERT_TRUE(hostSetLayerFrozen("Schraffur", true));
        RunCommand("HATCH", {"1,1"});
        EXPECT_EQ(start, TranscriptCount(kThawed)) << "start " << start;
    }
    // No freeze before this third hatch, so the count must stay at 2.
    RunCommand("HATCH", {"1,1"});
    EXPECT_EQ(2, TranscriptCount(kThawed)) << "a thawed layer needs nothing";
}

TEST_F(SwitchOptions, ZuruecksetzenKeepsThePresetLayerCurrentAfterTheCommand) {
    struct Case {
        const char* what;
        const char* options;
        const char* command;
        std::vector<std::string> answers;
        HostCommandOutcome outcome;
        const char* currentAfter;
    };
    // The default is the reverse of Auftauen: just the value "0" stops the restore, and "00",
    // "nein", an empty or a missing value keep it. Ended and cancelled commands behave alike. The
    // [Befehle] case gives LINE the text category, so that command switches to "Beschriftung" and
    // stays there.
    const Case cases[] = {
        {"Zuruecksetzen=0, ended",
         "[Optionen]\r\nZuruecksetzen=0\r\n",
         "HATCH",
         {"1,1"},
         kHostCommandEnded,
         "Schraffur"},
        {"Zuruecksetzen=0, cancelled",
         "[Optionen]\r\nZuruecksetzen=0\r\n",
         "TEXT",
         {"ESC"},
         kHostCommandCancelled,
         "Beschriftung"},
        {"Zuruecksetzen=0, a bad point asked again, then cancelled",
         "[Optionen]\r\nZuruecksetzen=0\r\n",
         "DIMLINEAR",
         {"kein Punkt", "ESC"},
         kHostCommandCancelled,
         "Bemassung"},
        {"Zuruecksetzen=0, a command of [Befehle]",
         "[Optionen]\r\nZuruecksetzen=0\r\n[Befehle]\r\nLINE=TextLayer\r\n",
         "LINE",
         {"0,0", "1,1", ""},
         kHostCommandEnded,
         "Beschriftung"},
        {"Zuruecksetzen=1",
         "[Optionen]\r\nZuruecksetzen=1\r\n",
         "HATCH",
         {"1,1"},
         kHostCommandEnded,
         "0"},
        {"Zuruecksetzen=00",
         "[Optionen]\r\nZuruecksetzen=00\r\n",
         "HATCH",
         {"1,1"},
         kHostCommandEnded,
         "0"},
        {"Zuruecksetzen=nein",
         "[Optionen]\r\nZuruecksetzen=nein\r\n",
         "HATCH",
         {"1,1"},
         kHostCommandEnded,
         "0"},
        {"Zuruecksetzen empty",
         "[Optionen]\r\nZuruecksetzen=\r\n",
         "HATCH",
         {"1,1"},
         kHostCommandEnded,
         "0"},
        {"no [Optionen]", "", "HATCH", {"1,1"}, kHostCommandEnded, "0"},
    };
    for (const Case& c : cases) {
        // Without the new drawing, the layer kept by a Zuruecksetzen=0 case would still be
        // current, and the Zuruecksetzen=1 case would return to "Beschriftung" where "0" is
        // expected.
        Fresh(c.options);
        EXPECT_EQ(c.outcome, RunCommand(c.command, c.answers)) << c.what;
        EXPECT_EQ(c.currentAfter, CurrentLayer()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
    // No answer fails a host command (a refused one is asked again): the editor
    // tells of the failure itself.
    Fresh("[Optionen]\r\nZuruecksetzen=0\r\n");
    hostNotifyEditor(kHostEventCommandWillStart, "DIMLINEAR");
    hostNotifyEditor(kHostEventCommandFailed, "DIMLINEAR");
    EXPECT_EQ("Bemassung", CurrentLayer()) << "Zuruecksetzen=0, failed";
}

TEST_F(SwitchOptions, WithoutTheRestoreTheUsersNextCommandsStayOnThePresetLayer) {
    Fresh("[Optionen]\r\nZuruecksetzen=0\r\n");
    RunCommand("HATCH", {"1,1"});
    // LINE has no category here and so does not switch; it draws on "Schraffur" because the hatch
    // left that layer current.
    RunCommand("LINE", {"0,0", "1,1", ""});
    EXPECT_EQ("Schraffur", LastEntityLayer());
    RunCommand("TEXT", {"0,0", "Hallo"});
    EXPECT_EQ("Beschriftung", LastEntityLayer());
    EXPECT_EQ("Beschriftung", CurrentLayer()) << "each start switches, none puts back";
}

TEST_F(SwitchOptions, WithoutTheRestoreAPresetCommandInsideAnotherLeavesTheOuterOneItsRestore) {
    // The outer command switched while the restore was on; the option only stops
    // the starts made while it is set from remembering.
    Fresh("");
    // With no options set, this start remembers "0" and will restore it.
    hostNotifyEditor(kHostEventCommandWillStart, "HATCH");
    // Changes the file while HATCH is open. The TEXT start below already follows the new value, so
    // the options are read again at a start and not just once at load.
    WritePresets(std::string(kCategories) + "[Optionen]\r\nZuruecksetzen=0\r\n");
    hostNotifyEditor(kHostEventCommandWillStart, "TEXT");
    EXPECT_EQ("Beschriftung", CurrentLayer());
    hostNotifyEditor(kHostEventCommandEnded, "TEXT");
    EXPECT_EQ("Beschriftung", CurrentLayer());
    // The restore still happens although the file now says 0: what counts is the option as it
    // stood when HATCH started, not when it ends.
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    EXPECT_EQ("0", CurrentLayer());
}

} // namespace
