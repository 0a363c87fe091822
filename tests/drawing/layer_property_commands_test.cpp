// -LAYER's options for linetype, lineweight and plot flag, and LAYLIST's columns.
#include "tests/drawing/command_fixture.h"

#include <stdio.h>
#include <vector>
#include <windows.h>

namespace {
// What a case expects of a layer. The lineweight is in hundredths of a millimetre, with -3 for the
// default ("Vorgabe").
struct Properties {
    const char* linetype;
    int lineweight;
    bool plottable;
};

// One run of -LAYER on a fresh drawing. In the answers "" is Enter and "ESC" cancels; a closing ""
// at the option prompt ends the command.
struct PropertyCase {
    std::vector<const char*> answers;
    HostCommandOutcome outcome;
    const char* message; // printed on the way; "" for nothing in particular
    Properties basis;    // the layer "Basis" afterwards
    int linetypes;       // the drawing's linetypes afterwards
};

// The state of a layer just created, expected wherever a run changes nothing or ends where it
// began.
const Properties kBefore = {"Continuous", -3, true};

// A linetype is loaded once its name is answered, before any layer is named, so "MITTE" followed
// by ESC leaves two linetypes and an unchanged layer. Lineweights are typed in millimetres with
// point or comma: "0,18" is stored as 18 and "1" as 100. Hence "25" is refused, being 25 mm, and
// so is the stored form "-3". "0.251" is not rounded to 0.25. In a list with an unknown name no
// layer is named for good: "Basis,Fehlt" reports "Fehlt" and the prompt takes "Basis" afresh.
const PropertyCase kPropertyCases[] = {
    {{"LT", "gestrichelt", "Basis", ""},
     kHostCommandEnded,
     "\nLinientyp \"GESTRICHELT\" aus der Linientypdatei geladen.",
     {"GESTRICHELT", -3, true},
     2},
    {{"LTyp", "continuous", "basis", ""}, kHostCommandEnded, "", kBefore, 1},
    // A refused answer is said and asked again; the next one answers the same prompt.
    {{"LT", "FEHLT", "ESC"},
     kHostCommandCancelled,
     "\nLinientyp \"FEHLT\" nicht gefunden: weder in der Zeichnung noch in der Linientypdatei",
     kBefore,
     1},
    {{"LT", "FEHLT", "MITTE", "Basis", ""},
     kHostCommandEnded,
     "\nLinientyp \"FEHLT\" nicht gefunden: weder in der Zeichnung noch in der Linientypdatei",
     {"MITTE", -3, true},
     2},
    {{"LT", "MITTE", "Fehlt", "ESC"},
     kHostCommandCancelled,
     "Layer \"Fehlt\" nicht gefunden.",
     kBefore,
     2},
    {{"LT", "MITTE", "Basis,Fehlt", "Basis", ""},
     kHostCommandEnded,
     "Layer \"Fehlt\" nicht gefunden.",
     {"MITTE", -3, true},
     2},
    {{"LT", "ESC"}, kHostCommandCancelled, "*Abbruch*", kBefore, 1},
    {{"LT", "MITTE", "ESC"}, kHostCommandCancelled, "*Abbruch*", kBefore, 2},
    // Enter at an option's prompt goes back to the option prompt.
    {{"LT", "", ""}, kHostCommandEnded, "", kBefore, 1},
    {{"LT", "MITTE", "", ""}, kHostCommandEnded, "", kBefore, 2},
    {{"LT", "MITTE", " , ", ""}, kHostCommandEnded, "", kBefore, 2},
    {{"LS", "0.25", "Basis", ""}, kHostCommandEnded, "", {"Continuous", 25, true}, 1},
    {{"LSt\xe4rke", "0,18", "Basis", ""}, kHostCommandEnded, "", {"Continuous", 18, true}, 1},
    {{"lstaerke", "2.11", "Basis", ""}, kHostCommandEnded, "", {"Continuous", 211, true}, 1},
    {{"LS", "0", "Basis", ""}, kHostCommandEnded, "", {"Continuous", 0, true}, 1},
    {{"LS", "1", "Basis", "LS", "Vorgabe", "Basis", ""}, kHostCommandEnded, "", kBefore, 1},
    {{"LS", "0.33", "0.35", "Basis", ""},
     kHostCommandEnded,
     "\nUng\xfcltige Linienst\xe4rke: \"0.33\" (erlaubt: 0.00, 0.05, 0.09, 0.13, 0.15, 0.18, "
     "0.20, 0.25, 0.30, 0.35, 0.40, 0.50, 0.53, 0.60, 0.70, 0.80, 0.90, 1.00, 1.06, 1.20, "
     "1.40, 1.58, 2.00, 2.11 mm oder Vorgabe)",
     {"Continuous", 35, true},
     1},
    {{"LS", "25", "ESC"},
     kHostCommandCancelled,
     "Ung\xfcltige Linienst\xe4rke: \"25\"",
     kBefore,
     1},
    {{"LS", "-3", "ESC"},
     kHostCommandCancelled,
     "Ung\xfcltige Linienst\xe4rke: \"-3\"",
     kBefore,
     1},
    {{"LS", "0.251", "ESC"}, kHostCommandCancelled, "Ung\xfcltige Linienst\xe4rke", kBefore, 1},
    {{"LS", "0.25mm", "ESC"}, kHostCommandCancelled, "Ung\xfcltige Linienst\xe4rke", kBefore, 1},
    {{"LS", "ESC"}, kHostCommandCancelled, "*Abbruch*", kBefore, 1},
    {{"LS", "0.25", "ESC"}, kHostCommandCancelled, "*Abbruch*", kBefore, 1},
    {{"LS", "0.25", "Fehlt", "ESC"},
     kHostCommandCancelled,
     "Layer \"Fehlt\" nicht gefunden.",
     kBefore,
     1},
    {{"P", "N", "Basis", ""},
     kHostCommandEnded,
     "Namen der Layer eingeben, die nicht geplottet werden: ",
     {"Continuous", -3, false},
     1},
    {{"Plot", "nicht plotten", "basis", ""}, kHostCommandEnded, "", {"Continuous", -3, false}, 1},
    {{"P", "Nein", "Basis", "P", "Ja", "Basis", ""},
     kHostCommandEnded,
     "Namen der Layer eingeben, die geplottet werden: ",
     kBefore,
     1},
    {{"P", "Plotten", "Basis", ""}, kHostCommandEnded, "", kBefore, 1},
    {{"P", "vielleicht", "N", "Basis", ""},
     kHostCommandEnded,
     "\nUng\xfcltige Angabe: \"vielleicht\" (erwartet: Plotten oder Nicht plotten)",
     {"Continuous", -3, false},
     1},
    {{"P", "ESC"}, kHostCommandCancelled, "*Abbruch*", kBefore, 1},
    {{"P", "N", "ESC"}, kHostCommandCancelled, "*Abbruch*", kBefore, 1},
    {{"P", "", ""}, kHostCommandEnded, "", kBefore, 1},
    {{"LT", "VERDECKT", "Basis", "LS", "0.5", "Basis", "P", "N", "Basis", "?", ""},
     kHostCommandEnded,
     "VERDECKT         0.50 mm       nein",
     {"VERDECKT", 50, false},
     2},
};

// Moves the host's linetype file aside for as long as this lives.
class LinetypeFileAside {
public:
    // MoveFileA does not overwrite an existing target, so the move can fail; moved() tells the
    // test whether the file is really out of the way.
    LinetypeFileAside() : m_path(hostLinetypeFilePath()), m_aside(m_path + ".beiseite") {
        m_moved = MoveFileA(m_path.c_str(), m_aside.c_str()) != 0;
    }
    // Moves the file back only if the constructor moved it. This also runs when an ASSERT leaves
    // the test early, so later tests find the file again.
    ~LinetypeFileAside() {
        if (m_moved) {
            MoveFileA(m_aside.c_str(), m_path.c_str());
        }
    }
    // A copy would try to move the file back a second time.
    LinetypeFileAside(const LinetypeFileAside&) = delete;
    LinetypeFileAside& operator=(const LinetypeFileAside&) = delete;
    bool moved() const { return m_moved; }

private:
    // Must stay declared before m_aside: members are initialised in the order of declaration, and
    // m_aside is built from this one.
    std::string m_path;
    std::string m_aside;
    bool m_moved = false;
};
} // namespace

TEST_F(CommandTest, LayerPropertyOptionsTable) {
    for (const PropertyCase& c : kPropertyCases) {
        SCOPED_TRACE(traceOf("-LAYER", c.answers));
        // Linetypes loaded by one case would stay in the drawing and spoil the count of the next,
        // so every case begins with a new one.
        hostNewDrawing();
        // printed() is to find only what this case prints, not a message left by an earlier one.
        hostClearTranscript();
        ASSERT_TRUE(hostCreateLayer("Basis", 2));
        HostCommandOutcome outcome = runAnswers("-LAYER", c.answers);
        // Compared by name so that a failure shows readable outcomes.
        EXPECT_STREQ(outcomeName(c.outcome), outcomeName(outcome)) << hostTranscript();
        EXPECT_TRUE(printed(c.message))
            << "expected \"" << c.message << "\" in " << hostTranscript();
        HostLayerInfo basis = layer("Basis");
        EXPECT_STREQ(c.basis.linetype, basis.linetype);
        EXPECT_EQ(c.basis.lineweight, basis.lineweight);
        EXPECT_EQ(c.basis.plottable, basis.plottable);
        // A new drawing has one linetype, Continuous; 2 means that the case loaded one, even if no
        // layer took it.
        EXPECT_EQ(c.linetypes, hostLinetypeCount());
        HostLayerInfo zero = layer("0");
        EXPECT_STREQ("Continuous", zero.linetype) << "only the layers named change";
        EXPECT_EQ(-3, zero.lineweight);
        EXPECT_TRUE(zero.plottable);
        // Holds for cancelled runs too: ESC at any of the prompts tried must leave nothing open.
        EXPECT_EQ(0, hostOpenObjectCount());
    }
}

TEST_F(CommandTest, PropertyOptionsTakeSeveralLayers) {
    ASSERT_TRUE(hostCreateLayer("Basis", 2));
    // After each list of names the command is back at its option prompt, so one run takes three
    // options. The lists mix blanks after and around the commas with other spellings of the same
    // names.
    ASSERT_TRUE(hostCreateLayer("Text", 3));
    ASSERT_EQ(kHostCommandEnded, run("-LAYER", {"LT", "PUNKTIERT", "Basis, text ,0", "LS", "0.35",
                                                "basis,Text", "P", "N", "TEXT,0", ""}));
    // In the order of names. "0" is in the linetype and plot lists but not in the lineweight list,
    // so it keeps -3; "Basis" is missing only from the plot list and still plots; "Text" is in all
    // three.
    const Properties expected[] = {
        {"PUNKTIERT", -3, false}, {"PUNKTIERT", 35, true}, {"PUNKTIERT", 35, false}};
    const char* names[] = {"0", "Basis", "Text"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        HostLayerInfo info = layer(names[i]);
        EXPECT_STREQ(expected[i].linetype, info.linetype);
        EXPECT_EQ(expected[i].lineweight, info.lineweight);
        EXPECT_EQ(expected[i].plottable, info.plottable);
    }
}

TEST_F(CommandTest, ALinetypeIsFoundNowhereWhenTheHostsFileIsMissing) {
    // Lives to the end of the test, so the file is missing for both runs of the command below.
    LinetypeFileAside aside;
    ASSERT_TRUE(aside.moved()) << hostLinetypeFilePath();
    EXPECT_EQ(kHostCommandCancelled, run("-LAYER", {"LT", "GESTRICHELT", "ESC"}));
    // This text differs from the one for a name that the file does not contain: it names the path
    // and says that the file cannot be read.
    std::string message = std::string("\nLinientyp \"GESTRICHELT\" nicht gefunden: die Zeichnung "
                                      "hat ihn nicht, und die Linientypdatei \"") +
                          hostLinetypeFilePath() + "\" kann nicht gelesen werden.";
    EXPECT_TRUE(printed(message)) << hostTranscript();
    EXPECT_EQ(1, hostLinetypeCount());
    hostClearTranscript();
    ASSERT_EQ(kHostCommandEnded, run("-LAYER", {"LT", "Continuous", "0", ""}))
        << "what the drawing has needs no file";
}

TEST_F(CommandTest, PropertyOptionsLeaveWhatOthersHoldOpen) {
    ASSERT_TRUE(hostCreateLayer("Basis", 2));
    ASSERT_TRUE(hostCreateLayer("Text", 3));
    {
        AcDbLinetypeTable* linetypes = nullptr;
        ASSERT_EQ(Acad::eOk, drawing()->getLinetypeTable(linetypes, AcDb::kForRead));
        // The command ends as failed at the linetype's name, so no layer is answered. A table held
        // open for read is enough to prevent the loading.
        EXPECT_EQ(kHostCommandFailed, run("-LAYER", {"LT", "MITTE"}));
        EXPECT_TRUE(printed("Die Linientypen der Zeichnung sind von einem anderen Vorgang ge\xf6"
                            "ffnet; Linientyp \"MITTE\" wird nicht geladen."))
            << hostTranscript();
        // Released before the second half, which is about a held layer record and must not fail
        // because of the linetypes.
        linetypes->close();
    }
    AcDbLayerTable* table = openTable(AcDb::kForRead);
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, table->getAt("Basis", id, false));
    // Only the record is to be held. With the table still open, a failure could not be put down to
    // the record alone.
    table->close();
    AcDbLayerTableRecord* held = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(held, id, AcDb::kForRead));
    // The run counts as failed because of "Basis", yet it goes on to "Text": one layer held open
    // does not undo or stop the change to the others.
    EXPECT_EQ(kHostCommandFailed, run("-LAYER", {"LS", "0.7", "Basis,Text"}));
    EXPECT_TRUE(printed("\nLayer \"Basis\" ist von einem anderen Vorgang ge\xf6"
                        "ffnet und bleibt, wie er war."))
        << hostTranscript();
    held->close();
    EXPECT_EQ(-3, layer("Basis").lineweight);
    EXPECT_EQ(70, layer("Text").lineweight) << "the layer that was free changes";
}

TEST_F(CommandTest, LaylistShowsLinetypeLineweightPlotAndDescription) {
    ASSERT_TRUE(hostCreateLayer("Schraffur", 3));
    ASSERT_TRUE(hostLoadLinetype("GESTRICHELT"));
    ASSERT_TRUE(hostSetLayerLinetype("Schraffur", "GESTRICHELT"));
    ASSERT_TRUE(hostSetLayerLineweight("Schraffur", 18));
    ASSERT_TRUE(hostSetLayerDescription("Schraffur", "Schraffuren aller Geschosse"));
    ASSERT_TRUE(hostCreateLayer("Hilfslinien", 8));
    // The three layers differ in what they leave at its default, so each row shows another mix of
    // set and unset columns.
    ASSERT_TRUE(hostSetLayerPlottable("Hilfslinien", false));
    ASSERT_TRUE(hostSetLayerLineweight("Hilfslinien", 0));
    ASSERT_TRUE(hostCreateLayer("Rahmen", 7));
    ASSERT_TRUE(hostSetLayerLineweight("Rahmen", 211));
    // The rows are looked for in the transcript, which should hold the output of LAYLIST alone.
    hostClearTranscript();
    ASSERT_EQ(kHostCommandEnded, run("LAYLIST", {}));
    EXPECT_TRUE(printed("\nLayername                        Farbe  Ein  Gefroren  Gesperrt  "
                        "Aktuell  Linientyp        Linienst\xe4rke  Plotten  Beschreibung\n"))
        << hostTranscript();
    // Each row is given from line break to line break, so the padding of every column counts,
    // including the blanks at the end when there is no description. The stored 18 appears as 0.18
    // mm, 0 as 0.00 mm and -3 as "Vorgabe". Only "0" carries the star, since none of the layers
    // made here was switched to.
    const char* rows[] = {
        "\n0                                    7  ein  nein      nein      *        Continuous  "
        "     Vorgabe       ja       \n",
        "\nSchraffur                            3  ein  nein      nein               GESTRICHELT "
        "     0.18 mm       ja       Schraffuren aller Geschosse\n",
        "\nHilfslinien                          8  ein  nein      nein               Continuous  "
        "     0.00 mm       nein     \n",
        "\nRahmen                               7  ein  nein      nein               Continuous  "
        "     2.11 mm       ja       \n",
    };
    // Each row is looked for on its own, so the order in which the layers are listed is not
    // tested.
    for (const char* row : rows) {
        EXPECT_TRUE(printed(row)) << "row " << row << " in " << hostTranscript();
    }
}
