// A preset layer's linetype, lineweight, plot flag and description: given to a
// layer the switch creates, to an existing one only with EigenschaftenErzwingen=1.
#include "tests/support/module_fixture.h"

#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/module_in_host.h"

namespace {

using namespace scene;

class PresetLayerProperties : public ModuleFixture {
protected:
    // Starts each case of a table afresh: a new drawing, nothing recorded.
    void Fresh(const std::string& hatchKeys, const std::string& more = std::string()) {
        hostNewDrawing();
        hostUiClearRecords();
        hostClearTranscript();
        // hatchKeys continues the section [SchraffurLayer], so each key in it must end with its
        // own line break, or the next section header would be glued to the last value. The text in
        // more follows [TextLayer] and therefore has to bring its own section header.
        WritePresets("[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n" + hatchKeys +
                     "[BemassungsLayer]\r\nLayername=Bemassung\r\nLayerfarbe=3\r\n"
                     "[TextLayer]\r\nLayername=Beschriftung\r\nLayerfarbe=5\r\n" +
                     more);
    }

    static HostLayerInfo Layer(const char* name) {
        // Zeroed first, so that a layer that is not found yields an empty record. The check is an
        // EXPECT because ASSERT can only be used in a function returning void.
        HostLayerInfo info = {};
        EXPECT_TRUE(hostGetLayerInfo(name, &info)) << name;
        return info;
    }

    // The lines the start printed before the hatch's prompt, which begins a line
    // of its own.
    static std::string StartLines() {
        const std::string transcript = hostTranscript();
        // The transcript must have been cleared before the command, or earlier lines would count
        // as its start. If the prompt never came, find gives npos and the whole transcript is
        // returned, which shows up in the comparison.
        std::string lines = transcript.substr(0, transcript.find("Internen Punkt"));
        // Removes just the line break that belongs to the prompt: "\nLayer schon vorhanden
        // !\nInternen Punkt" becomes "\nLayer schon vorhanden !", and a start that printed nothing
        // becomes an empty string.
        if (!lines.empty() && lines.back() == '\n') {
            lines.pop_back();
        }
        return lines;
    }
};

// The end of the message for a refused lineweight, compared word for word. A change to the
// accepted values or their order has to be made here as well.
const char kLineweightsAllowed[] = "(erlaubt: 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, "
                                   "70, 80, 90, 100, 106, 120, 140, 158, 200, 211 oder -3): "
                                   "Vorgabe.";

TEST_F(PresetLayerProperties, ACreatedLayerGetsEachPropertyOrItsStandIn) {
    const std::string longText(300, 'b');
    struct Case {
        const char* what;
        std::string keys;
        const char* linetype;
        int lineweight;
        bool plottable;
        std::string description;
        std::string line; // the one line the start says about them, if any
    };
    // The refused lineweights are near misses: 17 lies between 15 and 18, -1 is negative like the
    // accepted -3, 18mm starts with an accepted number, and 4294967314 is 2^32 + 18, which would
    // pass as 18 if it wrapped to 32 bits. A refused plot value leaves the layer plottable, also
    // for "2".
    const Case cases[] = {
        {"none of them", "", "Continuous", -3, true, "", ""},
        {"all of them",
         "Linientyp=GESTRICHELT\r\nLinienstaerke=18\r\nPlotten=0\r\n"
         "Beschreibung=Schraffuren aller Geschosse\r\n",
         "GESTRICHELT", 18, false, "Schraffuren aller Geschosse", ""},
        {"linetype in another case", "Linientyp=gestrichelt\r\n", "GESTRICHELT", -3, true, "", ""},
        {"linetype found nowhere", "Linientyp=GIBTSNICHT\r\n", "Continuous", -3, true, "",
         "\nLinientyp \"GIBTSNICHT\" nicht gefunden: Layer \"Schraffur\" erh\xE4lt "
         "\"Continuous\"."},
        {"linetype Continuous", "Linientyp=Continuous\r\n", "Continuous", -3, true, "", ""},
        {"lineweight 0", "Linienstaerke=0\r\n", "Continuous", 0, true, "", ""},
        {"lineweight 211", "Linienstaerke=211\r\n", "Continuous", 211, true, "", ""},
        {"lineweight -3", "Linienstaerke=-3\r\n", "Continuous", -3, true, "", ""},
        {"lineweight 17", "Linienstaerke=17\r\n", "Continuous", -3, true, "",
         std::string("\nLinienst\xE4rke \"17\" f\xFCr Layer \"Schraffur\" ist ung\xFCltig ") +
             kLineweightsAllowed},
        {"lineweight -1", "Linienstaerke=-1\r\n", "Continuous", -3, true, "",
         std::string("\nLinienst\xE4rke \"-1\" f\xFCr Layer \"Schraffur\" ist ung\xFCltig ") +
             kLineweightsAllowed},
        {"lineweight 18mm", "Linienstaerke=18mm\r\n", "Continuous", -3, true, "",
         std::string("\nLinienst\xE4rke \"18mm\" f\xFCr Layer \"Schraffur\" ist ung\xFCltig ") +
             kLineweightsAllowed},
        {"lineweight far too large", "Linienstaerke=4294967314\r\n", "Continuous", -3, true, "",
         std::string("\nLinienst\xE4rke \"4294967314\" f\xFCr Layer \"Schraffur\" ist "
                     "ung\xFCltig ") +
             kLineweightsAllowed},
        {"plot 1", "Plotten=1\r\n", "Continuous", -3, true, "", ""},
        {"plot ja", "Plotten=ja\r\n", "Continuous", -3, true, "",
         "\nPlotten \"ja\" f\xFCr Layer \"Schraffur\" ist ung\xFCltig (erwartet 0 oder 1): 1."},
        {"plot 2", "Plotten=2\r\n", "Continuous", -3, true, "",
         "\nPlotten \"2\" f\xFCr Layer \"Schraffur\" ist ung\xFCltig (erwartet 0 oder 1): 1."},
        {"description cut to what the host keeps", "Beschreibung=" + longText + "\r\n",
         "Continuous", -3, true, longText.substr(0, 255), ""},
        {"empty keys count as none",
         "Linientyp=\r\nLinienstaerke=\r\nPlotten=\r\nBeschreibung=\r\n", "Continuous", -3, true,
         "", ""},
    };
    for (const Case& c : cases) {
        Fresh(c.keys);
        EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"})) << c.what;
        // The hatch has to land on the preset layer even in the rows where a property was refused.
        EXPECT_EQ("Schraffur", LastEntityLayer()) << c.what;
        const HostLayerInfo layer = Layer("Schraffur");
        EXPECT_STREQ(c.linetype, layer.linetype) << c.what;
        EXPECT_EQ(c.lineweight, layer.lineweight) << c.what;
        EXPECT_EQ(c.plottable, layer.plottable) << c.what;
        EXPECT_EQ(c.description, layer.description) << c.what;
        EXPECT_EQ(1, layer.colorIndex) << c.what;
        // Compared as a whole, so a row with an empty line also proves that the start printed
        // nothing.
        EXPECT_EQ(c.line, StartLines()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
        EXPECT_TRUE(WindowsShown().empty()) << c.what;
    }
}

TEST_F(PresetLayerProperties, AMissingLinetypeIsLoadedOnceAndThenFoundInTheDrawing) {
    Fresh("Linientyp=GESTRICHELT\r\n");
    // Counted after Fresh, because that call opens the new drawing whose linetypes are meant.
    const int before = hostLinetypeCount();
    RunCommand("HATCH", {"1,1"});
    EXPECT_EQ(before + 1, hostLinetypeCount());
    HostLinetypeInfo linetype = {};
    ASSERT_TRUE(hostGetLinetypeInfo("GESTRICHELT", &linetype));
    // Dashes show that the definition was loaded, not merely an entry with the right name.
    EXPECT_GT(linetype.dashCount, 0);
    // A second layer of the same linetype finds it in the drawing.
    WritePresets(
        "[SchraffurLayer]\r\nLayername=Zweite\r\nLayerfarbe=2\r\nLinientyp=GESTRICHELT\r\n");
    // The presets were rewritten without Fresh, which would have opened a new drawing without the
    // loaded linetype. The new layer name matters as well: with Schraffur the switch would find an
    // existing layer and give it no linetype.
    RunCommand("HATCH", {"1,1"});
    EXPECT_EQ(before + 1, hostLinetypeCount());
    EXPECT_STREQ("GESTRICHELT", Layer("Zweite").linetype);
}

TEST_F(PresetLayerProperties, AnExistingLayerKeepsItsOwnUnlessThePropertiesAreForced) {
    const std::string keys = "Linientyp=GESTRICHELT\r\nLinienstaerke=50\r\nPlotten=0\r\n"
                             "Beschreibung=Vorgabe\r\n";
    struct Case {
        const char* what;
        std::string hatchKeys;
        std::string options;
        bool applied;
        std::string lines; // after "Layer schon vorhanden !"
    };
    // The preset values all differ from what the layer has when it is created, so each property
    // shows whether it was applied. The bad values of the second row would print lines for a new
    // layer; here they are not used and must stay silent. The value "ja" does not count as 1.
    const Case cases[] = {
        {"not forced", keys, "", false, ""},
        {"not forced, bad values say nothing",
         "Linientyp=GIBTSNICHT\r\nLinienstaerke=17\r\nPlotten=2\r\n", "", false, ""},
        {"EigenschaftenErzwingen=0", keys, "[Optionen]\r\nEigenschaftenErzwingen=0\r\n", false, ""},
        {"EigenschaftenErzwingen=ja", keys, "[Optionen]\r\nEigenschaftenErzwingen=ja\r\n", false,
         ""},
        {"forced", keys, "[Optionen]\r\nEigenschaftenErzwingen=1\r\n", true,
         "\nEigenschaften von Layer \"Schraffur\" angeglichen."},
    };
    for (const Case& c : cases) {
        Fresh(c.hatchKeys, c.options);
        // The layer must exist before the command starts, otherwise the switch creates it and the
        // row tests the wrong path. Its colour 4 differs from the preset's 1.
        ASSERT_TRUE(hostCreateLayer("Schraffur", 4)) << c.what;
        EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"})) << c.what;
        const HostLayerInfo layer = Layer("Schraffur");
        EXPECT_EQ(c.applied ? 1 : 4, layer.colorIndex) << c.what;
        EXPECT_STREQ(c.applied ? "GESTRICHELT" : "Continuous", layer.linetype) << c.what;
        EXPECT_EQ(c.applied ? 50 : -3, layer.lineweight) << c.what;
        // The keys hold Plotten=0, so a layer that took the preset is no longer plottable and one
        // left alone still is.
        EXPECT_EQ(!c.applied, layer.plottable) << c.what;
        EXPECT_STREQ(c.applied ? "Vorgabe" : "", layer.description) << c.what;
        EXPECT_EQ("\nLayer schon vorhanden !" + c.lines, StartLines()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

TEST_F(PresetLayerProperties, ForcedPropertiesSayOnlyWhatTheyChanged) {
    Fresh("Linientyp=GIBTSNICHT\r\nLinienstaerke=17\r\n",
          "[Optionen]\r\nEigenschaftenErzwingen=1\r\n");
    // Colour 4 against the preset's 1 is the one real change here, as neither the linetype nor the
    // lineweight can be used. Without it the first run would have no reason to report an
    // adjustment.
    ASSERT_TRUE(hostCreateLayer("Schraffur", 4));
    RunCommand("HATCH", {"1,1"});
    const std::string first = StartLines();
    EXPECT_NE(std::string::npos, first.find("Linienst\xE4rke \"17\"")) << first;
    EXPECT_NE(std::string::npos, first.find("Linientyp \"GIBTSNICHT\" nicht gefunden")) << first;
    EXPECT_NE(std::string::npos, first.find("angeglichen")) << "the colour 4 became 1:\n" << first;
    hostClearTranscript();
    // Same drawing and same preset file: the layer now has colour 1, so the second run finds
    // nothing to change. The transcript was cleared in between, or the line of the first run would
    // be found again.
    RunCommand("HATCH", {"1,1"});
    EXPECT_EQ(std::string::npos, StartLines().find("angeglichen")) << "nothing left to change:\n"
                                                                   << StartLines();
}

// Forcing gives the preset only to a layer the switch makes current, and a colour
// that is no index leaves the layer its own with a line, as for a new layer.
TEST_F(PresetLayerProperties, ForcingLeavesAFrozenLayerAloneAndSaysWhenItKeepsTheColour) {
    const std::string forced = "\nEigenschaften von Layer \"Schraffur\" angeglichen.";
    // Builds the line for a colour that is no index. It quotes the text as it stands in the file,
    // so 4294967299 must appear unshortened.
    const auto kept = [](const std::string& colour) {
        return "\nFarbe \"" + colour +
               "\" f\xFCr Layer \"Schraffur\" ist ung\xFCltig (erwartet 1 bis 255): der Layer "
               "beh\xE4lt seine Farbe.";
    };
    struct Case {
        const char* what;
        std::string colour;
        std::string options; // besides EigenschaftenErzwingen=1
        bool frozen;
        int colourAfter;
        bool applied;      // the linetype was given
        std::string lines; // after "Layer schon vorhanden !"
        const char* drawnOn;
    };
    // In the rows with an unusable colour the linetype is still given, so the refusal is followed
    // by the line about the adjustment. The two frozen rows differ only in Auftauen=1: without it
    // the layer keeps colour 4 and its linetype, and the hatch goes to layer "0".
    const Case cases[] = {
        {"frozen, not thawed: left as it is", "1", "", true, 4, false,
         "\nLayer \"Schraffur\" ist gefroren: der Befehl zeichnet auf Layer \"0\".", "0"},
        {"frozen, Auftauen=1: thawed, then forced", "1", "Auftauen=1\r\n", true, 1, true,
         "\nLayer \"Schraffur\" wurde getaut und eingeschaltet." + forced, "Schraffur"},
        {"colour 300", "300", "", false, 4, true, kept("300") + forced, "Schraffur"},
        {"colour 0", "0", "", false, 4, true, kept("0") + forced, "Schraffur"},
        {"colour rot", "rot", "", false, 4, true, kept("rot") + forced, "Schraffur"},
        {"colour 4294967299 does not wrap to 3", "4294967299", "", false, 4, true,
         kept("4294967299") + forced, "Schraffur"},
        {"colour 12abc is 12, as at the switch", "12abc", "", false, 12, true, forced, "Schraffur"},
    };
    for (const Case& c : cases) {
        hostNewDrawing();
        hostClearTranscript();
        // Written here rather than through Fresh, which fixes the colour at 1. The options of a
        // row continue the section [Optionen] and so carry no header of their own.
        WritePresets("[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=" + c.colour +
                     "\r\nLinientyp=GESTRICHELT\r\n[Optionen]\r\nEigenschaftenErzwingen=1\r\n" +
                     c.options);
        ASSERT_TRUE(hostCreateLayer("Schraffur", 4)) << c.what;
        if (c.frozen) {
            // Freezing comes after creating the layer and before the command, so that the switch
            // meets it frozen.
            ASSERT_TRUE(hostSetLayerFrozen("Schraffur", true)) << c.what;
        }
        EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"})) << c.what;
        const HostLayerInfo layer = Layer("Schraffur");
        EXPECT_EQ(c.colourAfter, layer.colorIndex) << c.what;
        EXPECT_STREQ(c.applied ? "GESTRICHELT" : "Continuous", layer.linetype) << c.what;
        // Only a layer that was frozen and not given the preset may still be frozen: true for the
        // first row, false for the second, which was thawed, and false for the rows that never
        // froze it.
        EXPECT_EQ(c.frozen && !c.applied, layer.frozen) << c.what;
        // The order counts too: thawing or the kept colour is reported before the adjustment.
        EXPECT_EQ("\nLayer schon vorhanden !" + c.lines, StartLines()) << c.what;
        EXPECT_EQ(c.drawnOn, LastEntityLayer()) << c.what;
        EXPECT_EQ("0", CurrentLayer()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

} // namespace
