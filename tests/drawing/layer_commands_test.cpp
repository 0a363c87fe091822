// The host's layer commands: -LAYER and its options, CLAYER, LAYLIST.
#include "tests/drawing/command_fixture.h"

#include <vector>

namespace {
// The properties of a layer that the -LAYER options can change, compared field by field after each
// row.
struct LayerState {
    int color;
    bool frozen;
    bool off;
    bool locked;
};

// One run of -LAYER: what is typed, how the command ends, and what it leaves behind. The state is
// checked for cancelled runs too, since an escape must not leave a half-made change.
struct LayerCommandCase {
    std::vector<const char*> answers;
    HostCommandOutcome outcome;
    const char* message; // printed on the way; "" for nothing in particular
    LayerState basis;    // the layer "Basis" afterwards
    const char* current; // the current layer afterwards
};

// Only the colour is passed on when "Basis" is created; the three flags are those of a new layer.
// A row that expects this state says that the layer was left alone or that a change was undone
// again.
const LayerState kBasisBefore = {2, false, false, false};

// The answers of a row form one dialog: an option, its values, more options if any, and an empty
// answer at the option prompt to end. In {"F", "256", "6", "Basis", ""} the 256 is refused, 6
// answers the repeated prompt, Basis names the layer, and its colour becomes 6. In {"F", "4",
// "ESC"} no layer was named yet, so the colour stays 2.
const LayerCommandCase kLayerCases[] = {
    {{"N", "Neu1", ""},
     kHostCommandEnded,
     "Namen f\xfcr neuen Layer eingeben: ",
     kBasisBefore,
     "0"},
    // A refused answer is said and asked again: ESC then cancels, a good one is taken.
    {{"n", "a/b", "ESC"},
     kHostCommandCancelled,
     "Ung\xfcltiger Layername: \"a/b\"",
     kBasisBefore,
     "0"},
    {{"Neu", "BASIS", "ESC"},
     kHostCommandCancelled,
     "Layer \"BASIS\" ist bereits vorhanden.",
     kBasisBefore,
     "0"},
    {{"F", "5", "basis", ""}, kHostCommandEnded, "", {5, false, false, false}, "0"},
    {{"Farbe", "0", "ESC"},
     kHostCommandCancelled,
     "Ung\xfcltige Farbnummer: \"0\"",
     kBasisBefore,
     "0"},
    {{"F", "256", "6", "Basis", ""},
     kHostCommandEnded,
     "Ung\xfcltige Farbnummer: \"256\" (erlaubt: 1 bis 255)",
     {6, false, false, false},
     "0"},
    {{"F", "3x", "ESC"}, kHostCommandCancelled, "Ung\xfcltige Farbnummer", kBasisBefore, "0"},
    {{"F", "3", "Fehlt", "Basis", ""},
     kHostCommandEnded,
     "Layer \"Fehlt\" nicht gefunden.",
     {3, false, false, false},
     "0"},
    {{"FR", "Basis", ""}, kHostCommandEnded, "", {2, true, false, false}, "0"},
    {{"Frieren", "0", "Basis", ""},
     kHostCommandEnded,
     "Der aktuelle Layer kann nicht gefroren werden.",
     {2, true, false, false},
     "0"},
    {{"FR", "Basis", "T", "Basis", ""}, kHostCommandEnded, "", kBasisBefore, "0"},
    {{"A", "Basis", ""}, kHostCommandEnded, "", {2, false, true, false}, "0"},
    {{"Aus", "Basis", "E", "Basis", ""}, kHostCommandEnded, "", kBasisBefore, "0"},
    {{"SP", "Basis", ""}, kHostCommandEnded, "", {2, false, false, true}, "0"},
    {{"Sperren", "Basis", "ENT", "Basis", ""}, kHostCommandEnded, "", kBasisBefore, "0"},
    {{"S", "basis", ""}, kHostCommandEnded, "", kBasisBefore, "Basis"},
    {{"FR", "Basis", "S", "Basis", "ESC"},
     kHostCommandCancelled,
     "Layer \"Basis\" ist gefroren und kann nicht aktuell gesetzt werden.",
     {2, true, false, false},
     "0"},
    {{"S", "Fehlt", "ESC"},
     kHostCommandCancelled,
     "Layer \"Fehlt\" nicht gefunden.",
     kBasisBefore,
     "0"},
    {{"X", "S", "Basis", ""}, kHostCommandEnded, "Unbekannte Option: \"X\"", kBasisBefore, "Basis"},
    // The script's next line after a refused answer is an answer, never a command.
    {{"X", "SCHRAFFUR", "ESC"},
     kHostCommandCancelled,
     "Unbekannte Option: \"SCHRAFFUR\"",
     kBasisBefore,
     "0"},
    {{"ESC"}, kHostCommandCancelled, "*Abbruch*", kBasisBefore, "0"},
    {{"F", "ESC"}, kHostCommandCancelled, "*Abbruch*", kBasisBefore, "0"},
    {{"F", "4", "ESC"}, kHostCommandCancelled, "*Abbruch*", kBasisBefore, "0"},
    {{"FR"}, kHostCommandCancelled, "*Abbruch*", kBasisBefore, "0"},
    // Enter at an option's prompt goes back to the option prompt.
    {{"S", "", ""}, kHostCommandEnded, "", kBasisBefore, "0"},
    {{""}, kHostCommandEnded, "", kBasisBefore, "0"},
    {{"?", ""}, kHostCommandEnded, "Basis", kBasisBefore, "0"},
};
} // namespace

TEST_F(CommandTest, LayerOptionsTable) {
    for (const LayerCommandCase& c : kLayerCases) {
        SCOPED_TRACE(traceOf("-LAYER", c.answers));
        // Each row starts from a drawing with only "0" and "Basis", so rows can be added or moved
        // without affecting one another.
        hostNewDrawing();
        hostClearTranscript();
        ASSERT_TRUE(hostCreateLayer("Basis", kBasisBefore.color));
        HostCommandOutcome outcome = runAnswers("-LAYER", c.answers);
        // The outcomes are compared as names, so that a failure shows words such as "ended" and
        // "cancelled" and not bare numbers.
        EXPECT_STREQ(outcomeName(c.outcome), outcomeName(outcome)) << hostTranscript();
        // An empty message is found in any transcript, so rows without a message pass this check
        // by themselves.
        EXPECT_TRUE(printed(c.message))
            << "expected \"" << c.message << "\" in " << hostTranscript();
        HostLayerInfo basis = layer("Basis");
        EXPECT_EQ(c.basis.color, basis.colorIndex);
        EXPECT_EQ(c.basis.frozen, basis.frozen);
        EXPECT_EQ(c.basis.off, basis.off);
        EXPECT_EQ(c.basis.locked, basis.locked);
        EXPECT_STREQ(c.current, hostCurrentLayerName());
        // Checked in every row, so that an object left open is reported with the answers that
        // caused it; TearDown alone could not tell which row it was.
        EXPECT_EQ(0, hostOpenObjectCount());
    }
}

TEST_F(CommandTest, LayerNewMakesAWhiteLayerThatKeepsItsSpelling) {
    ASSERT_EQ(kHostCommandEnded, run("-LAYER", {"N", "Neuer Layer", ""}));
    HostLayerInfo made = layer("NEUER LAYER");
    EXPECT_STREQ("Neuer Layer", made.name);
    EXPECT_EQ(7, made.colorIndex);
    // Making a layer does not make it current; that takes the option S.
    EXPECT_FALSE(made.current);
}

// A list of names is taken as a whole or not at all. Blanks around a name are dropped and empty
// pieces are skipped, so ",Vier,," makes one layer and " , " makes none without being an error.
TEST_F(CommandTest, LayerNewTakesAListOfNames) {
    ASSERT_TRUE(hostCreateLayer("Basis", 2));
    struct Case {
        std::vector<const char*> answers;
        HostCommandOutcome outcome;
        const char* message; // "" for nothing in particular
        std::vector<const char*> made;
        std::vector<const char*> notMade;
    };
    // The rows share one drawing, so each uses names of its own. "Sieben,SIEBEN" shows that the
    // names are also compared with each other before any is made. "\U+12G4" has a G among its
    // digits and "\U+039" has only three, so neither counts as a character and the backslash is
    // refused as in "a\b".
    const Case cases[] = {
        {{"N", "Eins, Zwei ,Drei", ""}, kHostCommandEnded, "", {"Eins", "Zwei", "Drei"}, {}},
        {{"N", ",Vier,,", ""}, kHostCommandEnded, "", {"Vier"}, {}},
        // One name that cannot be made: none is, and the names are asked again.
        {{"N", "F\xfcnf,basis", "ESC"},
         kHostCommandCancelled,
         "\nLayer \"basis\" ist bereits vorhanden.\nNamen f\xfcr neuen Layer eingeben: ",
         {},
         {"F\xfcnf"}},
        {{"N", "Sechs,a<b", "Sechs", ""},
         kHostCommandEnded,
         "\nUng\xfcltiger Layername: \"a<b\"\nNamen f\xfcr neuen Layer eingeben: ",
         {"Sechs"},
         {}},
        {{"N", "Sieben,SIEBEN", "ESC"},
         kHostCommandCancelled,
         "\nLayer \"SIEBEN\" ist bereits vorhanden.",
         {},
         {"Sieben"}},
        {{"N", " , ", ""}, kHostCommandEnded, "", {}, {}},
        // Enter after a refused list makes none of its names; Enter again ends -LAYER.
        {{"N", "Acht,a|b", "", ""},
         kHostCommandEnded,
         "\nUng\xfcltiger Layername: \"a|b\"",
         {},
         {"Acht"}},
        // \U+XXXX is a character the code page lacks (here a delta), its backslash none.
        {{"N", "\\U+0394-Achse,\\U+1F600", ""},
         kHostCommandEnded,
         "",
         {"\\U+0394-Achse", "\\U+1F600"},
         {}},
        {{"N", "a\\b", "ESC"},
         kHostCommandCancelled,
         "\nUng\xfcltiger Layername: \"a\\b\"",
         {},
         {}},
        {{"N", "\\U+12G4", "ESC"},
         kHostCommandCancelled,
         "\nUng\xfcltiger Layername: \"\\U+12G4\"",
         {},
         {}},
        {{"N", "\\U+039", "ESC"},
         kHostCommandCancelled,
         "\nUng\xfcltiger Layername: \"\\U+039\"",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(traceOf("-LAYER", c.answers));
        hostClearTranscript();
        int before = hostLayerCount();
        EXPECT_STREQ(outcomeName(c.outcome), outcomeName(runAnswers("-LAYER", c.answers)));
        EXPECT_TRUE(printed(c.message)) << hostTranscript();
        for (const char* name : c.made) {
            // The lookup itself reports a missing layer, and the colour shows that a listed layer
            // starts white like a single one.
            EXPECT_EQ(7, layer(name).colorIndex) << name;
        }
        for (const char* name : c.notMade) {
            HostLayerInfo info;
            EXPECT_FALSE(hostGetLayerInfo(name, &info)) << name;
        }
        // The difference is used because layers of earlier rows remain. It also catches a layer
        // made under a name that neither list mentions.
        EXPECT_EQ(before + static_cast<int>(c.made.size()), hostLayerCount());
    }
}

TEST_F(CommandTest, ClayerShowsTheCurrentNameAndTakesANewOne) {
    ASSERT_TRUE(hostCreateLayer("Text", 4));
    ASSERT_TRUE(hostCreateLayer("Eis", 5));
    ASSERT_TRUE(hostSetLayerFrozen("Eis", true));
    struct Case {
        std::vector<const char*> answers;
        HostCommandOutcome outcome;
        const char* message;
        const char* currentAfter;
    };
    // The order of the rows matters, since the current layer carries over from one to the next:
    // "TEXT" makes Text current, so the next prompt offers "Text" as its present value and the
    // answer "0" goes back. The last row has no answers at all, and the end of input cancels like
    // an escape.
    const Case cases[] = {
        {{""}, kHostCommandEnded, "Neuen Wert f\xfcr CLAYER eingeben <\"0\">: ", "0"},
        {{"TEXT"}, kHostCommandEnded, "Neuen Wert f\xfcr CLAYER eingeben <\"0\">: ", "Text"},
        {{"0"}, kHostCommandEnded, "Neuen Wert f\xfcr CLAYER eingeben <\"Text\">: ", "0"},
        {{"Fehlt", "ESC"}, kHostCommandCancelled, "Layer \"Fehlt\" nicht gefunden.", "0"},
        {{"Fehlt", "Text"}, kHostCommandEnded, "Layer \"Fehlt\" nicht gefunden.", "Text"},
        {{"eis", "0"},
         kHostCommandEnded,
         "Layer \"Eis\" ist gefroren und kann nicht aktuell gesetzt werden.",
         "0"},
        {{"ESC"}, kHostCommandCancelled, "*Abbruch*", "0"},
        {{}, kHostCommandCancelled, "*Abbruch*", "0"},
    };
    for (const Case& c : cases) {
        std::string trace = "CLAYER";
        for (const char* answer : c.answers) {
            trace += std::string(" [") + answer + "]";
        }
        SCOPED_TRACE(trace);
        hostClearTranscript();
        for (const char* answer : c.answers) {
            hostPushInput(answer);
        }
        EXPECT_STREQ(outcomeName(c.outcome), outcomeName(hostRunCommand("CLAYER")));
        // Input the command did not read is dropped, so that it cannot answer the prompt of the
        // next row.
        hostClearInput();
        EXPECT_TRUE(printed(c.message)) << hostTranscript();
        // A name typed in other case selects the layer but does not rename it: after "TEXT" the
        // current layer is still called "Text".
        EXPECT_STREQ(c.currentAfter, hostCurrentLayerName());
    }
}

TEST_F(CommandTest, LaylistShowsEveryLayersState) {
    ASSERT_TRUE(hostCreateLayer("Schraffur", 3));
    ASSERT_TRUE(hostSetLayerFrozen("Schraffur", true));
    ASSERT_TRUE(hostCreateLayer("Text", 250));
    ASSERT_TRUE(hostSetLayerOff("Text", true));
    ASSERT_TRUE(hostSetLayerLocked("Text", true));
    hostClearTranscript();
    ASSERT_EQ(kHostCommandEnded, run("LAYLIST", {}));
    struct Row {
        const char* name;
        int color;
        const char* on;
        const char* frozen;
        const char* locked;
        const char* current;
    };
    // The second column says whether the layer is on, so Text, which was switched off, shows
    // "aus". The star marks the current layer, still "0" because nothing here changes it.
    const Row rows[] = {
        {"0", 7, "ein", "nein", "nein", "*"},
        {"Schraffur", 3, "ein", "ja", "nein", ""},
        {"Text", 250, "aus", "nein", "ja", ""},
    };
    for (const Row& row : rows) {
        char line[256];
        // The expected row is built with the listing's own column widths: the name filled up to 32
        // characters and the colour right-aligned in 5. The leading line break ties the name to
        // the start of a line.
        snprintf(line, sizeof line, "\n%-32s %5d  %-3s  %-8s  %-8s  %s", row.name, row.color,
                 row.on, row.frozen, row.locked, row.current);
        EXPECT_TRUE(printed(line)) << "row of " << row.name << " in " << hostTranscript();
    }
}

TEST_F(CommandTest, ALayerHeldOpenByOthersIsNotChanged) {
    ASSERT_TRUE(hostCreateLayer("Basis", 2));
    AcDbLayerTable* table = openTable(AcDb::kForRead);
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, table->getAt("Basis", id, false));
    table->close();
    AcDbLayerTableRecord* held = nullptr;
    // Holding the record open for write keeps the command from opening it. The table was closed
    // before, so the record alone is in the way.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(held, id, AcDb::kForWrite));
    // No answer follows "Basis" on purpose. If the command asked again it would run out of input
    // and be cancelled, so "failed" shows that it gave up by itself.
    EXPECT_EQ(kHostCommandFailed, run("-LAYER", {"F", "9", "Basis"}));
    EXPECT_TRUE(printed("von einem anderen Vorgang ge\xf6"
                        "ffnet"));
    // Closed before the colour is read and before TearDown counts the open objects. The colour
    // must still be 2, not the 9 that was asked for.
    held->close();
    EXPECT_EQ(2, layer("Basis").colorIndex);
}
