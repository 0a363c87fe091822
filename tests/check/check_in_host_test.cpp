// LAYERVORGABEPRUEFEN through the real module, on drawings ezdxf wrote at test time
// (make_check_drawings.py) and on one of 100,000 objects: what the report says,
// that Ja moves exactly what it announced and nothing else, that every other
// answer changes nothing, and the lines of bad input.
#include "tests/support/module_fixture.h"

#include "bench/check_drawing_file.h"
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/scripted_input.h"
#include "tests/support/test_paths.h"

#include <windows.h>

#include <map>
#include <set>
#include <sstream>

namespace {

using namespace scene;
using Lines = std::vector<std::string>;

// Runs the command in the host against drawings and compares its transcript, the entity list and
// the layers before and after. A typical test writes the preset file, opens a drawing, takes a
// snapshot with Entities, feeds scripted answers to the command and then reads Said. The
// transcript, the open drawing and the preset file are shared state, so opening must come before
// the snapshot, and a second run in one test needs the transcript cleared first. Expected texts
// are bytes of the Windows code page, where \x85 is the ellipsis.
const char kCommand[] = "LAYERVORGABEPRUEFEN";
// The default in angle brackets is what an empty answer takes. Tests also search for this whole
// text to prove that the question was asked or was left out.
const char kQuestion[] =
    "Objekte auf ihre Vorgabelayer verschieben? [Ja/Nein/Liste/Kategorien] <Nein>: ";
// The layer names here appear in the report exactly as spelled, even where the drawing spells its
// layer differently. Layerfarbe matters when the layer has to be created: Text gets colour 5 that
// way.
const char kPresets[] = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=2\r\n"
                        "[BemassungsLayer]\r\nLayername=Bemassung\r\nLayerfarbe=3\r\n"
                        "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=5\r\n";
// The report on bestand.dxf with kPresets.
const char kReport[] =
    "\nSchraffur: 5 von 7 Objekten nicht auf Layer \"Schraffur\" (0: 2, Wand: 1, Eis: 1, \x85)"
    "\nBemassung: 7 von 10 Objekten nicht auf Layer \"Bemassung\" (0: 2, Wand: 2, Gesperrt: 1, "
    "\x85)"
    "\nText: 5 von 5 Objekten nicht auf Layer \"Text\" (Wand: 2, 0: 1, Gesperrt: 1, \x85)"
    "\nNicht zu verschieben: 3 Objekte (3 auf gesperrten Layern)"
    "\nVon den zu verschiebenden Objekten liegen 3 auf gefrorenen oder ausgeschalteten Layern.";

// A snapshot of one object in strings of its own, so it stays valid while the command changes the
// drawing. The handle tells which object it is; the other fields are what a move could alter.
struct Entity {
    std::string handle;
    std::string type;
    std::string layer;
    bool hasColor;
    int colorIndex;
    std::string linetype;
    // Compares the look as well as the layer, so that a test of "unchanged" also fails when a move
    // touches colour or linetype.
    bool operator==(const Entity& o) const {
        return handle == o.handle && type == o.type && layer == o.layer && hasColor == o.hasColor &&
               colorIndex == o.colorIndex && linetype == o.linetype;
    }
};

// Keeps the host's order. Tests pair before[i] with after[i] and address single objects of
// bestand.dxf by index, so a changed order in that drawing breaks them.
std::vector<Entity> Entities() {
    std::vector<Entity> entities;
    for (int i = 0; i < hostEntityCount(); ++i) {
        HostEntityInfo info = {};
        // An index for which the host gives no information is left out; the result is then shorter
        // than hostEntityCount, which the size checks in the tests can show.
        if (hostGetEntityInfo(i, &info)) {
            entities.push_back({info.handle, info.dxfType, info.layer, info.hasColor,
                                info.colorIndex, info.linetype});
        }
    }
    return entities;
}

// Expects testFolder to end with a separator, as "files\" is appended directly. Drawings that a
// test generates itself lie in the folder above and are opened without this helper.
std::string Drawing(const char* name) {
    return testFolder() + "files\\" + name;
}

// Leaves the drawing unmodified and the records empty, so that whatever a test finds afterwards
// came from the command. A failed ASSERT here leaves only this function; the calling test goes on
// and fails at its own checks.
void Open(const char* name) {
    ASSERT_TRUE(hostOpenDrawingDxf(Drawing(name).c_str())) << name << ": " << hostLastOpenError();
    ASSERT_FALSE(hostDrawingModified()) << name;
    hostClearTranscript();
    hostUiClearRecords();
}

// The handle and category of every object the list shows, from the transcript.
std::map<std::string, std::string> Listed(const std::string& transcript) {
    // Keyed by handle: an object listed twice would count once, under the category seen last.
    std::map<std::string, std::string> listed;
    std::istringstream lines(transcript);
    std::string line;
    std::string category;
    while (std::getline(lines, line)) {
        // An object line starts with two blanks and names its layer. The closing line "  \x85 und
        // 5 weitere" has the blanks but no layer and is passed over.
        if (line.rfind("  ", 0) == 0 && line.find(" auf Layer ") != std::string::npos) {
            // In "  8A TEXT ..." the blank after the handle is at position 4, so two characters
            // from position 2 give "8A".
            listed[line.substr(2, line.find(' ', 2) - 2)] = category;
        } else if (!line.empty() && line.back() == ':' && line.find(' ') == std::string::npos) {
            // A heading is one word with a colon at its end: "Text:" gives "Text". Report lines
            // such as "Text: 5 von 5 ..." contain blanks and so are not taken for headings.
            category = line.substr(0, line.size() - 1);
        }
    }
    return listed;
}

// What comes after the line of the command itself.
std::string Said() {
    // Holds everything since the last hostClearTranscript, so two runs without a clear in between
    // appear one after the other.
    return hostTranscript();
}

// Adds nothing to the base fixture; it gives these tests a group name of their own.
class CheckInHost : public ModuleFixture {};

TEST_F(CheckInHost, TheReportOfAnExistingDrawingPerCategory) {
    WritePresets(kPresets);
    Open("bestand.dxf");
    const std::vector<Entity> before = Entities();
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Nein"}));
    // Compares the whole transcript, so one additional or missing line fails. The other tests that
    // only search for a part rely on this one for the full wording and order.
    EXPECT_EQ(std::string(kReport) + "\n" + kQuestion + "\nEs wurde nichts verschoben.", Said());
    EXPECT_TRUE(WindowsShown().empty());
    EXPECT_EQ(before, Entities());
    EXPECT_FALSE(hostDrawingModified());
    EXPECT_EQ("Wand", CurrentLayer());
    EXPECT_EQ("", LeftOver());
}

TEST_F(CheckInHost, JaMovesExactlyTheObjectsTheListAnnounced) {
    WritePresets(kPresets);
    Open("bestand.dxf");
    const std::vector<Entity> before = Entities();
    // "L" is the short form of Liste. After the list the question comes again, and "Ja" answers
    // that second one.
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"L", "Ja"}));
    const std::string said = Said();
    const std::map<std::string, std::string> listed = Listed(said);
    // The report counts 5 + 7 + 5 = 17 objects on wrong layers; 3 of them lie on locked layers and
    // are not listed, which leaves 14, the same as the 4 + 6 + 4 moved below.
    EXPECT_EQ(14u, listed.size()) << said;
    EXPECT_NE(std::string::npos,
              said.find("\nSchraffur: 4 Objekte auf Layer \"Schraffur\" verschoben, 1 geblieben "
                        "(auf gesperrten Layern)."
                        "\nBemassung: 6 Objekte auf Layer \"Bemassung\" verschoben, 1 geblieben "
                        "(auf gesperrten Layern)."
                        "\nText: 4 Objekte auf Layer \"Text\" verschoben, 1 geblieben (auf "
                        "gesperrten Layern)."))
        << said;
    // Moved onto the drawing's own spelling of the preset layer.
    const std::map<std::string, std::string> layerOf = {
        {"Schraffur", "Schraffur"}, {"Bemassung", "BEMASSUNG"}, {"Text", "Text"}};
    const std::vector<Entity> after = Entities();
    // Must hold before the loop, which reads after[i] for each index of before.
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        // The expected object is the old one with at most its layer exchanged. Comparing it whole
        // proves that colour and linetype survive the move and that objects outside the list stay
        // as they were.
        Entity expected = before[i];
        auto moved = listed.find(expected.handle);
        if (moved != listed.end()) {
            // at() throws for a category the map does not know, so a list with an unexpected
            // heading fails the test instead of comparing against an empty layer name.
            expected.layer = layerOf.at(moved->second);
        }
        EXPECT_EQ(expected, after[i]) << "entity " << expected.handle << " " << expected.type
                                      << (moved != listed.end() ? " (announced)" : "");
    }
    // Checks first that index 12 still is the MTEXT meant, so that a reordered drawing is told
    // apart from a wrong category.
    EXPECT_EQ("MTEXT", before[12].type);
    EXPECT_EQ("Bemassung", listed.at(before[12].handle)) << "a leader's text goes with the leader";
    HostLayerInfo text = {};
    // bestand.dxf has no layer Text of its own; the tests that answer Nein check that it is still
    // absent afterwards. Its colour 5 therefore comes from Layerfarbe in kPresets.
    ASSERT_TRUE(hostGetLayerInfo("Text", &text)) << "created as the switch creates it";
    EXPECT_EQ(5, text.colorIndex);
    EXPECT_FALSE(text.frozen || text.off || text.locked);
    EXPECT_TRUE(hostDrawingModified());
    EXPECT_EQ("Wand", CurrentLayer()) << "the check never changes the current layer";
    EXPECT_EQ("", LeftOver());

    hostClearTranscript();
    // No answers are supplied. Had the command asked, the end of the input would have cancelled
    // it, and the outcome would be kHostCommandCancelled.
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {}));
    // The three objects on locked layers are still on the wrong layer, so the report may not claim
    // that all is in order; it says that none of them can move.
    EXPECT_NE(std::string::npos, Said().find("\nKeines dieser Objekte kann verschoben werden."))
        << Said();
    EXPECT_EQ(std::string::npos, Said().find(kQuestion)) << "nothing left to ask about";
}

TEST_F(CheckInHost, ASecondRunAfterEverythingMovedHasNothingToDo) {
    WritePresets(kPresets);
    Open("bestand.dxf");
    // With this layer locked, three objects would stay behind and the second run would still have
    // something to report.
    ASSERT_TRUE(hostSetLayerLocked("Gesperrt", false));
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Ja"}));
    const std::vector<Entity> moved = Entities();
    // Saving clears the modified flag that the first run set. Without it the last check of this
    // test could not tell whether the second run changed anything.
    ASSERT_TRUE(hostSaveDrawingDxf(besideTest("aufgeraeumt.dxf").c_str()));
    ASSERT_FALSE(hostDrawingModified());
    hostClearTranscript();
    // This "Ja" is on offer but must stay unused: the exact transcript below contains no question.
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Ja"}));
    EXPECT_EQ("\nSchraffur: 0 von 7 Objekten nicht auf Layer \"Schraffur\""
              "\nBemassung: 0 von 10 Objekten nicht auf Layer \"Bemassung\""
              "\nText: 0 von 5 Objekten nicht auf Layer \"Text\""
              "\nAlle Objekte liegen auf ihren Vorgabelayern.",
              Said());
    EXPECT_EQ(moved, Entities());
    EXPECT_FALSE(hostDrawingModified()) << "nothing moved, nothing to save";
}

TEST_F(CheckInHost, AnswersOtherThanJaChangeNothing) {
    struct Case {
        const char* what;
        Lines answers;
        HostCommandOutcome outcome;
        const char* end;
    };
    // The empty answer takes the default Nein, and an unknown answer leads to the question again.
    // Running out of input counts as ESC, not as Nein. "Text,S" chooses two categories at once,
    // the second by its short form.
    const Case cases[] = {
        {"Nein", {"Nein"}, kHostCommandEnded, "\nEs wurde nichts verschoben."},
        {"Enter", {""}, kHostCommandEnded, "\nEs wurde nichts verschoben."},
        {"n", {"n"}, kHostCommandEnded, "\nEs wurde nichts verschoben."},
        {"ESC", {"ESC"}, kHostCommandCancelled, "\n*Abbruch*"},
        {"the list, then ESC", {"Liste", "ESC"}, kHostCommandCancelled, "\n*Abbruch*"},
        {"an unknown answer asked again, then Nein",
         {"Vielleicht", "Nein"},
         kHostCommandEnded,
         "\nEs wurde nichts verschoben."},
        {"the input ends", {}, kHostCommandCancelled, "\n*Abbruch*"},
        {"other categories, then Nein",
         {"Kategorien", "Text,S", "Nein"},
         kHostCommandEnded,
         "\nEs wurde nichts verschoben."},
        {"ESC at the categories", {"K", "ESC"}, kHostCommandCancelled, "\n*Abbruch*"},
    };
    WritePresets(kPresets);
    for (const Case& c : cases) {
        // Opened anew for each case, so that a change made by one answer cannot hide in the
        // snapshot of the next.
        Open("bestand.dxf");
        const std::vector<Entity> before = Entities();
        EXPECT_EQ(c.outcome, RunCommand(kCommand, c.answers)) << c.what;
        const std::string said = Said();
        // Takes as many characters from the end as the expected line has. The transcript must be
        // at least that long, otherwise substr throws.
        EXPECT_EQ(c.end, said.substr(said.size() - std::string(c.end).size())) << c.what;
        EXPECT_EQ(before, Entities()) << c.what;
        EXPECT_FALSE(hostDrawingModified()) << c.what;
        // The preset layer may be created only once objects are to be moved, not while reporting
        // or listing.
        EXPECT_FALSE(HasLayer("Text")) << c.what;
        EXPECT_EQ("Wand", CurrentLayer()) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

TEST_F(CheckInHost, TheListShowsTheBeginningOfEachText) {
    WritePresets(kPresets);
    Open("texte.dxf");
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Liste", "Nein"}));
    const std::string said = Said();
    // Texts are cut after 40 characters. The first has 23 + 17 = 40 and appears whole; the second
    // has one more and gets the ellipsis. In the third the line break counts as one blank and the
    // umlaut is the 40th character. An empty text still gets its quotes. The leading newline ties
    // each match to the start of a line.
    const Lines shown = {
        "\n  8A TEXT \"Vierzig Zeichen genau: 12345678901234567\" auf Layer \"0\"",
        "\n  8B TEXT \"Einundvierzig Zeichen: 12345678901234567\x85\" auf Layer \"0\"",
        "\n  8C MTEXT \"Erste Zeile Zweite Zeile mit Umlauten: \xE4\x85\" auf Layer \"0\"",
        "\n  8D MTEXT \"\" auf Layer \"0\""};
    for (const std::string& line : shown) {
        EXPECT_NE(std::string::npos, said.find(line)) << line << "\nin:\n" << said;
    }
}

TEST_F(CheckInHost, ChosenCategoriesAloneAreReportedAndMoved) {
    WritePresets(kPresets);
    Open("bestand.dxf");
    const std::vector<Entity> before = Entities();
    // "Te" is enough to name the category Text. The choice leads to a new report and the question
    // again, which "Ja" then answers.
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Kategorien", "Te", "Ja"}));
    const std::string said = Said();
    EXPECT_NE(std::string::npos,
              said.find("\nText: 5 von 5 Objekten nicht auf Layer \"Text\" (Wand: 2, 0: 1, "
                        "Gesperrt: 1, \x85)"
                        "\nNicht zu verschieben: 1 Objekt (1 auf gesperrten Layern)"
                        "\nVon den zu verschiebenden Objekten liegt 1 auf gefrorenen oder "
                        "ausgeschalteten Layern.\n"))
        << said;
    // Starting the match at the end of the question proves that the result for Text comes first,
    // with no line for a category that was not chosen.
    EXPECT_NE(std::string::npos,
              said.find("<Nein>: \nText: 4 Objekte auf Layer \"Text\" verschoben, 1 geblieben "
                        "(auf gesperrten Layern)."))
        << said;
    // "Schraffur: 4" is how the result line of the hatches would begin if they had been moved too.
    EXPECT_EQ(std::string::npos, said.find("Schraffur: 4")) << said;
    const std::vector<Entity> after = Entities();
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        const bool text = before[i].type == "TEXT" || before[i].type == "MTEXT";
        // A leader's text is a dimension's: it stays with the leader.
        const bool leaderText = before[i].handle == "E0" || before[i].handle == "E2";
        // Worked out from type, handle and layer rather than from the command's own list, so that
        // an error shared by list and move would still show.
        const bool moves = text && !leaderText && before[i].layer != "Gesperrt";
        EXPECT_EQ(moves ? "Text" : before[i].layer, after[i].layer)
            << before[i].handle << " " << before[i].type;
    }
}

TEST_F(CheckInHost, VonLayerGivesMovedObjectsTheLookOfTheirLayer) {
    WritePresets(std::string(kPresets) + "[Optionen]\r\nVonLayer=1\r\n");
    Open("bestand.dxf");
    const std::vector<Entity> before = Entities();
    // These two checks guard the index: the test says something only if object 4 is a hatch with a
    // colour that the move can take away.
    ASSERT_EQ("HATCH", before[4].type);
    ASSERT_TRUE(before[4].hasColor) << "the hatch on Wand has a colour of its own";
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Ja"}));
    EXPECT_NE(std::string::npos, Said().find("\nVonLayer=1: verschobene Objekte erhalten Farbe, "
                                             "Linientyp und Linienst\xE4rke VonLayer."))
        << Said();
    const std::vector<Entity> after = Entities();
    EXPECT_EQ("Schraffur", after[4].layer);
    EXPECT_FALSE(after[4].hasColor) << "the preset layer's colour shows";
    EXPECT_EQ("", after[4].linetype);
    for (size_t i = 0; i < before.size(); ++i) {
        // Covers the objects on locked layers and also those that were on their preset layer from
        // the start, such as 2 of the 7 hatches: VonLayer=1 applies to moved objects only.
        if (after[i].layer == before[i].layer) {
            EXPECT_EQ(before[i], after[i])
                << "an object that stays keeps its look: " << before[i].handle;
        }
    }
}

TEST_F(CheckInHost, WithoutVonLayerAMovedObjectKeepsItsOwnColour) {
    WritePresets(kPresets);
    Open("bestand.dxf");
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Ja"}));
    // The notice about VonLayer belongs to the option; without the option the word may not appear
    // at all.
    EXPECT_EQ(std::string::npos, Said().find("VonLayer")) << Said();
    const std::vector<Entity> after = Entities();
    EXPECT_EQ("Schraffur", after[4].layer);
    EXPECT_TRUE(after[4].hasColor);
    EXPECT_EQ(3, after[4].colorIndex);
}

TEST_F(CheckInHost, DrawingsWithNothingToMove) {
    struct Case {
        const char* what;
        const char* drawing;
        std::string said;
    };
    // The second drawing has 2 + 1 + 2 = 5 objects, all immovable, so the wording differs from the
    // drawing where everything is in place. "1 von 1 Objekt" checks the singular.
    const Case cases[] = {
        {"an empty drawing", "leer.dxf",
         "\nSchraffur: keine Objekte\nBemassung: keine Objekte\nText: keine Objekte"
         "\nAlle Objekte liegen auf ihren Vorgabelayern."},
        {"every object on a locked layer", "gesperrt.dxf",
         "\nSchraffur: 2 von 2 Objekten nicht auf Layer \"Schraffur\" (Alt: 1, Zu: 1)"
         "\nBemassung: 1 von 1 Objekt nicht auf Layer \"Bemassung\" (Alt: 1)"
         "\nText: 2 von 2 Objekten nicht auf Layer \"Text\" (Alt: 1, Zu: 1)"
         "\nNicht zu verschieben: 5 Objekte (5 auf gesperrten Layern)"
         "\nKeines dieser Objekte kann verschoben werden."},
    };
    WritePresets(kPresets);
    for (const Case& c : cases) {
        Open(c.drawing);
        const std::vector<Entity> before = Entities();
        EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Ja"})) << c.what;
        // "Ja" is supplied, but the exact text holds no question, so the command must have ended
        // by itself.
        EXPECT_EQ(c.said, Said()) << c.what << ": no question";
        EXPECT_EQ(before, Entities()) << c.what;
        EXPECT_FALSE(hostDrawingModified()) << c.what;
        // A category without a movable object must not leave an empty preset layer behind.
        EXPECT_FALSE(HasLayer("Schraffur")) << c.what;
        EXPECT_EQ("", LeftOver()) << c.what;
    }
}

TEST_F(CheckInHost, EntriesOfObjekteThatCannotCount) {
    struct Case {
        const char* what;
        std::string entries;
        std::string lines;
    };
    // Longer than the part of a key that a message repeats: 60 characters are shown, then the
    // ellipsis and the value.
    const std::string overlong(300, 'X');
    // An entry without an equals sign is quoted as if it had one, and control characters appear as
    // question marks. Keys are compared without regard to case, so hatch and HATCH contradict each
    // other and the first one counts.
    const Case cases[] = {
        {"no key", "=Text\r\n",
         "\nDer Eintrag \"=Text\" in [Objekte] ist unvollst\xE4ndig: er gilt nicht."},
        {"no value", "HATCH=\r\n",
         "\nDer Eintrag \"HATCH=\" in [Objekte] ist unvollst\xE4ndig: er gilt nicht."},
        {"no equals sign", "HATCH\r\n",
         "\nDer Eintrag \"HATCH=\" in [Objekte] ist unvollst\xE4ndig: er gilt nicht."},
        {"overlong", overlong + "=Text\r\n",
         "\nDer Eintrag \"" + overlong.substr(0, 60) +
             "\x85=Text\" in [Objekte] nennt keinen Objekttyp: er gilt nicht."},
        {"binary", "HA\x01\x02TCH=Text\r\n",
         "\nDer Eintrag \"HA??TCH=Text\" in [Objekte] nennt keinen Objekttyp: er gilt nicht."},
        {"no such category", "HATCH=Hinweis\r\n",
         "\nDer Eintrag \"HATCH=Hinweis\" in [Objekte] nennt keine Kategorie: er gilt nicht."},
        {"an own section of the file", "HATCH=Optionen\r\n",
         "\nDer Eintrag \"HATCH=Optionen\" in [Objekte] nennt keine Kategorie: er gilt nicht."},
        {"contradicting", "hatch=Schraffur\r\nHATCH=Text\r\n",
         "\nDer Eintrag \"HATCH=Text\" in [Objekte] widerspricht \"hatch=Schraffur\": es gilt der "
         "erste."},
    };
    for (const Case& c : cases) {
        WritePresets(std::string(kPresets) + "[Objekte]\r\n" + c.entries);
        Open("bestand.dxf");
        EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Nein"})) << c.what;
        // The warning precedes an unchanged kReport: a rejected entry leaves the default for HATCH
        // in force and does not stop the command.
        EXPECT_EQ(c.lines + kReport + "\n" + kQuestion + "\nEs wurde nichts verschoben.", Said())
            << c.what << ": the hatches stay hatches";
        EXPECT_FALSE(hostDrawingModified()) << c.what;
    }
}

TEST_F(CheckInHost, AnEntryOfObjekteReplacesTheDefault) {
    // ARC_* shows that a key may be a pattern. A value may be a category's short name, as Text, or
    // the name of its section, as HinweisLayer.
    WritePresets(std::string(kPresets) +
                 "[HinweisLayer]\r\nLayername=Hinweis\r\nLayerfarbe=6\r\n"
                 "[Befehle]\r\nMLEADER=HinweisLayer\r\n"
                 "[Objekte]\r\nMULTILEADER=HinweisLayer\r\nARC_*=Text\r\nLEADER=Schraffur\r\n");
    Open("bestand.dxf");
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Liste", "Nein"}));
    const std::string said = Said();
    // The 7 hatches and the 3 leaders with their 2 texts make 12. Bemassung falls from 10 by these
    // 5 and by the one object that ARC_* takes, to 4, and Text rises from 5 to 6.
    EXPECT_NE(std::string::npos,
              said.find("\nSchraffur: 10 von 12 Objekten nicht auf Layer \"Schraffur\""))
        << said << "\nthe three leaders with their two texts join the hatches";
    EXPECT_NE(std::string::npos,
              said.find("\nBemassung: 3 von 4 Objekten nicht auf Layer \"Bemassung\""))
        << said;
    EXPECT_NE(std::string::npos, said.find("\nText: 6 von 6 Objekten nicht auf Layer \"Text\""))
        << said;
    // A category of the file's own goes by its section name, while the layer in quotes is its
    // Layername.
    EXPECT_NE(std::string::npos,
              said.find("\nHinweisLayer: 1 von 1 Objekt nicht auf Layer \"Hinweis\" (0: 1)"))
        << said;
    EXPECT_NE(std::string::npos, said.find("\nHinweisLayer:\n  ")) << said;
}

TEST_F(CheckInHost, APresetFileThatVanishesBeforeJaMovesNothing) {
    WritePresets(kPresets);
    Open("bestand.dxf");
    const std::vector<Entity> before = Entities();
    {
        ScriptedInput input;
        // The file disappears as the answer is given, thus after the report was made from it.
        // RunCommand takes only plain answers, hence the input object here.
        input.then("Ja", [] { RemovePresets(); });
        EXPECT_EQ(kHostCommandFailed, hostRunCommand(kCommand));
    }
    EXPECT_NE(std::string::npos,
              Said().find("\nDie Layervoreinstellung \"" + PresetPath() +
                          "\" ist nicht mehr vorhanden: es wird nichts verschoben."))
        << Said();
    EXPECT_EQ(before, Entities());
    EXPECT_FALSE(hostDrawingModified());
    EXPECT_FALSE(HasLayer("Text"));
}

// The preset file rewritten with its write time put back, as an editor may, or a
// file system whose times are coarse does by itself: size and time stay when the
// content keeps its length.
void RewriteKeepingTime(const std::string& content) {
    const std::string path = PresetPath();
    HANDLE file = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    FILETIME written = {};
    GetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
    // Writing sets a new time, so the old one must be read before this and put back after it.
    WritePresets(content);
    // Access to the attributes is enough to set the time; the content just written is not touched.
    file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       0, nullptr);
    SetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
}

// A change of the file that keeps its size and time is seen at the next start, by
// the switch's options and by the check alike.
TEST_F(CheckInHost, AChangeThatKeepsTheFilesSizeAndTimeIsSeenAtTheNextStart) {
    const std::string categories = kPresets;
    WritePresets(categories + "[Optionen]\r\nZuruecksetzen=1\r\n");
    Open("bestand.dxf");
    const std::string current = CurrentLayer();
    EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"}));
    EXPECT_EQ(current, CurrentLayer()) << "Zuruecksetzen=1 puts the layer back";
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Nein"}));
    EXPECT_NE(std::string::npos, Said().find("nicht auf Layer \"Schraffur\"")) << Said();

    std::string renamed = categories;
    // The line end in the search text skips the section name [SchraffurLayer] and finds the value
    // of Layername. Both names have 9 characters, and Zuruecksetzen=0 is as long as
    // Zuruecksetzen=1, so the size of the file stays the same.
    renamed.replace(renamed.find("Schraffur\r\n"), 9, "Schraffun");
    RewriteKeepingTime(renamed + "[Optionen]\r\nZuruecksetzen=0\r\n");
    // Without this the report of the first run would still be in the transcript.
    hostClearTranscript();
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Nein"}));
    EXPECT_NE(std::string::npos, Said().find("nicht auf Layer \"Schraffun\"")) << Said();
    EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"}));
    // With the option at 0 the layer chosen for the hatch stays current, so this one check shows
    // both the new name and the new option.
    EXPECT_EQ("Schraffun", CurrentLayer()) << "Zuruecksetzen=0 was not seen";
}

// A file that no longer reads as the one the report came from moves nothing either:
// emptied, replaced by a folder, or holding another preset layer (of the same size
// and with its old time, so that only its bytes tell).
TEST_F(CheckInHost, APresetFileThatNoLongerReadsAsReportedBeforeJaMovesNothing) {
    const std::string gone = "\" ist nicht mehr vorhanden: es wird nichts verschoben.";
    const std::string changed =
        "\" hat sich seit dem Bericht ge\xE4ndert: es wird nichts verschoben.";
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below may capture nothing; kPresets is usable
        // in them because it has static storage.
        void (*change)();
        // Refers to one of the two strings above, which must therefore be declared before the
        // table and outlive it.
        const std::string& line;
    };
    const Case cases[] = {
        {"emptied", [] { WritePresets(""); }, changed},
        {"replaced by a folder",
         [] {
             // The file has to go first, as a folder cannot be created under a name that is taken.
             RemovePresets();
             CreateDirectoryA(PresetPath().c_str(), nullptr);
         },
         gone},
        {"another hatch layer, same size and time",
         [] {
             std::string presets = kPresets;
             presets.replace(presets.find("Schraffur\r\n"), 9, "Schraffun");
             // Only a comparison of the content can notice this change before the move.
             RewriteKeepingTime(presets);
         },
         changed},
    };
    for (const Case& c : cases) {
        // Clears away the folder that an earlier case left, since the preset file could not be
        // written in its place. On a plain file or a free name the call fails without effect.
        RemoveDirectoryA(PresetPath().c_str());
        WritePresets(kPresets);
        Open("bestand.dxf");
        const std::vector<Entity> before = Entities();
        {
            ScriptedInput input;
            input.then("Ja", c.change);
            EXPECT_EQ(kHostCommandFailed, hostRunCommand(kCommand)) << c.what;
        }
        EXPECT_NE(std::string::npos,
                  Said().find("\nDie Layervoreinstellung \"" + PresetPath() + c.line))
            << c.what << ":\n"
            << Said();
        EXPECT_EQ(before, Entities()) << c.what;
        EXPECT_FALSE(hostDrawingModified()) << c.what;
        EXPECT_FALSE(HasLayer("Text")) << c.what;
    }
    // Needed whichever case comes last: a folder left under this name would block the preset file
    // of later tests.
    RemoveDirectoryA(PresetPath().c_str());
}

TEST_F(CheckInHost, WithoutPresetFileTheLookupsBoxAndDialogThenNothing) {
    Open("bestand.dxf");
    const std::vector<Entity> before = Entities();
    // The empty answer is for the message box and "Abbrechen" for the dialog that follows it.
    EXPECT_EQ(kHostCommandFailed, RunCommand(kCommand, {"", "Abbrechen"}));
    EXPECT_EQ((Lines{"box:Layervoreinstellung nicht gefunden", "dialog:Layervorgabe"}),
              WindowsShown());
    // The literal is split because f is a hexadecimal digit: written in one piece, the escape
    // would swallow it.
    const std::string end = "\nOhne Layervoreinstellung wird nichts gepr\xFC"
                            "ft.";
    const std::string said = Said();
    EXPECT_EQ(end, said.substr(said.size() - end.size()));
    EXPECT_EQ(before, Entities());
    EXPECT_FALSE(hostDrawingModified());
}

TEST_F(CheckInHost, APresetLayerThatCannotTakeTheObjects) {
    struct Case {
        const char* what;
        std::string presets;
        const char* layerState; // applied to "Schraffur" in the drawing
        std::string line;
        std::string result;
        bool moved;
    };
    // Valid presets for the other two categories, so that trouble with the hatch layer is the only
    // difference between the cases.
    const std::string others = "[BemassungsLayer]\r\nLayername=BEMASSUNG\r\nLayerfarbe=3\r\n"
                               "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=5\r\n";
    const Case cases[] = {
        {"locked", "Layername=Schraffur\r\n", "locked",
         "\nLayer \"Schraffur\" ist gesperrt: die Objekte bleiben auf ihren Layern.",
         "\nSchraffur: 0 Objekte auf Layer \"Schraffur\" verschoben, 5 geblieben (Vorgabelayer "
         "gesperrt).",
         false},
        {"frozen", "Layername=Schraffur\r\n", "frozen",
         "\nLayer \"Schraffur\" ist gefroren: die Objekte bleiben auf ihren Layern.",
         "\nSchraffur: 0 Objekte auf Layer \"Schraffur\" verschoben, 5 geblieben (Vorgabelayer "
         "gefroren).",
         false},
        {"a name the host refuses", "Layername=Sch|raffur\r\n", "",
         "\nLayername \"Sch|raffur\" ist ung\xFCltig: die Objekte bleiben auf ihren Layern.",
         "\nSchraffur: 0 Objekte auf Layer \"Sch|raffur\" verschoben, 7 geblieben (Layername "
         "ung\xFCltig).",
         false},
        {"off", "Layername=Schraffur\r\n", "off",
         "\nLayer \"Schraffur\" ist ausgeschaltet: verschobene Objekte sind nicht sichtbar.",
         "\nSchraffur: 4 Objekte auf Layer \"Schraffur\" verschoben, 1 geblieben (auf gesperrten "
         "Layern).",
         true},
    };
    for (const Case& c : cases) {
        WritePresets("[SchraffurLayer]\r\n" + c.presets + "Layerfarbe=2\r\n" + others);
        Open("bestand.dxf");
        if (std::string(c.layerState) == "locked") {
            ASSERT_TRUE(hostSetLayerLocked("Schraffur", true));
        } else if (std::string(c.layerState) == "frozen") {
            ASSERT_TRUE(hostSetLayerFrozen("Schraffur", true));
        } else if (std::string(c.layerState) == "off") {
            ASSERT_TRUE(hostSetLayerOff("Schraffur", true));
        }
        const std::vector<Entity> before = Entities();
        EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Ja"})) << c.what;
        const std::string said = Said();
        // Position 0 means that the warning comes before the report. 5 of 7 hatches are misplaced
        // when the preset is Schraffur; under the refused name no hatch can be in place, so all 7
        // count, including the two on Schraffur.
        EXPECT_EQ(0u, said.find(c.line + "\nSchraffur: " +
                                (c.moved || c.layerState[0] ? "5" : "7") + " von 7"))
            << c.what << "\n"
            << said;
        EXPECT_NE(std::string::npos, said.find(c.result)) << c.what << "\n" << said;
        const std::vector<Entity> after = Entities();
        // Object 2 is a hatch that starts on another layer and is free to move, so its layer alone
        // tells whether the move took place.
        EXPECT_EQ(c.moved, after[2].layer == "Schraffur") << c.what;
        // Runs only for the cases where nothing may move. The first seven objects of the drawing
        // are its hatches; texts and dimensions still move and are not looked at.
        for (size_t i = 0; !c.moved && i < 7; ++i) {
            EXPECT_EQ(before[i], after[i]) << c.what << ": hatch " << i << " stays";
        }
    }
}

TEST_F(CheckInHost, AuftauenThawsAFrozenPresetLayerAndMovesOntoIt) {
    WritePresets(std::string(kPresets) + "[Optionen]\r\nAuftauen=1\r\n");
    Open("bestand.dxf");
    ASSERT_TRUE(hostSetLayerFrozen("Schraffur", true));
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Ja"}));
    // The layer is thawed before the objects go onto it, and 4 move as they would onto a layer
    // that was never frozen.
    EXPECT_NE(std::string::npos,
              Said().find("\nLayer \"Schraffur\" wurde getaut und eingeschaltet."
                          "\nSchraffur: 4 Objekte auf Layer \"Schraffur\" verschoben"))
        << Said();
    HostLayerInfo layer = {};
    ASSERT_TRUE(hostGetLayerInfo("Schraffur", &layer));
    EXPECT_FALSE(layer.frozen);
    EXPECT_EQ("Wand", CurrentLayer());
}

TEST_F(CheckInHost, TheListNamesTwentyPerCategoryThenHowManyMore) {
    const std::string path = testFolder() + "klein_viele.dxf";
    ASSERT_TRUE(WriteCheckDrawingFile(path, 90, 7));
    WritePresets(kPresets);
    ASSERT_TRUE(hostOpenDrawingDxf(path.c_str())) << hostLastOpenError();
    hostClearTranscript();
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Liste", "Nein"}));
    const std::string said = Said();
    // 30 hatches and 30 texts, of which those on the locked L00000 do not move.
    EXPECT_NE(std::string::npos, said.find("\n  \x85 und 5 weitere\nText:")) << said;
    EXPECT_NE(std::string::npos, said.find("\n  \x85 und 6 weitere\n" + std::string(kQuestion)))
        << said;
    EXPECT_EQ(40u, Listed(said).size()) << said;
    DeleteFileA(path.c_str());
}

TEST_F(CheckInHost, HundredThousandObjectsOnTenThousandLayers) {
    const int objects = 100000;
    const int layers = 10000;
    const std::string path = testFolder() + "gross.dxf";
    ASSERT_TRUE(WriteCheckDrawingFile(path, objects, layers));
    WritePresets(kPresets);
    ASSERT_TRUE(hostOpenDrawingDxf(path.c_str())) << hostLastOpenError();
    hostClearTranscript();
    // The time is printed for information and no limit is checked, so a slow machine does not fail
    // the test. The unsigned difference stays right when the tick counter wraps.
    const DWORD start = GetTickCount();
    EXPECT_EQ(kHostCommandEnded, RunCommand(kCommand, {"Ja"}));
    const DWORD elapsed = GetTickCount() - start;
    const std::string said = Said();
    // L00000 is locked: objects 0, 10000, ... 90000, four hatches, three texts.
    EXPECT_EQ(0u, said.find("\nSchraffur: 33334 von 33334 Objekten nicht auf Layer \"Schraffur\" "
                            "(L00000: 4, L00003: 4, L00006: 4, \x85)"
                            "\nBemassung: keine Objekte"
                            "\nText: 33333 von 33333 Objekten nicht auf Layer \"Text\" "
                            "(L00001: 4, L00004: 4, L00007: 4, \x85)"
                            "\nNicht zu verschieben: 7 Objekte (7 auf gesperrten Layern)"))
        << said.substr(0, 600);
    EXPECT_NE(std::string::npos,
              said.find("\nSchraffur: 33330 Objekte auf Layer \"Schraffur\" verschoben, 4 "
                        "geblieben (auf gesperrten Layern)."
                        "\nText: 33330 Objekte auf Layer \"Text\" verschoben, 3 geblieben (auf "
                        "gesperrten Layern)."))
        << said.substr(said.size() > 400 ? said.size() - 400 : 0);
    const std::vector<Entity> after = Entities();
    ASSERT_EQ(size_t(objects), after.size());
    for (int i = 0; i < objects; ++i) {
        const std::string own = CheckDrawingLayer(i, layers);
        // Objects on the locked layer stay. Of the rest, every third is a hatch and the one after
        // it a text; the remaining third belongs to no category and keeps its layer.
        const char* expected = own == "L00000" ? own.c_str()
                               : i % 3 == 0    ? "Schraffur"
                               : i % 3 == 1    ? "Text"
                                               : own.c_str();
        if (after[size_t(i)].layer != expected) {
            ADD_FAILURE() << "object " << i << " is on " << after[size_t(i)].layer << ", not "
                          << expected;
            // Stops at the first wrong object, as one fault could otherwise print up to 100,000
            // failures.
            break;
        }
    }
    EXPECT_EQ("0", CurrentLayer());
    EXPECT_EQ("", LeftOver());
    printf("check and move of %d objects on %d layers: %lu ms\n", objects, layers,
           (unsigned long)elapsed);
    DeleteFileA(path.c_str());
}

} // namespace
