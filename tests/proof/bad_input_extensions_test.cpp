// The user's own commands of [Befehle] and the options of [Optionen], given odd
// keys and values: nothing switches that should not, nothing is lost.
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

// ---- The user's own commands and the options: odd keys and values ----

const char kColourWarning[] =
    "box:Vorgabefarbe f\xFCr Layer nicht gefunden!\n\nFarbe \"rot\" wird verwendet";

// Puts one [Befehle] or [Optionen] fragment per row behind the same categories, runs XLINE and
// reads the outcome off the drawing. The layer of the new line tells whether the entry sent XLINE
// to a category; the current layer afterwards tells whether the old layer came back.
TEST_F(ModuleFixture, OddCommandEntriesAndOptionValues) {
    // The Hilfslinien category is in the file for every row, so a line that lands on "0" is down
    // to the row's own entry, option or frozen layer and not to a category that is absent.
    const std::string categories =
        Presets("Layername=Schraffur\r\nLayerfarbe=1\r\n") +
        "[HilfslinienLayer]\r\nLayername=Hilfslinien\r\nLayerfarbe=8\r\n";
    // The value in brackets is taken as a category, but no name and no colour are found for it,
    // which gives two boxes, the name's first. The other rows expect no window.
    const Lines bothWarnings = {kNameWarning, kColourWarning};
    struct Case {
        const char* what;
        std::string extension; // after the categories
        bool frozen;           // Hilfslinien exists and is frozen before the command
        Lines windows;
        // Read together with layerAfter: "Hilfslinien" then "0" is a switch that was undone, the
        // same name twice is a switch that was kept, and "0" twice is no switch.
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
                 // 32768 rounds of two characters make 65536. Each '?' stands for one character,
                 // so the pattern needs a name of at least 32768 characters, while XLINE has five.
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
        {"a value naming [Befehle] itself is refused, not read as a category",
         "[Befehle]\r\nXLINE=Befehle\r\nLayername=Hilfslinien\r\nLayerfarbe=8\r\n",
         false,
         {},
         "0",
         "0"},
        {"a value naming [Optionen] is refused, not read as a category",
         "[Befehle]\r\nXLINE=optionen\r\n[Optionen]\r\nZuruecksetzen=1\r\nLayername="
         "Hilfslinien\r\n",
         false,
         {},
         "0",
         "0"},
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
        // Layers made by an earlier row would upset the layer count below and could be found
        // already present, so the drawing starts with layer "0" alone.
        hostNewDrawing();
        hostUiClearRecords();
        // Kept in a variable because the same bytes are compared with the file after the command.
        const std::string file = categories + c.extension;
        WritePresets(file);
        if (c.frozen) {
            // The layer has to exist before it can be frozen, and both steps must succeed, or the
            // thaw rows would prove nothing.
            ASSERT_TRUE(hostCreateLayer("Hilfslinien", 8)) << c.what;
            ASSERT_TRUE(hostSetLayerFrozen("Hilfslinien", true)) << c.what;
        }
        // Boxes come up before the first point is asked for, so one "OK" per expected window goes
        // in front. The row with two warnings answers OK, OK, 0,0, 5,5 and then the empty answer
        // that ends the command after one line.
        Lines answers(c.windows.size(), "OK");
        answers.insert(answers.end(), {"0,0", "5,5", ""});
        EXPECT_EQ(kHostCommandEnded, RunCommand("XLINE", answers)) << c.what;
        EXPECT_EQ(c.windows, WindowsShown()) << c.what;
        EXPECT_EQ(1, hostEntityCount()) << c.what;
        EXPECT_EQ(c.entityLayer, LastEntityLayer()) << c.what;
        EXPECT_EQ(c.layerAfter, CurrentLayer()) << c.what;
        // True where the command itself had to make the layer. The wrap in std::string makes this
        // a comparison of text; two char pointers would be compared by address.
        const bool created = !c.frozen && std::string(c.entityLayer) != "0";
        // Layer "0" counts as one. The Bäume row expects 2 because its layer is created, a refused
        // entry expects 1, and a frozen row expects 2 whether or not it thaws, since the layer was
        // made beforehand.
        EXPECT_EQ(1 + (c.frozen || created ? 1 : 0), hostLayerCount()) << c.what;
        if (c.frozen) {
            HostLayerInfo layer = {};
            ASSERT_TRUE(hostGetLayerInfo("Hilfslinien", &layer)) << c.what;
            // The line lands on "0" exactly when the layer stayed frozen, so the expected state
            // follows from the row's entityLayer: "0" means still frozen, "Hilfslinien" means
            // thawed.
            EXPECT_EQ(std::string(c.entityLayer) == "0", layer.frozen) << c.what;
        }
        EXPECT_EQ("", LeftOver()) << c.what;
        // Odd entries must not be tidied up or dropped: the file is compared byte for byte with
        // what was written.
        EXPECT_EQ(file, ReadPresets()) << c.what << ": the file was changed";
    }
}

} // namespace
