// Presets that cannot work say so: one line per start, and the command goes on
// on the layer that stays current.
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

// ---- Presets that cannot work say so: one line per start, the command goes on ----

std::string RefusedLine(const std::string& name) {
    // The byte \xFC is u umlaut in Windows-1252. A hex escape takes in all hex digits that follow,
    // so it ends here only because 'l' is none; before a letter from a to f the literal would have
    // to be split.
    return "\nLayername \"" + name + "\" ist ung\xFCltig: der Befehl zeichnet auf Layer \"0\".";
}
// Two printed lines in one string: the search then also proves that the notice directly follows
// the message that the layer exists. A frozen layer can't be current, so the hatch stays on "0".
const char kFrozenLine[] = "\nLayer schon vorhanden !\nLayer \"Schraffur\" ist gefroren: der "
                           "Befehl zeichnet auf Layer \"0\".";
// Unlike a frozen layer, one that is off can be current, so this notice only warns and the hatch
// still lands on "Schraffur".
const char kOffLine[] = "\nLayer schon vorhanden !\nLayer \"Schraffur\" ist ausgeschaltet: neue "
                        "Objekte sind nicht sichtbar.";
// The colour is passed as text because the notice quotes the file's value, not a parsed number:
// 4294967299 must come back with all its digits.
std::string ColourLine(const char* colour) {
    return std::string("\nFarbe \"") + colour +
           "\" f\xFCr Layer \"Schraffur\" ist ung\xFCltig (erwartet 1 bis 255): Farbe 7.";
}
// Parts of the lines above; each shows up only where its line is expected.
const char* const kNoticeParts[] = {": der Befehl zeichnet auf Layer",
                                    "ist ausgeschaltet:", "(erwartet 1 bis 255)", "angeglichen",
                                    "beh\xE4lt"};
// Begins with its own section header, so it has to come after Layername and Layerfarbe; keys
// placed behind it would count as [Optionen].
const char kForced[] = "[Optionen]\r\nEigenschaftenErzwingen=1\r\n";

// The preset layer after the hatch; a null name: the drawing lacks it.
struct PresetLayer {
    const char* name;
    int colour;
    // The rows fill these by position, so {"Schraffur", 7, true, false, false} means frozen; a
    // changed order would swap the states without a compile error.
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
    // Rows that run -LAYER first meet an existing layer in colour 7, which the hatch recolours
    // only when kForced is added, the colour is usable and the layer isn't frozen. The large
    // numbers catch lost high bits: 65537 is 65536 + 1 and would become 1 in 16 bits, 4294967299
    // is 2^32 + 3 and would become 3 in 32 bits, and both results would pass as valid colours.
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
        {"forced onto a layer frozen with -LAYER: left as it is",
         std::string("Layername=Schraffur\r\nLayerfarbe=3\r\n") + kForced,
         {"Neu", "Schraffur", "FRieren", "Schraffur", ""},
         kFrozenLine,
         "0",
         {"Schraffur", 7, true, false, false}},
        {"forced colour 65537 for a layer that exists: kept, and said",
         std::string("Layername=Schraffur\r\nLayerfarbe=65537\r\n") + kForced,
         {"Neu", "Schraffur", ""},
         "\nLayer schon vorhanden !\nFarbe \"65537\" f\xFCr Layer \"Schraffur\" ist ung\xFCltig "
         "(erwartet 1 bis 255): der Layer beh\xE4lt seine Farbe.",
         "Schraffur",
         {"Schraffur", 7, false, false, false}},
        {"forced colour \" 5abc\" for a layer that exists",
         std::string("Layername=Schraffur\r\nLayerfarbe= 5abc\r\n") + kForced,
         {"Neu", "Schraffur", ""},
         "\nLayer schon vorhanden !\nEigenschaften von Layer \"Schraffur\" angeglichen.",
         "Schraffur",
         {"Schraffur", 5, false, false, false}},
    };
    for (const Case& c : cases) {
        // Drops the layers of the row before; the counts below rely on a start with layer "0"
        // alone.
        hostNewDrawing();
        hostUiClearRecords();
        // The comment line at the top is there for the last check: a rewrite that lost it would
        // show as a changed file.
        const std::string file = "; von Hand\r\n" + Presets(c.hatchSection);
        WritePresets(file);
        if (!c.layerCommand.empty()) {
            ASSERT_EQ(kHostCommandEnded, RunCommand("-LAYER", c.layerCommand)) << c.what;
        }
        // Taken after -LAYER and before the hatch: 1 in an untouched drawing, 2 once "Schraffur"
        // exists. The transcript is cleared here too, so that only the hatch's own output is
        // counted.
        const int layers = hostLayerCount();
        hostClearTranscript();

        EXPECT_EQ(kHostCommandEnded, Hatch()) << c.what;
        const std::string transcript = hostTranscript();
        if (!c.line.empty()) {
            EXPECT_EQ(1, TranscriptCount(c.line)) << c.what << ": " << transcript;
        }
        // Catches notices that the row doesn't expect. Colour 256 allows one "(erwartet 1 bis
        // 255)" and none of the other parts, while the forced 65537 row needs that part and the
        // one about the kept colour, once each.
        for (const char* part : kNoticeParts) {
            const bool expected = c.line.find(part) != std::string::npos;
            EXPECT_EQ(expected ? 1 : 0, TranscriptCount(part)) << c.what << ": " << transcript;
        }
        EXPECT_EQ(c.entityLayer, LastEntityLayer()) << c.what;
        // Holds also where the hatch went onto "Schraffur": the switch lasts only for the command.
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        if (c.preset.name) {
            HostLayerInfo layer = {};
            ASSERT_TRUE(hostGetLayerInfo(c.preset.name, &layer)) << c.what;
            EXPECT_EQ(c.preset.colour, layer.colorIndex) << c.what;
            EXPECT_EQ(c.preset.frozen, layer.frozen) << c.what;
            EXPECT_EQ(c.preset.off, layer.off) << c.what;
            EXPECT_EQ(c.preset.locked, layer.locked) << c.what;
            // The hatch adds the preset layer only if -LAYER hasn't: 1 + 1 without it, 2 + 0 with
            // it, so 2 in both cases.
            EXPECT_EQ(layers + (c.layerCommand.empty() ? 1 : 0), hostLayerCount()) << c.what;
        } else {
            EXPECT_EQ(1, hostLayerCount()) << c.what << ": a refused name added a layer";
        }
        EXPECT_TRUE(WindowsShown().empty()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
        // Both keys are in the file in each row, even when a value is unusable, so the start has
        // nothing to store.
        EXPECT_EQ(file, ReadPresets()) << c.what << ": the file was changed";
    }
}

} // namespace
