// Windows shown to a person at the terminal: the dialog as a form of its rows and
// columns, a box as one line with its buttons, the grammar on "?", and list entries
// chosen by name.
#include "tests/uidriver/driver_fixture.h"
#include "tests/uidriver/preset_like_dialog.h"

#include <vector>

namespace {

class TerminalTest : public DriverTest {
protected:
    void SetUp() override {
        DriverTest::SetUp();
        hostUiSetMode(kHostUiTerminal);
    }
};

void ExpectPrinted(const std::vector<const char*>& parts) {
    std::string transcript = hostTranscript();
    for (const char* part : parts) {
        EXPECT_NE(transcript.find(part), std::string::npos) << "\"" << part << "\" not in:\n"
                                                            << transcript;
    }
}

TEST_F(TerminalTest, DialogIsAFormOfRowsColumnsAndButtons) {
    Lines({"209#2", "?", "ESC"});
    PresetLikeDialog dialog;
    dialog.DoModal();
    // The template: label "Schraffur" with field 203 inside the group box "Name"
    // and colour box 209 outside it, field 204 one row below.
    ExpectPrinted({"\n[Probevorgabe]\n             Name\n  Schraffur  203 \"vorher\"  209 \"\"\n"
                   "             204 \"\"\n  Kn\xf6pfe: [Speichern] [Abbrechen] [Hilfe]\n"
                   "  (? zeigt, wie man antwortet)\nAntwort: ",
                   // after "?": the grammar with the list, then the form as it is now
                   "\n  <id>#<Eintrag>       w\xe4hlt den Eintrag dieses Namens: 209#Rot",
                   "\n  Eintr\xe4ge von 209: 0 VonLayer, 1 VonBlock, 2 Rot, 3 Gelb, 4 Gr\xfcn, 5 "
                   "Cyan, 6 Blau, 7 Magenta, 8 Wei\xdf",
                   "\n  Schraffur  203 \"vorher\"  209 Rot (#2)\n"});
    EXPECT_EQ(hostUiWindowCount(), 1) << "? re-prints the window without a new record";
}

TEST_F(TerminalTest, ColourIndexTextIsShownWithItsName) {
    Lines({"209=3", "ESC"});
    PresetLikeDialog dialog;
    dialog.onInit = [](PresetLikeDialog& d) { d.SetDlgItemText(IDC_COLOR, "5"); };
    dialog.DoModal();
    ExpectPrinted({"  Schraffur  203 \"vorher\"  209 \"5\" = Blau\n"});
}

TEST_F(TerminalTest, MessageBoxIsOneLineWithItsButtons) {
    Lines({"?", ""});
    MessageBoxA(nullptr, "Layervoreinstellung nicht gefunden", "Achtung !!!", MB_ICONWARNING);
    const std::string box = "\n[Achtung !!!] Layervoreinstellung nicht gefunden  [OK]\nAntwort: ";
    std::string transcript = hostTranscript();
    size_t first = transcript.find(box);
    size_t grammar = transcript.find("\nAntworten auf ein Meldungsfenster:");
    ASSERT_NE(first, std::string::npos) << transcript;
    ASSERT_NE(grammar, std::string::npos) << transcript;
    EXPECT_NE(transcript.find(box, grammar), std::string::npos)
        << "the box again after the grammar";
    EXPECT_EQ(Record(0).result, IDOK);
}

struct EntryCase {
    const char* what;
    const char* line;
    int position;     // what the save sees; -1 none chosen
    int colorIndex;   // what the colour box gives
    const char* hint; // printed for a line that chooses nothing, else null
};

TEST_F(TerminalTest, ListEntryChosenByName) {
    const EntryCase cases[] = {
        {"name as listed", "209#Gelb", 3, 2, nullptr},
        {"name in other case", "209#gELB", 3, 2, nullptr},
        {"name with umlaut", "209#Gr\xfcn", 4, 3, nullptr},
        {"position still works", "209#6", 6, 5, nullptr},
        {"unknown name", "209#Lila", -1, 256, "\nEinen Eintrag \"Lila\" gibt es in 209 nicht."},
        {"nothing after #", "209#", -1, 256, "\nPosition  gibt es in 209 nicht (0 bis 9)."},
        {"name on a field that has no list", "203#Rot", -1, 256,
         "\nKein Kombinationsfeld mit der id 203."},
    };
    for (const EntryCase& c : cases) {
        hostUiClearRecords();
        hostClearTranscript();
        hostClearInput();
        Lines({c.line, "Speichern"});
        PresetLikeDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.what;
        EXPECT_EQ(dialog.savedPosition, c.position) << c.what;
        EXPECT_EQ(dialog.savedColorIndex, c.colorIndex) << c.what;
        if (c.hint) {
            EXPECT_NE(std::string(hostTranscript()).find(c.hint), std::string::npos)
                << c.what << ": " << hostTranscript();
        }
    }
}

TEST_F(TerminalTest, AnswersAreNeverTakenForCommands) {
    EXPECT_FALSE(hostUiAnswering());
    bool answering = false;
    Lines({"Speichern"});
    PresetLikeDialog dialog;
    dialog.onSave = [&answering](PresetLikeDialog&) { answering = hostUiAnswering(); };
    dialog.DoModal();
    EXPECT_TRUE(answering) << "a line reader must see that the driver reads an answer";
    EXPECT_FALSE(hostUiAnswering());
}

} // namespace
