// Hostile input and faults around the module, each with the outcome a user may
// expect and nothing lost: odd command names, odd preset values, layers the host
// refuses or that cannot be used, a preset file that cannot be written while the
// dialog is open, a transparent Layervorgabe inside a hatch, and an unload
// between two commands. A preset that cannot work says so on the command line.
#include "tests/support/module_fixture.h"
#include "tests/support/scripted_input.h"
#include "tests/support/test_files.h"

#include "inspect/dxf_api.h"
#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/module_in_host.h"
#include "tests/support/unwritable_file.h"

#include <windows.h>

namespace {

using namespace scene;
using Lines = std::vector<std::string>;

const char kNameWarning[] = "box:Vorgabelayer nicht gefunden!\n\nLayer \"0\" wird verwendet";
const char kMissingFile[] = "box:Layervoreinstellung nicht gefunden";

// A hatch at 1,1 with the answers for the windows it is expected to show.
HostCommandOutcome Hatch(size_t windows = 0) {
    Lines answers(windows, "OK");
    answers.push_back("1,1");
    return RunCommand("HATCH", answers);
}

std::string Presets(const std::string& hatchSection) {
    return "[SchraffurLayer]\r\n" + hatchSection +
           "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
           "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n";
}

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
    const HostEditorEvent ends[] = {kHostEventCommandEnded, kHostEventCommandCancelled,
                                    kHostEventCommandFailed};
    for (const std::string& name : names) {
        const std::string shown = name.size() > 40 ? name.substr(0, 40) + "..." : name;
        for (HostEditorEvent end : ends) {
            hostNotifyEditor(kHostEventCommandWillStart, name.c_str());
            hostNotifyEditor(end, name.c_str());
        }
        EXPECT_TRUE(WindowsShown().empty()) << "\"" << shown << "\" started a lookup";
        EXPECT_EQ("0", CurrentLayer()) << shown;
        EXPECT_EQ(1, hostLayerCount()) << shown;
        EXPECT_EQ("", LeftOver()) << shown;
    }
}

TEST_F(ModuleFixture, OddCommandNamesTypedAtTheHost) {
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

TEST_F(ModuleFixture, OddPresetValues) {
    const std::string longName(64 * 1024, 'N');
    struct Case {
        const char* what;
        std::string hatchSection;
        Lines windows;
        std::string entityLayer; // where the hatch lands
        int colourGiven;         // the index handed to the host; -1: none
        int layerColour;         // colour of the created layer; 0: no layer created
    };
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
        hostNewDrawing();
        hostUiClearRecords();
        WritePresets(Presets(c.hatchSection));
        EXPECT_EQ(kHostCommandEnded, Hatch(c.windows.size())) << c.what;
        EXPECT_EQ(c.windows, WindowsShown()) << c.what;
        EXPECT_EQ(c.entityLayer, LastEntityLayer()) << c.what;
        EXPECT_EQ(c.colourGiven, hostLastColorIndexGiven()) << c.what;
        EXPECT_EQ(c.layerColour ? 2 : 1, hostLayerCount()) << c.what;
        if (c.layerColour) {
            HostLayerInfo layer = {};
            ASSERT_TRUE(hostGetLayerInfo(c.entityLayer.c_str(), &layer)) << c.what;
            EXPECT_EQ(c.layerColour, layer.colorIndex) << c.what;
        }
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
        EXPECT_EQ(Presets(c.hatchSection), ReadPresets()) << c.what << ": the file was changed";
    }
}

TEST_F(ModuleFixture, LayerNamesTheHostRefuses) {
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
        EXPECT_TRUE(WindowsShown().empty()) << name;
        EXPECT_EQ("", LeftOver()) << name;
    }
}

TEST_F(ModuleFixture, APresetLayerThatIsFrozenOffOrLockedKeepsItsState) {
    struct Case {
        const char* what;
        bool frozen, off, locked;
        const char* entityLayer;
    };
    const Case cases[] = {
        {"frozen: cannot become current", true, false, false, "0"},
        {"off: current, and stays off", false, true, false, "Schraffur"},
        {"locked: current, and stays locked", false, false, true, "Schraffur"},
        {"off and locked", false, true, true, "Schraffur"},
    };
    WriteHatchPresets("Schraffur", "3");
    for (const Case& c : cases) {
        hostNewDrawing();
        ASSERT_TRUE(hostCreateLayer("Schraffur", 5));
        ASSERT_TRUE(hostSetLayerFrozen("Schraffur", c.frozen));
        ASSERT_TRUE(hostSetLayerOff("Schraffur", c.off));
        ASSERT_TRUE(hostSetLayerLocked("Schraffur", c.locked));
        EXPECT_EQ(kHostCommandEnded, Hatch()) << c.what;
        EXPECT_EQ(c.entityLayer, LastEntityLayer()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        HostLayerInfo layer = {};
        ASSERT_TRUE(hostGetLayerInfo("Schraffur", &layer));
        EXPECT_EQ(c.frozen, layer.frozen) << c.what;
        EXPECT_EQ(c.off, layer.off) << c.what;
        EXPECT_EQ(c.locked, layer.locked) << c.what;
        EXPECT_EQ(5, layer.colorIndex) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
    EXPECT_TRUE(WindowsShown().empty());
}

// ---- Presets that cannot work say so: one line per start, the command goes on ----

std::string RefusedLine(const std::string& name) {
    return "\nLayername \"" + name + "\" ist ung\xFCltig: der Befehl zeichnet auf Layer \"0\".";
}
const char kFrozenLine[] = "\nLayer schon vorhanden !\nLayer \"Schraffur\" ist gefroren: der "
                           "Befehl zeichnet auf Layer \"0\".";
const char kOffLine[] = "\nLayer schon vorhanden !\nLayer \"Schraffur\" ist ausgeschaltet: neue "
                        "Objekte sind nicht sichtbar.";
std::string ColourLine(const char* colour) {
    return std::string("\nFarbe \"") + colour +
           "\" f\xFCr Layer \"Schraffur\" ist ung\xFCltig (erwartet 1 bis 255): Farbe 7.";
}
// Parts of the lines above; each shows up only where its line is expected.
const char* const kNoticeParts[] = {": der Befehl zeichnet auf Layer",
                                    "ist ausgeschaltet:", "(erwartet 1 bis 255)"};

// The preset layer after the hatch; a null name: the drawing lacks it.
struct PresetLayer {
    const char* name;
    int colour;
    bool frozen, off, locked;
};
const PresetLayer kLacking = {nullptr, 0, false, false, false};

TEST_F(ModuleFixture, PresetsThatCannotWorkSaySoOnceAndTheHatchGoesOn) {
    const std::string longName(256, 'L');
    struct Case {
        const char* what;
        std::string hatchSection;
        Lines layerCommand; // answers to -LAYER before the hatch; empty: not run
        std::string line;   // what the start prints; empty: nothing
        const char* entityLayer;
        PresetLayer preset;
    };
    const Case cases[] = {
        {"name with <", "Layername=A<B\r\nLayerfarbe=3\r\n", {}, RefusedLine("A<B"), "0", kLacking},
        {"name with ;", "Layername=a;b\r\nLayerfarbe=3\r\n", {}, RefusedLine("a;b"), "0", kLacking},
        {"name with *", "Layername=a*b\r\nLayerfarbe=3\r\n", {}, RefusedLine("a*b"), "0", kLacking},
        {"name with ?", "Layername=a?b\r\nLayerfarbe=3\r\n", {}, RefusedLine("a?b"), "0", kLacking},
        {"name of 256 characters",
         "Layername=" + longName + "\r\nLayerfarbe=3\r\n",
         {},
         RefusedLine(longName),
         "0",
         kLacking},
        {"an inline comment is part of the value",
         "Layername=Schraffur ; Kommentar\r\nLayerfarbe=3\r\n",
         {},
         RefusedLine("Schraffur ; Kommentar"),
         "0",
         kLacking},
        {"frozen with -LAYER",
         "Layername=Schraffur\r\nLayerfarbe=3\r\n",
         {"Neu", "Schraffur", "FRieren", "Schraffur", ""},
         kFrozenLine,
         "0",
         {"Schraffur", 7, true, false, false}},
        {"switched off with -LAYER",
         "Layername=Schraffur\r\nLayerfarbe=3\r\n",
         {"Neu", "Schraffur", "Aus", "Schraffur", ""},
         kOffLine,
         "Schraffur",
         {"Schraffur", 7, false, true, false}},
        {"locked with -LAYER: no line",
         "Layername=Schraffur\r\nLayerfarbe=3\r\n",
         {"Neu", "Schraffur", "SPerren", "Schraffur", ""},
         "\nLayer schon vorhanden !",
         "Schraffur",
         {"Schraffur", 7, false, false, true}},
        {"colour -1",
         "Layername=Schraffur\r\nLayerfarbe=-1\r\n",
         {},
         ColourLine("-1"),
         "Schraffur",
         {"Schraffur", 7, false, false, false}},
        {"colour 0",
         "Layername=Schraffur\r\nLayerfarbe=0\r\n",
         {},
         ColourLine("0"),
         "Schraffur",
         {"Schraffur", 7, false, false, false}},
        {"colour 256",
         "Layername=Schraffur\r\nLayerfarbe=256\r\n",
         {},
         ColourLine("256"),
         "Schraffur",
         {"Schraffur", 7, false, false, false}},
        {"colour 65537",
         "Layername=Schraffur\r\nLayerfarbe=65537\r\n",
         {},
         ColourLine("65537"),
         "Schraffur",
         {"Schraffur", 7, false, false, false}},
        {"colour abc",
         "Layername=Schraffur\r\nLayerfarbe=abc\r\n",
         {},
         ColourLine("abc"),
         "Schraffur",
         {"Schraffur", 7, false, false, false}},
        {"colour 4294967299 does not wrap to 3",
         "Layername=Schraffur\r\nLayerfarbe=4294967299\r\n",
         {},
         ColourLine("4294967299"),
         "Schraffur",
         {"Schraffur", 7, false, false, false}},
        {"colour \"  5abc\" reads as 5",
         "Layername=Schraffur\r\nLayerfarbe=  5abc\r\n",
         {},
         "",
         "Schraffur",
         {"Schraffur", 5, false, false, false}},
        {"colour 65537 for a layer that exists is not used",
         "Layername=Schraffur\r\nLayerfarbe=65537\r\n",
         {"Neu", "Schraffur", ""},
         "\nLayer schon vorhanden !",
         "Schraffur",
         {"Schraffur", 7, false, false, false}},
    };
    for (const Case& c : cases) {
        hostNewDrawing();
        hostUiClearRecords();
        const std::string file = "; von Hand\r\n" + Presets(c.hatchSection);
        WritePresets(file);
        if (!c.layerCommand.empty()) {
            ASSERT_EQ(kHostCommandEnded, RunCommand("-LAYER", c.layerCommand)) << c.what;
        }
        const int layers = hostLayerCount();
        hostClearTranscript();

        EXPECT_EQ(kHostCommandEnded, Hatch()) << c.what;
        const std::string transcript = hostTranscript();
        if (!c.line.empty()) {
            EXPECT_EQ(1, TranscriptCount(c.line)) << c.what << ": " << transcript;
        }
        for (const char* part : kNoticeParts) {
            const bool expected = c.line.find(part) != std::string::npos;
            EXPECT_EQ(expected ? 1 : 0, TranscriptCount(part)) << c.what << ": " << transcript;
        }
        EXPECT_EQ(c.entityLayer, LastEntityLayer()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        if (c.preset.name) {
            HostLayerInfo layer = {};
            ASSERT_TRUE(hostGetLayerInfo(c.preset.name, &layer)) << c.what;
            EXPECT_EQ(c.preset.colour, layer.colorIndex) << c.what;
            EXPECT_EQ(c.preset.frozen, layer.frozen) << c.what;
            EXPECT_EQ(c.preset.off, layer.off) << c.what;
            EXPECT_EQ(c.preset.locked, layer.locked) << c.what;
            EXPECT_EQ(layers + (c.layerCommand.empty() ? 1 : 0), hostLayerCount()) << c.what;
        } else {
            EXPECT_EQ(1, hostLayerCount()) << c.what << ": a refused name added a layer";
        }
        EXPECT_TRUE(WindowsShown().empty()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
        EXPECT_EQ(file, ReadPresets()) << c.what << ": the file was changed";
    }
}

// ---- The user's own commands and the options: odd keys and values ----

const char kColourWarning[] =
    "box:Vorgabefarbe f\xFCr Layer nicht gefunden!\n\nFarbe \"rot\" wird verwendet";

TEST_F(ModuleFixture, OddCommandEntriesAndOptionValues) {
    const std::string categories =
        Presets("Layername=Schraffur\r\nLayerfarbe=1\r\n") +
        "[HilfslinienLayer]\r\nLayername=Hilfslinien\r\nLayerfarbe=8\r\n";
    const Lines bothWarnings = {kNameWarning, kColourWarning};
    struct Case {
        const char* what;
        std::string extension; // after the categories
        bool frozen;           // Hilfslinien exists and is frozen before the command
        Lines windows;
        const char* entityLayer; // where the construction line lands
        const char* layerAfter;
    };
    const Case cases[] = {
        {"a line of '=' only", "[Befehle]\r\n=\r\n", false, {}, "0", "0"},
        {"a value without a key", "[Befehle]\r\n=HilfslinienLayer\r\n", false, {}, "0", "0"},
        {"a key without a value", "[Befehle]\r\nXLINE=\r\n", false, {}, "0", "0"},
        {"a key of blanks", "[Befehle]\r\n   =HilfslinienLayer\r\n", false, {}, "0", "0"},
        {"a 64 KiB run of stars before LINE matches XLINE",
         "[Befehle]\r\n" + std::string(64 * 1024, '*') + "LINE=HilfslinienLayer\r\n",
         false,
         {},
         "Hilfslinien",
         "0"},
        {"64 KiB of '*?' does not match a name of five characters",
         "[Befehle]\r\n" +
             [] {
                 std::string pattern;
                 for (int i = 0; i < 32 * 1024; ++i) {
                     pattern += "*?";
                 }
                 return pattern;
             }() +
             "=HilfslinienLayer\r\n",
         false,
         {},
         "0",
         "0"},
        {"an umlaut in the key matches no host command",
         "[Befehle]\r\nX\xC4INE=HilfslinienLayer\r\n",
         false,
         {},
         "0",
         "0"},
        {"an umlaut in the value names a category of that name",
         "[Befehle]\r\nXLINE=B\xE4umeLayer\r\n[B\xE4umeLayer]\r\nLayername=B\xE4ume\r\n"
         "Layerfarbe=4\r\n",
         false,
         {},
         "B\xE4ume",
         "0"},
        {"a value naming [Befehle] itself: a category without its keys",
         "[Befehle]\r\nXLINE=Befehle\r\n", false, bothWarnings, "0", "0"},
        {"a value naming [Optionen]: a category without its keys",
         "[Befehle]\r\nXLINE=Optionen\r\n[Optionen]\r\nZuruecksetzen=1\r\n", false, bothWarnings,
         "0", "0"},
        {"a value in brackets names no section", "[Befehle]\r\nXLINE=[HilfslinienLayer]\r\n", false,
         bothWarnings, "0", "0"},
        {"Zuruecksetzen=0 keeps the layer",
         "[Befehle]\r\nXLINE=HilfslinienLayer\r\n"
         "[Optionen]\r\nZuruecksetzen=0\r\n",
         false,
         {},
         "Hilfslinien",
         "Hilfslinien"},
        {"Zuruecksetzen=0 0 is not 0",
         "[Befehle]\r\nXLINE=HilfslinienLayer\r\n[Optionen]\r\nZuruecksetzen=0 0\r\n",
         false,
         {},
         "Hilfslinien",
         "0"},
        {"Zuruecksetzen=-0 is not 0",
         "[Befehle]\r\nXLINE=HilfslinienLayer\r\n[Optionen]\r\nZuruecksetzen=-0\r\n",
         false,
         {},
         "Hilfslinien",
         "0"},
        {"Zuruecksetzen of 64 KiB zeros is not 0",
         "[Befehle]\r\nXLINE=HilfslinienLayer\r\n[Optionen]\r\nZuruecksetzen=" +
             std::string(64 * 1024, '0') + "\r\n",
         false,
         {},
         "Hilfslinien",
         "0"},
        {"Auftauen=1 thaws the frozen layer",
         "[Befehle]\r\nXLINE=HilfslinienLayer\r\n[Optionen]\r\nAuftauen=1\r\n",
         true,
         {},
         "Hilfslinien",
         "0"},
        {"Auftauen=1.0 is not 1",
         "[Befehle]\r\nXLINE=HilfslinienLayer\r\n[Optionen]\r\nAuftauen=1.0\r\n",
         true,
         {},
         "0",
         "0"},
        {"Auftauen=\xB9 (a superscript one) is not 1",
         "[Befehle]\r\nXLINE=HilfslinienLayer\r\n[Optionen]\r\nAuftauen=\xB9\r\n",
         true,
         {},
         "0",
         "0"},
        {"Auftauen of 64 KiB ones is not 1",
         "[Befehle]\r\nXLINE=HilfslinienLayer\r\n[Optionen]\r\nAuftauen=" +
             std::string(64 * 1024, '1') + "\r\n",
         true,
         {},
         "0",
         "0"},
        {"the profile read takes the blank in [Optionen ] off",
         "[Befehle]\r\nXLINE=HilfslinienLayer\r\n[Optionen ]\r\nAuftauen=1\r\n",
         true,
         {},
         "Hilfslinien",
         "0"},
        {"Auftauen=1 in a section of another name",
         "[Befehle]\r\nXLINE=HilfslinienLayer\r\n[Option]\r\nAuftauen=1\r\n",
         true,
         {},
         "0",
         "0"},
    };
    for (const Case& c : cases) {
        hostNewDrawing();
        hostUiClearRecords();
        const std::string file = categories + c.extension;
        WritePresets(file);
        if (c.frozen) {
            ASSERT_TRUE(hostCreateLayer("Hilfslinien", 8)) << c.what;
            ASSERT_TRUE(hostSetLayerFrozen("Hilfslinien", true)) << c.what;
        }
        Lines answers(c.windows.size(), "OK");
        answers.insert(answers.end(), {"0,0", "5,5", ""});
        EXPECT_EQ(kHostCommandEnded, RunCommand("XLINE", answers)) << c.what;
        EXPECT_EQ(c.windows, WindowsShown()) << c.what;
        EXPECT_EQ(1, hostEntityCount()) << c.what;
        EXPECT_EQ(c.entityLayer, LastEntityLayer()) << c.what;
        EXPECT_EQ(c.layerAfter, CurrentLayer()) << c.what;
        const bool created = !c.frozen && std::string(c.entityLayer) != "0";
        EXPECT_EQ(1 + (c.frozen || created ? 1 : 0), hostLayerCount()) << c.what;
        if (c.frozen) {
            HostLayerInfo layer = {};
            ASSERT_TRUE(hostGetLayerInfo("Hilfslinien", &layer)) << c.what;
            EXPECT_EQ(std::string(c.entityLayer) == "0", layer.frozen) << c.what;
        }
        EXPECT_EQ("", LeftOver()) << c.what;
        EXPECT_EQ(file, ReadPresets()) << c.what << ": the file was changed";
    }
}

using dorq_test::UnwritableFile;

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
        WritePresets(handWritten + Presets("Layername=Alt\r\nLayerfarbe=3\r\n"));
        UnwritableFile unwritable(PresetPath(), c.way);
        {
            // The user types a name; the file goes bad; the save warns and keeps the
            // dialog open; the file comes back; the second save stores the name.
            ScriptedInput input;
            input.then("203=Neu")
                .then("Speichern", [&] { unwritable.Apply(); })
                .then("OK")
                .then("Speichern", [&] { unwritable.Release(); });
            EXPECT_EQ(kHostCommandEnded, hostRunCommand("LAYERVORGABE")) << c.what;
            EXPECT_TRUE(input.used()) << c.what;
        }
        unwritable.Release();
        const Lines shown = WindowsShown();
        ASSERT_EQ(2u, shown.size()) << c.what;
        EXPECT_EQ("dialog:Layervorgabe", shown[0]) << c.what;
        EXPECT_EQ(0u, shown[1].find("box:Die Layervorgaben konnten nicht gespeichert werden"))
            << c.what << ": " << shown[1];
        HostUiRecord dialog = {};
        hostUiWindowRecord(0, &dialog);
        EXPECT_STREQ("Speichern", dialog.closedBy) << c.what;
        EXPECT_EQ("Neu", StoredValue("SchraffurLayer", "Layername")) << c.what;
        EXPECT_EQ("Bem", StoredValue("BemassungsLayer", "Layername")) << c.what;
        EXPECT_EQ("3", StoredValue("SchraffurLayer", "Layerfarbe")) << c.what;
        EXPECT_EQ(0u, ReadPresets().find("; von Hand")) << c.what;
        EXPECT_EQ("bleibt", StoredValue("Eigenes", "Notiz")) << c.what;
    }
}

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
        HostCommandOutcome nested = kHostCommandUnknown;
        std::string layerInDialog;
        {
            // At the hatch's point prompt the user runs 'LAYERVORGABE, edits the
            // hatch name in its dialog, closes it, and then gives the point.
            ScriptedInput input;
            input.then("1,1", [&] { nested = hostRunCommand("'LAYERVORGABE"); })
                .then("203=Neu", [&] { layerInDialog = CurrentLayer(); })
                .then(c.button);
            EXPECT_EQ(kHostCommandEnded, hostRunCommand("HATCH")) << c.what;
            EXPECT_TRUE(input.used()) << c.what;
        }
        EXPECT_EQ(kHostCommandEnded, nested) << c.what;
        EXPECT_EQ("Schraffur", layerInDialog) << c.what;
        EXPECT_EQ("Schraffur", LastEntityLayer())
            << c.what << ": the running hatch keeps its layer";
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;

        EXPECT_EQ(kHostCommandEnded, Hatch()) << c.what;
        EXPECT_EQ(c.nextHatchLayer, LastEntityLayer()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
    }
}

TEST_F(ModuleFixture, UnloadBetweenTwoCommands) {
    WriteHatchPresets("Schraffur", "3");
    EXPECT_EQ(kHostCommandEnded, Hatch());
    EXPECT_EQ("Schraffur", LastEntityLayer());
    ASSERT_TRUE(hostUnloadApp(ModulePath().c_str()));
    m_loaded = false;
    EXPECT_EQ(0, hostEditorReactorCount());

    EXPECT_EQ(kHostCommandEnded, Hatch()) << "the host runs its hatch without the module";
    EXPECT_EQ("0", LastEntityLayer());
    EXPECT_EQ("0", CurrentLayer());
    EXPECT_EQ(kHostCommandUnknown, RunCommand("LAYERVORGABE", {"Abbrechen"}));
    EXPECT_EQ("", LeftOver());

    ASSERT_TRUE(hostLoadApp(ModulePath().c_str())) << hostLastLoadError();
    m_loaded = true;
    EXPECT_EQ(kHostCommandEnded, Hatch());
    EXPECT_EQ("Schraffur", LastEntityLayer()) << "the module loaded again switches again";
    EXPECT_EQ("0", CurrentLayer());
    EXPECT_TRUE(WindowsShown().empty());
}

// A preset save that cannot work stores nothing and says why, with the dialog
// still open: the file keeps its bytes in every case.
TEST_F(ModuleFixture, APresetSaveThatCannotWorkKeepsTheFileBytes) {
    const std::string before = "; von Hand\r\n[Eigenes]\r\nNotiz=bleibt\r\n" +
                               Presets("Layername=Alt\r\nLayerfarbe=3\r\n");
    const std::string saveFailed = "box:Die Layervorgaben konnten nicht gespeichert werden:\n" +
                                   PresetPath() +
                                   "\n\nBitte pr\xFC"
                                   "fen Sie, ob die Datei schreibgesch\xFC"
                                   "tzt oder gesperrt ist.";
    const std::string refused = "box:Der Layername f\xFC"
                                "r ";
    enum Obstacle { kNone, kReadOnlyAttribute, kReadOnly, kLockedShared, kFolder };
    struct Case {
        const char* what;
        Obstacle obstacle;
        std::string typed;
        std::string box;
    };
    const Case cases[] = {
        {"read-only attribute", kReadOnlyAttribute, "203=Neu", saveFailed},
        {"read-only file", kReadOnly, "203=Neu", saveFailed},
        {"open elsewhere, sharing reading and writing", kLockedShared, "203=Neu", saveFailed},
        {"a folder where the file should be", kFolder, "203=Neu", saveFailed},
        {"hatch name A<B", kNone, "203=A<B",
         refused + "Schraffur enth\xE4"
                   "lt das Zeichen \"<\", das in Layernamen nicht erlaubt ist."},
        {"dimension name with an inline comment", kNone, "204=Bem ; Kommentar",
         refused + "Bemassung enth\xE4"
                   "lt das Zeichen \";\", das in Layernamen nicht erlaubt ist."},
        {"text name A*B", kNone, "205=A*B",
         refused + "Text enth\xE4"
                   "lt das Zeichen \"*\", das in Layernamen nicht erlaubt ist."},
        {"hatch name of 256 characters", kNone, "203=" + std::string(256, 'n'),
         refused + "Schraffur ist 256 Zeichen lang; Layernamen d\xFC"
                   "rfen h\xF6"
                   "chstens 255 Zeichen lang sein."},
    };
    for (const Case& c : cases) {
        hostUiClearRecords();
        RemovePresets();
        if (c.obstacle == kFolder) {
            ASSERT_TRUE(CreateDirectoryA(PresetPath().c_str(), nullptr)) << c.what;
        } else {
            WritePresets(before);
        }
        std::unique_ptr<dorq_test::ReadOnlyFile> readOnly;
        HANDLE lock = INVALID_HANDLE_VALUE;
        if (c.obstacle == kReadOnlyAttribute) {
            SetFileAttributesA(PresetPath().c_str(), FILE_ATTRIBUTE_READONLY);
        } else if (c.obstacle == kReadOnly) {
            readOnly.reset(new dorq_test::ReadOnlyFile(PresetPath()));
        } else if (c.obstacle == kLockedShared) {
            lock =
                CreateFileA(PresetPath().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        }
        EXPECT_EQ(kHostCommandEnded,
                  RunCommand("LAYERVORGABE", {c.typed, "Speichern", "OK", "Abbrechen"}))
            << c.what;
        EXPECT_EQ(Lines({"dialog:Layervorgabe", c.box}), WindowsShown()) << c.what;
        HostUiRecord dialog = {};
        hostUiWindowRecord(0, &dialog);
        EXPECT_STREQ("Abbrechen", dialog.closedBy) << c.what << ": the dialog did not stay open";
        readOnly.reset();
        if (lock != INVALID_HANDLE_VALUE) {
            CloseHandle(lock);
        }
        SetFileAttributesA(PresetPath().c_str(), FILE_ATTRIBUTE_NORMAL);
        if (c.obstacle == kFolder) {
            EXPECT_TRUE(RemoveDirectoryA(PresetPath().c_str()))
                << c.what << ": no longer an empty folder";
        } else {
            EXPECT_EQ(before, ReadPresets()) << c.what << ": the file was changed";
        }
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

// ---- The shell's own faults: long lines, wrapped ids, saves that cannot work ----

TEST_F(ModuleFixture, ShellInputAndSavesThatCannotWorkLoseNothing) {
    hostRegisterDrawingCommands();
    hostRegisterFileCommands();
    const std::string longName(1500, 'N');
    struct Case {
        const char* what;
        const char* command;
        std::vector<std::string> answers;
        std::string printed; // a part of the transcript the case must show
        const char* box;     // the box the dialog shows, or null
    };
    const Case cases[] = {
        {"a 1500-character name arrives whole and is refused",
         "LAYERVORGABE",
         {"203=" + longName, "Speichern", "OK", "Abbrechen"},
         "",
         "box:Der Layername f\xFCr Schraffur ist 1500 Zeichen lang; Layernamen d\xFCrfen "
         "h\xF6"
         "chstens 255 Zeichen lang sein."},
        {"an id beyond 32 bits names no field",
         "LAYERVORGABE",
         {"4294967499=X", "4294967505#3", "Speichern"},
         "Kein Steuerelement mit der id 4294967499.",
         nullptr},
        {"a name too long for the file system",
         "SAVE",
         {std::string(300, 'x')},
         "Dateiname oder Pfad zu lang",
         nullptr},
        {"a folder that does not exist",
         "SAVE",
         {"gibtsnicht\\plan"},
         "Ordner nicht gefunden",
         nullptr},
    };
    for (const Case& c : cases) {
        hostNewDrawing();
        hostUiClearRecords();
        hostClearTranscript();
        WritePresets(dorq_test::kComplete);
        ASSERT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"})) << c.what;
        const std::string before = ReadPresets();
        RunCommand(c.command, c.answers);
        if (!c.printed.empty()) {
            EXPECT_NE(std::string::npos, std::string(hostTranscript()).find(c.printed))
                << c.what << ":\n"
                << hostTranscript();
        }
        if (c.box) {
            EXPECT_EQ(Lines({"dialog:Layervorgabe", c.box}), WindowsShown()) << c.what;
        }
        EXPECT_EQ(before, ReadPresets()) << c.what << ": the file was changed";
        EXPECT_EQ(1, hostEntityCount()) << c.what << ": the drawing lost its hatch";
        EXPECT_EQ("Schraffur", LastEntityLayer()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

} // namespace
