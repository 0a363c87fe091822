// -Layervorgabe in the host: each form of answer, the refusals and the
// prompt asked again, ESC at each prompt, the file created, kept or not writable.
#include "tests/support/module_fixture.h"
#include "tests/support/module_in_host.h"
#include "tests/support/test_files.h"
#include "tests/support/unwritable_file.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

using dorq_test::kComplete;

class LayervorgabeCmdline : public ModuleFixture {
protected:
    // Between the cases of a table: the checks of a test's end, and a fresh start.
    void NextCase() {
        // gtest calls SetUp before the first case and TearDown after the last, so this pair keeps
        // the calls balanced even when it follows the last case. Cases without a preset file
        // depend on it: the file of the case before must be gone.
        TearDown();
        SetUp();
    }
};

// Reads the file as the Windows profile functions see it: a missing key and an empty value both
// come back as "", and blanks around a value are dropped. Tests that compare the whole text use
// ReadPresets() instead.
std::string Value(const char* section, const char* key) {
    char value[1024] = {};
    GetPrivateProfileStringA(section, key, "", value, sizeof value, scene::PresetPath().c_str());
    return value;
}

std::string Transcript() {
    return hostTranscript();
}

bool Printed(const std::string& text) {
    return Transcript().find(text) != std::string::npos;
}

// The leading line break matters: the failure line reads "Die Vorgaben für Bemassung konnten nicht
// ...", and without the break it would be counted as a save too.
const char kSaved[] = "\nVorgaben f\xFCr ";

// The answers go to the prompts in order: category, name, colour. section, layer and color say
// what the file must hold afterwards; printed lists pieces of text that must occur somewhere, in
// no fixed order.
struct AnswerCase {
    const char* name;
    const char* file; // null: no preset file
    std::vector<std::string> answers;
    const char* section;
    const char* layer;
    const char* color;
    std::vector<std::string> printed;
};

TEST_F(LayervorgabeCmdline, EachFormOfAnswerSavesTheCategory) {
    const std::string longest(255, 'n');
    // What is stored is the answer as understood, not as typed: "007" becomes 7, and "  Rand Linie
    // " loses its outer blanks but keeps the inner one. Enter takes the stored value, or a default
    // where none is usable: the category's own name, and colour 3 for Bemassung or 2 for Text. A
    // stored 300 is outside 1 to 255, so 3 is offered instead.
    const AnswerCase cases[] = {
        {"the dialogue of the help page, no file",
         nullptr,
         {"B",
          "Bema\xDF"
          "ung",
          "4"},
         "BemassungsLayer",
         "Bema\xDF"
         "ung",
         "4",
         {"Kategorie eingeben [Schraffur/Bemassung/Text/?] <Schraffur>: ",
          "Layername f\xFCr Bemassung eingeben <Bemassung>: ",
          "Farbe f\xFCr Bemassung eingeben (1-255) <3>: ",
          "\nVorgaben f\xFCr Bemassung gespeichert."}},
        {"Enter takes the stored values",
         kComplete,
         {"bem", "", ""},
         "BemassungsLayer",
         "Bem",
         "3",
         {"<Bem>: ", "(1-255) <3>: "}},
        {"Enter everywhere takes Schraffur",
         kComplete,
         {"", "", ""},
         "SchraffurLayer",
         "Schraffur",
         "1",
         {"Layername f\xFCr Schraffur eingeben <Schraffur>: ",
          "\nVorgaben f\xFCr Schraffur gespeichert."}},
        {"whole word in any case, colour with leading zeros",
         kComplete,
         {"tExT", "Beschriftung", "007"},
         "TextLayer",
         "Beschriftung",
         "7",
         {"Farbe f\xFCr Text eingeben (1-255) <2>: "}},
        {"blanks around every answer",
         kComplete,
         {"  s  ", "  Rand Linie  ", " 255 "},
         "SchraffurLayer",
         "Rand Linie",
         "255",
         {"\nVorgaben f\xFCr Schraffur gespeichert."}},
        {"a stored colour out of range is not offered",
         "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=300\r\n",
         {"B", "", ""},
         "BemassungsLayer",
         "Bem",
         "3",
         {"(1-255) <3>: "}},
        {"values missing from an existing file",
         "[SchraffurLayer]\r\nLayername=S\r\nLayerfarbe=1\r\n",
         {"T", "", ""},
         "TextLayer",
         "Text",
         "2",
         {"Layername f\xFCr Text eingeben <Text>: ", "(1-255) <2>: "}},
        {"the longest name the host takes",
         nullptr,
         {"S", longest, "1"},
         "SchraffurLayer",
         longest.c_str(),
         "1",
         {}},
    };
    for (const AnswerCase& c : cases) {
        if (c.file) {
            scene::WritePresets(c.file);
        }
        EXPECT_EQ(kHostCommandEnded, scene::RunCommand("-LAYERVORGABE", c.answers))
            << "case: " << c.name << "\n"
            << Transcript();
        EXPECT_EQ(c.layer, Value(c.section, "Layername")) << "case: " << c.name;
        EXPECT_EQ(c.color, Value(c.section, "Layerfarbe")) << "case: " << c.name;
        for (const std::string& text : c.printed) {
            EXPECT_TRUE(Printed(text)) << "case: " << c.name << ": \"" << text << "\" in\n"
                                       << Transcript();
        }
        EXPECT_EQ(1, TranscriptCount(kSaved)) << "case: " << c.name;
        // The module's own command neither switches layers nor opens a window.
        EXPECT_EQ("0", scene::CurrentLayer()) << "case: " << c.name;
        EXPECT_FALSE(scene::HasLayer(c.layer)) << "case: " << c.name;
        EXPECT_TRUE(scene::WindowsShown().empty()) << "case: " << c.name;
        NextCase();
    }
}

TEST_F(LayervorgabeCmdline, AnOtherCategoryKeepsItsValues) {
    scene::WritePresets(kComplete);
    EXPECT_EQ(kHostCommandEnded, scene::RunCommand("-LAYERVORGABE", {"B", "Neu", "9"}));
    EXPECT_EQ("Schraffur", Value("SchraffurLayer", "Layername"));
    EXPECT_EQ("1", Value("SchraffurLayer", "Layerfarbe"));
    EXPECT_EQ("Text", Value("TextLayer", "Layername"));
    EXPECT_EQ("2", Value("TextLayer", "Layerfarbe"));
}

// Each script holds one refused answer followed by acceptable ones. The prompt concerned is
// therefore printed twice and the refusal once, and the command still ends with a save.
struct RefusalCase {
    const char* name;
    std::vector<std::string> answers;
    const char* refusal;
    const char* prompt; // asked twice
    const char* key;    // of BemassungsLayer, with its value at the end
    const char* value;
};

TEST_F(LayervorgabeCmdline, RefusedAnswersSayWhatIsExpectedAndAskAgain) {
    const char kColorRefusal[] = "erwartet wird eine ganze Zahl von 1 bis 255.";
    // With no preset file the defaults are offered, hence <3> here and <Bemassung> in the name
    // prompts. Each case needs that clean start, because the one before it has just saved a name
    // and a colour.
    const char kColorPrompt[] = "Farbe f\xFCr Bemassung eingeben (1-255) <3>: ";
    // The name has two limits with different messages: 256 characters pass the input and are
    // refused as a layer name, whose limit is 255, while 512 exceed the 511 the input itself
    // takes. An answer of blanks is not treated as Enter and doesn't take the default. A colour
    // has to be one whole number, so "4 4" is refused although blanks around a number are
    // accepted.
    const RefusalCase cases[] = {
        {"unknown category",
         {"X", "B", "N", "5"},
         "\nUnbekannte Kategorie \"X\": erwartet wird eine der Kategorien in [], ihr Anfang oder "
         "?.",
         "Kategorie eingeben [",
         "Layername",
         "N"},
        {"category with more than its word",
         {"Bx", "B", "N", "5"},
         "Unbekannte Kategorie \"Bx\"",
         "Kategorie eingeben [",
         "Layername",
         "N"},
        {"colour 0", {"B", "N", "0", "5"}, kColorRefusal, kColorPrompt, "Layerfarbe", "5"},
        {"colour 256", {"B", "N", "256", "5"}, kColorRefusal, kColorPrompt, "Layerfarbe", "5"},
        {"negative colour", {"B", "N", "-1", "5"}, kColorRefusal, kColorPrompt, "Layerfarbe", "5"},
        {"colour with a fraction",
         {"B", "N", "3.5", "5"},
         kColorRefusal,
         kColorPrompt,
         "Layerfarbe",
         "5"},
        {"colour as a word",
         {"B", "N", "Rot", "5"},
         "\nUng\xFCltige Farbe \"Rot\": ",
         kColorPrompt,
         "Layerfarbe",
         "5"},
        {"two numbers", {"B", "N", "4 4", "5"}, kColorRefusal, kColorPrompt, "Layerfarbe", "5"},
        {"huge colour",
         {"B", "N", "99999999999", "5"},
         kColorRefusal,
         kColorPrompt,
         "Layerfarbe",
         "5"},
        {"name of blanks",
         {"B", "   ", "N", "5"},
         "\nDer Layername darf nicht leer sein: erwartet wird ein Name.",
         "Layername f\xFCr Bemassung eingeben <Bemassung>: ",
         "Layername",
         "N"},
        {"name the host refuses for a character",
         {"B", "A<B", "N", "5"},
         "\nDer Layername f\xFCr Bemassung enth\xE4lt das Zeichen \"<\", das in Layernamen nicht "
         "erlaubt ist.",
         "Layername f\xFCr Bemassung eingeben <Bemassung>: ",
         "Layername",
         "N"},
        {"name the host refuses for its length",
         {"B", std::string(256, 'n'), "N", "5"},
         "\nDer Layername f\xFCr Bemassung ist 256 Zeichen lang; Layernamen d\xFCrfen h\xF6"
         "chstens 255 Zeichen lang sein.",
         "Layername f\xFCr Bemassung eingeben <Bemassung>: ",
         "Layername",
         "N"},
        {"name longer than a preset value holds",
         {"B", std::string(512, 'n'), "N", "5"},
         "\nDie Eingabe ist zu lang (h\xF6"
         "chstens 511 Zeichen).",
         "Layername f\xFCr Bemassung eingeben <Bemassung>: ",
         "Layername",
         "N"},
    };
    for (const RefusalCase& c : cases) {
        EXPECT_EQ(kHostCommandEnded, scene::RunCommand("-LAYERVORGABE", c.answers))
            << "case: " << c.name << "\n"
            << Transcript();
        EXPECT_EQ(1, TranscriptCount(c.refusal)) << "case: " << c.name << "\n" << Transcript();
        EXPECT_EQ(2, TranscriptCount(c.prompt)) << "case: " << c.name << "\n" << Transcript();
        // The value stored is the one given after the refusal, so nothing of the refused answer
        // was kept.
        EXPECT_EQ(c.value, Value("BemassungsLayer", c.key)) << "case: " << c.name;
        NextCase();
    }
}

struct CancelCase {
    const char* name;
    std::vector<std::string> answers; // the input ends after them
};

// The file is written only after the last of the three answers, so a name already accepted is
// dropped when the colour prompt is cancelled.
TEST_F(LayervorgabeCmdline, EscAtAnyPromptEndsCancelledWithNothingWritten) {
    // "ESC", "esc" and the character 0x1B all cancel, and so does input that runs out: {"T", "N"}
    // leaves the colour prompt without an answer.
    const CancelCase cases[] = {
        {"ESC at the category", {"ESC"}},
        {"ESC after a list", {"?", "esc"}},
        {"ESC after a refusal", {"X", "\x1b"}},
        {"ESC at the name", {"B", "ESC"}},
        {"ESC at the colour", {"B", "N", "ESC"}},
        {"ESC after a refused colour", {"B", "N", "0", "ESC"}},
        {"input ends at the category", {}},
        {"input ends at the colour", {"T", "N"}},
    };
    // Runs the table twice, over an existing file and over none. The casts give both list elements
    // the same type, which deducing the initializer list requires.
    for (const char* file :
         {static_cast<const char*>(kComplete), static_cast<const char*>(nullptr)}) {
        for (const CancelCase& c : cases) {
            if (file) {
                scene::WritePresets(file);
            }
            const std::string before = scene::ReadPresets();
            const std::string label = std::string(c.name) + (file ? ", file there" : ", no file");
            EXPECT_EQ(kHostCommandCancelled, scene::RunCommand("-LAYERVORGABE", c.answers))
                << "case: " << label;
            EXPECT_EQ(1, TranscriptCount("\n*Abbruch*")) << "case: " << label;
            EXPECT_EQ(0, TranscriptCount(kSaved)) << "case: " << label;
            if (file) {
                EXPECT_EQ(before, scene::ReadPresets()) << "case: " << label;
            } else {
                EXPECT_FALSE(dorq_test::FileOrFolderExists(scene::PresetPath()))
                    << "case: " << label;
            }
            NextCase();
        }
    }
}

using dorq_test::UnwritableFile;

struct FailureCase {
    const char* name;
    UnwritableFile::Way obstacle;
    const char* cause; // the sentence that follows the line, in Windows-1252
};

TEST_F(LayervorgabeCmdline, AFailedWriteSaysSoWithItsCauseAndLeavesTheFileAsItWas) {
    // The split literal keeps the f of "ffnet" out of the escape before it, as f is a hex digit.
    const FailureCase cases[] = {
        {"read-only file", UnwritableFile::kReadOnly, "Die Datei ist schreibgesch\xFCtzt."},
        {"file locked by another holder", UnwritableFile::kLocked,
         "Die Datei ist von einem anderen Programm ge\xF6"
         "ffnet oder gesperrt."},
        {"folder named like the file", UnwritableFile::kFolder,
         "An Stelle der Datei liegt ein Ordner gleichen Namens."},
    };
    for (const FailureCase& c : cases) {
        const std::string path = scene::PresetPath();
        // The folder is to stand in the file's place under the same name, so no file may be
        // written there first.
        if (c.obstacle != UnwritableFile::kFolder) {
            scene::WritePresets(kComplete);
        }
        // Read before the obstacle goes up, so that the comparison at the end has the undisturbed
        // content to go by.
        const std::string before = dorq_test::ReadRawFile(path);
        UnwritableFile unwritable(path, c.obstacle);
        unwritable.Apply();
        // Stops the test if the obstacle has no effect: the command could then save normally, and
        // the checks below would fail for a reason that has nothing to do with it.
        ASSERT_TRUE(unwritable.refusesWrites()) << "case: " << c.name;

        // All three answers are still taken, as the obstacle matters only when the file is
        // written. The outcome is failed, not cancelled, and the line names both the path and the
        // cause.
        EXPECT_EQ(kHostCommandFailed, scene::RunCommand("-LAYERVORGABE", {"B", "Neu", "4"}))
            << "case: " << c.name;
        EXPECT_EQ(1, TranscriptCount("\nDie Vorgaben f\xFCr Bemassung konnten nicht in \"" + path +
                                     "\" gespeichert werden. " + c.cause))
            << "case: " << c.name << "\n"
            << Transcript();
        EXPECT_EQ(0, TranscriptCount(kSaved)) << "case: " << c.name;

        // The obstacle has to go before the file is read for the comparison. In the folder case
        // the result also tells whether the folder stayed empty, that is, whether the command put
        // something inside it.
        EXPECT_TRUE(unwritable.Release()) << "case: " << c.name << ": no longer an empty folder";
        EXPECT_EQ(before, dorq_test::ReadRawFile(path)) << "case: " << c.name;
        NextCase();
    }
}

// HilfslinienLayer is named twice in [Befehle], once in small letters, and BemassungsLayer is a
// fixed category. The prompt therefore gains only one category, while the list repeats all four
// entries as written.
const char kWithCommandTable[] = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n"
                                 "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
                                 "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n"
                                 "[Befehle]\r\nMLEADER=BemassungsLayer\r\n"
                                 "*LEADER=BemassungsLayer\r\nXLINE=HilfslinienLayer\r\n"
                                 "RAY=hilfslinienlayer\r\n"
                                 "[HilfslinienLayer]\r\nLayername=Hilfslinien\r\nLayerfarbe=8\r\n";

TEST_F(LayervorgabeCmdline, QuestionMarkListsEveryCategoryAndCommandThenAsksAgain) {
    scene::WritePresets(kWithCommandTable);
    EXPECT_EQ(kHostCommandEnded, scene::RunCommand("-LAYERVORGABE", {"?", "Hilfs", "", "9"}))
        << Transcript();
    const std::string prompt =
        "Kategorie eingeben [Schraffur/Bemassung/Text/HilfslinienLayer/?] <Schraffur>: ";
    // Compares everything up to the name prompt. find() gives the place where "<Hilfslinien>: "
    // starts and 15 is its length, so the cut falls right after it. The expected text runs from
    // prompt to output without the typed answers. "Hilfs" is accepted as the beginning of the
    // category.
    EXPECT_EQ(prompt +
                  "\nSchraffur: Layer \"Schraffur\", Farbe 1"
                  "\nBemassung: Layer \"Bem\", Farbe 3"
                  "\nText: Layer \"Text\", Farbe 2"
                  "\nHilfslinienLayer: Layer \"Hilfslinien\", Farbe 8"
                  "\n[Befehle]"
                  "\nMLEADER=BemassungsLayer"
                  "\n*LEADER=BemassungsLayer"
                  "\nXLINE=HilfslinienLayer"
                  "\nRAY=hilfslinienlayer"
                  "\n" +
                  prompt + "Layername f\xFCr HilfslinienLayer eingeben <Hilfslinien>: ",
              Transcript().substr(0, Transcript().find("<Hilfslinien>: ") + 15));
    EXPECT_EQ("Hilfslinien", Value("HilfslinienLayer", "Layername"));
    EXPECT_EQ("9", Value("HilfslinienLayer", "Layerfarbe"));
}

// [Befehle] here names the sections Befehle and Optionen as if they were categories, the latter in
// small letters. Neither may be offered or accepted: the prompt comes three times, at first and
// after each refusal, and keeps to the three fixed categories.
TEST_F(LayervorgabeCmdline, TheFilesOwnSectionsAreNoCategories) {
    const std::string file = "[Befehle]\r\nXLINE=Befehle\r\nRAY=optionen\r\n"
                             "[Optionen]\r\nAuftauen=1\r\n";
    scene::WritePresets(file);
    // "Bef" and "Opt" are no beginnings of a category: refused and asked again.
    EXPECT_EQ(kHostCommandCancelled, scene::RunCommand("-LAYERVORGABE", {"Bef", "Opt", "ESC"}))
        << Transcript();
    EXPECT_EQ(3, TranscriptCount("Kategorie eingeben [Schraffur/Bemassung/Text/?] <Schraffur>: "))
        << "no category offered for them:\n"
        << Transcript();
    EXPECT_EQ(1, TranscriptCount("Unbekannte Kategorie \"Bef\"")) << Transcript();
    EXPECT_EQ(1, TranscriptCount("Unbekannte Kategorie \"Opt\"")) << Transcript();
    EXPECT_EQ(file, scene::ReadPresets());
}

// A category's or the options' keys written into [Befehle] are no command
// patterns: their values are no categories, in any case of the key.
TEST_F(LayervorgabeCmdline, KeysOfACategoryInsideBefehleOfferNoCategory) {
    const char* const keys[] = {
        "Layerfarbe", "Layername",    "LAYERFARBE", "Linientyp",     "Linienstaerke",
        "Plotten",    "Beschreibung", "Auftauen",   "Zuruecksetzen", "EigenschaftenErzwingen"};
    for (const char* key : keys) {
        // Each key is written twice, plainly and with blanks around key and value. If these
        // entries counted, "3" and "KeinLayer" would become categories, and the answers "3" and
        // "K" would select them instead of being refused. XLINE is a true entry, so its category
        // in the prompt shows that the section is still read.
        const std::string file = std::string("[Befehle]\r\nXLINE=HilfslinienLayer\r\n") + key +
                                 "=3\r\n  " + key + "  =  KeinLayer  \r\n";
        scene::WritePresets(file);
        EXPECT_EQ(kHostCommandCancelled, scene::RunCommand("-LAYERVORGABE", {"3", "K", "ESC"}))
            << key;
        EXPECT_EQ(3, TranscriptCount("Kategorie eingeben [Schraffur/Bemassung/Text/"
                                     "HilfslinienLayer/?] <Schraffur>: "))
            << key << ":\n"
            << Transcript();
        EXPECT_EQ(1, TranscriptCount("Unbekannte Kategorie \"3\"")) << key;
        EXPECT_EQ(1, TranscriptCount("Unbekannte Kategorie \"K\"")) << key;
        EXPECT_EQ(file, scene::ReadPresets()) << key;
        NextCase();
    }
    // A key that merely begins like one is a command's name.
    scene::WritePresets("[Befehle]\r\nLayerfarbeX=EigeneLayer\r\n");
    EXPECT_EQ(kHostCommandCancelled, scene::RunCommand("-LAYERVORGABE", {"ESC"}));
    EXPECT_EQ(1, TranscriptCount("[Schraffur/Bemassung/Text/EigeneLayer/?]")) << Transcript();
}

// The colour offered is the stored one as the switch reads it, in digits.
TEST_F(LayervorgabeCmdline, TheOfferedColourIsTheStoredOneAsTheSwitchReadsIt) {
    struct Case {
        const char* stored;
        const char* offered;
    };
    // Reading accepts a plus sign, leading blanks and leading zeros and stops at the first
    // character that is no digit: "12abc" gives 12 and "+2" gives 2. A value outside 1 to 255 or
    // without digits, such as 300, 0 or "rot", gives way to the default 3.
    const Case cases[] = {
        {"4", "4"},   {"12abc", "12"}, {" 5", "5"},  {"+2", "2"},         {"007", "7"},
        {"300", "3"}, {"0", "3"},      {"rot", "3"}, {"4294967299", "3"},
    };
    for (const Case& c : cases) {
        scene::WritePresets(std::string("[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=") +
                            c.stored + "\r\n");
        EXPECT_EQ(kHostCommandEnded, scene::RunCommand("-LAYERVORGABE", {"B", "", ""})) << c.stored;
        EXPECT_EQ(1, TranscriptCount(std::string("Farbe f\xFCr Bemassung eingeben (1-255) <") +
                                     c.offered + ">: "))
            << c.stored << ":\n"
            << Transcript();
        // Enter stores the offered digits, so a stored "12abc" or "007" is replaced by 12 or 7.
        EXPECT_EQ(c.offered, Value("BemassungsLayer", "Layerfarbe")) << c.stored;
        NextCase();
    }
}

TEST_F(LayervorgabeCmdline, QuestionMarkWithoutAFileListsNothingSet) {
    EXPECT_EQ(kHostCommandCancelled, scene::RunCommand("-LAYERVORGABE", {"?", "ESC"}));
    // One such line for each of the three fixed categories. With no file there is no [Befehle]
    // heading either, and asking for the list must not create the file.
    EXPECT_EQ(3, TranscriptCount("Layer nicht gesetzt, Farbe nicht gesetzt")) << Transcript();
    EXPECT_EQ(0, TranscriptCount("[Befehle]"));
    EXPECT_FALSE(dorq_test::FileOrFolderExists(scene::PresetPath()));
}

TEST_F(LayervorgabeCmdline, ASaveKeepsEveryOtherSectionKeyAndComment) {
    const std::string others = "; eigene Vorgaben\r\n"
                               "[Optionen]\r\nAuftauen=1\r\nZuruecksetzen=0\r\n"
                               "[Befehle]\r\nDIMARC=BemassungsLayer\r\n";
    scene::WritePresets(others + "[BemassungsLayer]\r\nNotiz=bleibt\r\nLayername=Bem\r\n"
                                 "Layerfarbe=3\r\n[TextLayer]\r\nLayername=Text\r\n");
    // The two values are replaced in their places. The comment, the order, the extra key Notiz and
    // the text section without a colour stay as they are, which the comparison of the whole file
    // shows.
    EXPECT_EQ(kHostCommandEnded, scene::RunCommand("-LAYERVORGABE", {"B", "Neu", "5"}));
    EXPECT_EQ(others + "[BemassungsLayer]\r\nNotiz=bleibt\r\nLayername=Neu\r\n"
                       "Layerfarbe=5\r\n[TextLayer]\r\nLayername=Text\r\n",
              scene::ReadPresets());
}

TEST_F(LayervorgabeCmdline, AnsweredOnTheCommandsOwnNameInAnyCase) {
    // A leading apostrophe calls a command transparently, and the same prompts have to follow.
    // NextCase() clears the file after each round, so the T2 found can only come from the spelling
    // just typed.
    for (const char* typed : {"-layervorgabe", "-Layervorgabe", "'-LAYERVORGABE"}) {
        EXPECT_EQ(kHostCommandEnded, scene::RunCommand(typed, {"t", "T2", "3"})) << typed;
        EXPECT_EQ("T2", Value("TextLayer", "Layername")) << typed;
        NextCase();
    }
}

} // namespace
