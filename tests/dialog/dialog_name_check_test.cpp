// Speichern refuses a layer name the host would refuse, before anything is
// written: a warning names the field and the reason, and the dialog stays open.
#include "tests/dialog/dialog_host.h"

#include <windows.h>

#include "tests/support/test_files.h"

using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

namespace {

using dorq_test::kComplete;

// Ties the control id of a name box to the label its warnings use and to the section its name is
// stored under.
struct NameField {
    int id;
    const char* label;
    const char* section;
};

const NameField kNameFields[] = {
    {203, "Schraffur", "SchraffurLayer"},
    {204, "Bemassung", "BemassungsLayer"},
    {205, "Text", "TextLayer"},
};

// Expected warning for one refused character; the label picks the field, so "Text" and '<' give a
// sentence about the name for Text holding "<".
std::string CharacterWarning(const char* label, char character) {
    return std::string("Der Layername f\xFC") + "r " + label + " enth\xE4" + "lt das Zeichen \"" +
           character + "\", das in Layernamen nicht erlaubt ist.";
}

// The length is that of the whole typed name, so 300 letters plus one more character must be
// reported as 301.
std::string LengthWarning(const char* label, size_t length) {
    return std::string("Der Layername f\xFC") + "r " + label + " ist " + std::to_string(length) +
           " Zeichen lang; Layernamen d\xFC" + "rfen h\xF6" + "chstens 255 Zeichen lang sein.";
}

TEST_F(PresetDialogTest, ANameTheHostRefusesIsNotStored) {
    // One case per character in this string, with the character between two harmless letters: '<'
    // becomes the name "A<B".
    const char refused[] = "<>/\\\":;?*|,=`";
    for (const NameField& field : kNameFields) {
        std::vector<std::pair<std::string, std::string>> cases;
        for (const char* c = refused; *c; ++c) {
            cases.push_back({std::string("A") + *c + "B", CharacterWarning(field.label, *c)});
        }
        // Two refused characters in one name: the warning must name the first, '<', not the '>'
        // after it.
        cases.push_back({"A<B>C", CharacterWarning(field.label, '<')});
        cases.push_back({"Bem; Kommentar", CharacterWarning(field.label, ';')});
        // 256 is the shortest length refused; the accepting test below stores 255.
        cases.push_back({std::string(256, 'n'), LengthWarning(field.label, 256)});
        // This name breaks both rules, being 301 long and ending in '<'. The length warning is the
        // one expected, so the length has to be checked before the characters.
        cases.push_back({std::string(300, 'n') + "<", LengthWarning(field.label, 301)});
        for (const auto& c : cases) {
            // Shortens the failure label: names over 20 characters are cut and their length added,
            // so the long case reads "nnn... (256)".
            const std::string shown =
                field.label + std::string(": ") + c.first.substr(0, 20) +
                (c.first.size() > 20 ? "... (" + std::to_string(c.first.size()) + ")" : "");
            // Resets host and file for each case; the window count and the transcript checked
            // below would otherwise carry over from the case before.
            SetUp();
            ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete)) << shown;
            // For field 203 and the '=' case this gives "203=A=B", so the driver has to split the
            // line at the first equals sign.
            const std::string typed = std::to_string(field.id) + "=" + c.first;
            // The colour choice 210#4 gives a save something to write and print beyond the name,
            // so a save that slipped through would show in the transcript and in the file.
            EXPECT_EQ(RunLayervorgabe({typed.c_str(), "210#4", "Speichern", "OK", "Abbrechen"}),
                      kHostCommandEnded)
                << shown;
            // Records are numbered in the order the windows opened: 0 is the dialog, 1 the
            // warning. A missing warning would make Record(1) meaningless, hence the ASSERT.
            ASSERT_EQ(hostUiWindowCount(), 2) << shown;
            HostUiRecord warning = Record(1);
            EXPECT_EQ(warning.kind, kHostUiMessageBox) << shown;
            EXPECT_STREQ(warning.caption, "Achtung !!!") << shown;
            EXPECT_EQ(std::string(warning.text), c.second) << shown;
            EXPECT_STREQ(Record(0).closedBy, "Abbrechen") << shown << ": the dialog closed";
            // A save that fails on the file still prints this line (dialog_save_failure_test.cpp),
            // so its absence shows that the name was refused before the save proper began.
            EXPECT_EQ(CountOf(hostTranscript(), "zeilennummer"), 0) << shown;
            EXPECT_EQ(ReadRawFile(PresetPath()), kComplete) << shown << ": the file was changed";
        }
    }
}

TEST_F(PresetDialogTest, TheFirstRefusedFieldIsTheOneNamed) {
    ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete));
    // The text box is filled first and the dimension box second, both with a refused name. The
    // warning must still name Bemassung: the order of the check counts, not the order of typing.
    EXPECT_EQ(RunLayervorgabe({"205=T*", "204=B?", "Speichern", "OK", "ESC"}), kHostCommandEnded);
    ASSERT_EQ(hostUiWindowCount(), 2);
    EXPECT_EQ(std::string(Record(1).text), CharacterWarning("Bemassung", '?'));
    EXPECT_EQ(ReadRawFile(PresetPath()), kComplete);
}

TEST_F(PresetDialogTest, NamesTheHostAcceptsAreStored) {
    // Covers umlauts, punctuation outside the refused set, the longest permitted length of 255 and
    // a blank inside a name.
    const std::string accepted[] = {
        "Schraffur",
        "Fl\xE4"
        "che \xDC"
        "ber",
        "A-B_C.D+E(F)[G]{H}#%&'!$~@^",
        std::string(255, 'n'),
        "mit Leerzeichen",
    };
    for (const NameField& field : kNameFields) {
        for (const std::string& name : accepted) {
            const std::string shown = field.label + std::string(": ") + name.substr(0, 20);
            // The file starts with kComplete again, so a name stored by the previous case cannot
            // satisfy this one.
            SetUp();
            ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete)) << shown;
            const std::string typed = std::to_string(field.id) + "=" + name;
            EXPECT_EQ(RunLayervorgabe({typed.c_str(), "Speichern"}), kHostCommandEnded) << shown;
            // One window means the dialog alone, with no warning box.
            ASSERT_EQ(hostUiWindowCount(), 1) << shown;
            EXPECT_STREQ(Record(0).closedBy, "Speichern") << shown;
            EXPECT_EQ(StoredValue(field.section, "Layername"), name) << shown;
        }
    }
}

// Blank names are refused (dialog_typed_fields_test.cpp); blanks around a name are not.
TEST_F(PresetDialogTest, BlanksAroundANameAreStoredAsBefore) {
    ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete));
    EXPECT_EQ(RunLayervorgabe({"204=  Bem neu  ", "205=  T  ", "Speichern"}), kHostCommandEnded);
    ASSERT_EQ(hostUiWindowCount(), 1);
    EXPECT_STREQ(Record(0).closedBy, "Speichern");
    // The profile format keeps no blanks around a value.
    EXPECT_EQ(StoredValue("SchraffurLayer", "Layername"), "Schraffur");
    // The blanks at both ends go, the one inside stays: "  Bem neu  " is read back as "Bem neu".
    EXPECT_EQ(StoredValue("BemassungsLayer", "Layername"), "Bem neu");
    EXPECT_EQ(StoredValue("TextLayer", "Layername"), "T");
    // No colour was chosen in the dimension box, so the save prints -1, the value for no
    // selection.
    EXPECT_EQ(CountOf(hostTranscript(), "zeilennummer ist -1 \n"), 1);
}

} // namespace

namespace {

// Types Unicode text into a name box, as a user's input method or a paste does.
void TypeWide(int id, const wchar_t* text) {
    // The W call puts the UTF-16 text into the box directly. The queued answer lines are char
    // strings and could not carry these letters. The dialog has to be open at this moment, so this
    // is called from a scripted answer's action.
    SetDlgItemTextW(OpenPresetDialog(), id, text);
}

} // namespace

TEST_F(PresetDialogTest, ANameTheCodePageCannotHoldIsNotStored) {
    struct WideCase {
        const char* what;
        int id;
        const wchar_t* typed;
        const char* label;
    };
    // U+0141 and U+0101 are no characters of the code page; the second would be
    // stored as a plain "a" by a lenient conversion.
    const WideCase cases[] = {
        {"a letter the code page lacks", 203, L"\x0141inie", "Schraffur"},
        {"a letter a lenient conversion would change", 205, L"Gr\x0101n", "Text"},
    };
    for (const WideCase& c : cases) {
        StartClean();
        ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete)) << c.what;
        ScriptedInput answers;
        // The action runs before its answer is given, so the wide text is in the box when
        // Speichern is pressed. The lambda refers to c and is used up within the command run
        // below.
        answers.then("Speichern", [&] { TypeWide(c.id, c.typed); }).then("OK").then("Abbrechen");
        EXPECT_EQ(hostRunCommand("LAYERVORGABE"), kHostCommandEnded) << c.what;
        ASSERT_EQ(hostUiWindowCount(), 2) << c.what;
        const std::string text = Record(1).text;
        // \x84 and \x93 are the opening and closing quotation marks around the name in code page
        // 1252. Start and end of the sentence are compared but not the name between them, which a
        // char string cannot hold unchanged.
        EXPECT_EQ(0u, text.find("Der Layername \x84")) << c.what << ": " << text;
        EXPECT_NE(std::string::npos,
                  text.find(std::string("\x93 f\xFCr ") + c.label +
                            " enth\xE4lt Zeichen, die in der Codepage dieses Systems nicht "
                            "gespeichert werden k\xF6nnen."))
            << c.what << ": " << text;
        EXPECT_STREQ(Record(0).closedBy, "Abbrechen") << c.what;
        // Compares the raw bytes, so even a rewrite with equal values but other line ends or order
        // would be noticed.
        EXPECT_EQ(kComplete, ReadRawFile(PresetPath())) << c.what;
    }
}
