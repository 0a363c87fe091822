// CIRCLE, RECTANG, XLINE, RAY, LEADER, MLEADER, DIMARC and DIMJOGGED: the prompts
// in their order, what each answer sequence leaves in the drawing as ENTLIST shows
// it, and how ESC, the end of the input, Enter and bad answers end them.
#include "tests/drawing/command_fixture.h"

#include <string.h>
#include <string>
#include <vector>

namespace {
// Split after the escape because the c that follows is a hex digit and would be read as part of
// the character's number. Other texts below are split for the same reason.
const char kMorePoints[] = "N\xe4"
                           "chsten Punkt angeben oder <Text>: ";

// One successful run of a command. The answers include the empty ones that stand for Enter, so the
// ESC test can stop a run in front of each of them.
struct KindCase {
    const char* name;
    const char* command;
    std::vector<const char*> answers;
    std::vector<const char*> prompts; // every prompt, in the order asked
    // ENTLIST's lines for what was drawn, on the current layer "Anno".
    std::vector<const char*> listed;
    // XLINE and RAY keep the lines finished before an ESC; the others draw
    // nothing until their last answer.
    bool series;
};

const std::vector<KindCase>& kindCases() {
    // The numbers in the listed lines are worked out from the answers. A circle shows its centre
    // and the point one radius to the right: centre (-1,0) and radius 25 give (24,0). DIMARC shows
    // the length of the arc: with radius 10 a quarter is 10 * pi / 2 = 15.71 and three quarters
    // are 47.12. DIMJOGGED shows the distance from (0,0) to (0,7), which is 7, and takes no
    // account of the substitute centre.
    static const std::vector<KindCase> cases = {
        {"circle",
         "CIRCLE",
         {"2,3", "5"},
         {"Mittelpunkt angeben: ", "Radius angeben: "},
         {"1: CIRCLE  Layer: Anno  Punkte: (2,3) (7,3)"},
         false},
        {"circle, radius with blanks and exponent",
         "CIRCLE",
         {"-1,0", " 2.5e1 "},
         {"Mittelpunkt angeben: ", "Radius angeben: "},
         {"1: CIRCLE  Layer: Anno  Punkte: (-1,0) (24,0)"},
         false},
        {"rectangle",
         "RECTANG",
         {"0,0", "20,10"},
         {"Ersten Eckpunkt angeben: ", "Anderen Eckpunkt angeben: "},
         {"1: RECTANG  Layer: Anno  Punkte: (0,0) (20,10)"},
         false},
        {"construction lines, all through the first point",
         "XLINE",
         {"1,1", "10,1", "1,10", ""},
         {"Punkt angeben: ", "Durch Punkt angeben: ", "Durch Punkt angeben: ",
          "Durch Punkt angeben: "},
         {"1: XLINE  Layer: Anno  Punkte: (1,1) (10,1)",
          "2: XLINE  Layer: Anno  Punkte: (1,1) (1,10)"},
         true},
        {"ray",
         "RAY",
         {"1,1", "5,5", ""},
         {"Startpunkt angeben: ", "Durch Punkt angeben: ", "Durch Punkt angeben: "},
         {"1: RAY  Layer: Anno  Punkte: (1,1) (5,5)"},
         true},
        {"leader with three points",
         "LEADER",
         {"0,0", "5,5", "10,5", "", "Siehe Detail"},
         {"Startpunkt der F\xfchrungslinie angeben: ",
          "N\xe4"
          "chsten Punkt angeben: ",
          kMorePoints, kMorePoints, "Text eingeben: "},
         {"1: LEADER  Layer: Anno  Punkte: (0,0) (5,5) (10,5)  Text: \"Siehe Detail\""},
         false},
        {"leader with two points",
         "LEADER",
         {"0,0", "5,5", "", "Kurz"},
         {"Startpunkt der F\xfchrungslinie angeben: ", kMorePoints, "Text eingeben: "},
         {"1: LEADER  Layer: Anno  Punkte: (0,0) (5,5)  Text: \"Kurz\""},
         false},
        // The eighth point is all an entity shows, so the text is asked at once.
        {"leader with the most points",
         "LEADER",
         {"0,0", "1,0", "2,0", "3,0", "4,0", "5,0", "6,0", "7,0", "Ende"},
         {"Startpunkt der F\xfchrungslinie angeben: ", kMorePoints, "Text eingeben: "},
         {"1: LEADER  Layer: Anno  Punkte: (0,0) (1,0) (2,0) (3,0) (4,0) (5,0) (6,0) (7,0)  "
          "Text: \"Ende\""},
         false},
        {"multileader",
         "MLEADER",
         {"0,0", "10,10", "Hinweis"},
         {"Position der Pfeilspitze angeben: ", "Position der F\xfchrungslinienanlage angeben: ",
          "Text eingeben: "},
         {"1: MLEADER  Layer: Anno  Punkte: (0,0) (10,10)  Text: \"Hinweis\""},
         false},
        {"arc length, a quarter circle",
         "DIMARC",
         {"0,0", "10,0", "0,10", "8,8"},
         {"Mittelpunkt des Bogens angeben: ", "Startpunkt des Bogens angeben: ",
          "Endpunkt des Bogens angeben: ",
          "Position der Bogenl\xe4ngenbema\xdf"
          "ung angeben: "},
         {"1: DIMARC  Layer: Anno  Punkte: (0,0) (10,0) (0,10) (8,8)  Text: \"15.71\""},
         false},
        // Counter-clockwise from start to end: the other way round is three quarters.
        {"arc length, counter-clockwise from the start",
         "DIMARC",
         {"0,0", "0,10", "10,0", "-9,-9"},
         {"Mittelpunkt des Bogens angeben: "},
         {"1: DIMARC  Layer: Anno  Punkte: (0,0) (0,10) (10,0) (-9,-9)  Text: \"47.12\""},
         false},
        {"jogged radius",
         "DIMJOGGED",
         {"0,0", "0,7", "20,20", "5,12"},
         {"Mittelpunkt des Bogens oder Kreises angeben: ",
          "Punkt auf dem Bogen oder Kreis angeben: ", "Position des Ersatzmittelpunkts angeben: ",
          "Position des Knicks angeben: "},
         {"1: DIMJOGGED  Layer: Anno  Punkte: (0,0) (0,7) (20,20) (5,12)  Text: \"7\""},
         false},
    };
    return cases;
}

// Adds to the command fixture what each case here needs: a drawing in a known state, a run with a
// chosen number of answers, and a check on the order of the prompts.
class MoreEntityCommands : public CommandTest {
protected:
    // Brings the host back to a known state, since one test runs many cases in a row. The
    // transcript and the input are emptied so that no case sees the text or the unread answers of
    // the one before. The layer has to exist before it can be locked and made current. The return
    // type must be void because ASSERT_TRUE returns without a value.
    void freshDrawingWithCurrentLayer() {
        hostNewDrawing();
        hostClearTranscript();
        hostClearInput();
        ASSERT_TRUE(hostCreateLayer("Anno", 3));
        // A locked layer keeps what is on it safe but still takes new entities.
        ASSERT_TRUE(hostSetLayerLocked("Anno", true));
        ASSERT_TRUE(hostSetCurrentLayer("Anno"));
    }

    // Queues the first answers, at most count of them and never more than there are, and then runs
    // the command, which reads them as it asks. Answers it did not read are dropped afterwards, so
    // they cannot reach the next command.
    HostCommandOutcome runAnswers(const char* command, const std::vector<const char*>& answers,
                                  size_t count) {
        for (size_t i = 0; i < count && i < answers.size(); ++i) {
            hostPushInput(answers[i]);
        }
        HostCommandOutcome outcome = hostRunCommand(command);
        hostClearInput();
        return outcome;
    }

    // Each prompt found after the one before it.
    bool askedInOrder(const std::vector<const char*>& prompts) {
        std::string transcript = hostTranscript();
        // The place from which the next prompt is looked for. It moves behind each prompt found,
        // so a prompt listed three times, as for XLINE, must have been printed three times. Text
        // in between is passed over, so a list that names only some of the prompts matches as
        // well.
        size_t from = 0;
        for (const char* prompt : prompts) {
            size_t at = transcript.find(prompt, from);
            if (at == std::string::npos) {
                return false;
            }
            from = at + strlen(prompt);
        }
        return true;
    }
};

TEST_F(MoreEntityCommands, EachAsksInGermanAndDrawsOnTheCurrentLayer) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.name);
        freshDrawingWithCurrentLayer();
        EXPECT_EQ(kHostCommandEnded, runAnswers(c.command, c.answers, c.answers.size()));
        EXPECT_TRUE(askedInOrder(c.prompts)) << hostTranscript();
        // ENTLIST is searched only for the lines expected, so the count is what shows that nothing
        // more was drawn.
        EXPECT_EQ(static_cast<int>(c.listed.size()), hostEntityCount());
        hostClearTranscript();
        ASSERT_EQ(kHostCommandEnded, run("ENTLIST", {}));
        for (const char* line : c.listed) {
            // With a line break on both sides the whole line must match. A further point or text
            // at its end would make the check fail.
            EXPECT_TRUE(printed(std::string("\n") + line + "\n")) << hostTranscript();
        }
    }
}

TEST_F(MoreEntityCommands, EscapeOrTheEndOfInputAtEachPromptCancels) {
    for (const KindCase& c : kindCases()) {
        // The number of good answers given before the run is broken off. It goes from 0, a cancel
        // at the first prompt, to one less than a full run.
        for (size_t at = 0; at < c.answers.size(); ++at) {
            // A null stands for the end of the input.
            for (const char* escape : {"ESC", "esc", "\x1b", static_cast<const char*>(nullptr)}) {
                SCOPED_TRACE(testing::Message()
                             << c.name << ", " << (escape ? "ESC" : "end") << " at answer " << at);
                freshDrawingWithCurrentLayer();
                for (size_t i = 0; i < at; ++i) {
                    hostPushInput(c.answers[i]);
                }
                // For the end of the input nothing is queued: the command finds no answer left at
                // this prompt.
                if (escape) {
                    hostPushInput(escape);
                }
                EXPECT_EQ(kHostCommandCancelled, hostRunCommand(c.command));
                hostClearInput();
                EXPECT_TRUE(printed("*Abbruch*")) << hostTranscript();
                // The first answer of XLINE and RAY is the common point and each later one
                // finishes a line, so the lines kept are one fewer than the answers given.
                // Cancelled at answer 3, XLINE has the base point and two lines and keeps 2. At 0
                // or 1 there is no line yet.
                int kept = c.series && at > 1 ? static_cast<int>(at) - 1 : 0;
                EXPECT_EQ(kept, hostEntityCount());
            }
        }
    }
}

TEST_F(MoreEntityCommands, EnterInsteadOfAnAnswerEndsWithNothingDrawn) {
    // The last answer is the Enter under test and those before it are good ones. In the LEADER
    // case with two empty answers the first ends the points, and the second meets the prompt for
    // the text.
    struct EnterCase {
        const char* command;
        std::vector<const char*> answers;
    };
    // XLINE and RAY stand here only with Enter at the first point. Later on Enter is their normal
    // end and keeps the lines drawn so far.
    const EnterCase cases[] = {
        {"CIRCLE", {""}},
        {"CIRCLE", {"0,0", ""}},
        {"RECTANG", {""}},
        {"RECTANG", {"0,0", ""}},
        {"XLINE", {""}},
        {"RAY", {""}},
        {"LEADER", {""}},
        {"LEADER", {"0,0", ""}},
        {"LEADER", {"0,0", "1,1", "", ""}},
        {"MLEADER", {"0,0", ""}},
        {"MLEADER", {"0,0", "1,1", ""}},
        {"DIMARC", {"0,0", "1,0", ""}},
        {"DIMJOGGED", {"0,0", ""}},
        {"DIMJOGGED", {"0,0", "0,7", "9,9", ""}},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.command << " after " << c.answers.size() - 1 << " answers");
        freshDrawingWithCurrentLayer();
        // Enter counts as an ordinary end and not as a cancel, which is why the check below also
        // wants no "*Abbruch*".
        EXPECT_EQ(kHostCommandEnded, runAnswers(c.command, c.answers, c.answers.size()));
        EXPECT_EQ(0, hostEntityCount());
        EXPECT_FALSE(printed("*Abbruch*"));
    }
}

TEST_F(MoreEntityCommands, ABadAnswerIsSaidAndAskedAgain) {
    const char* kSamePoint = "\nDer Punkt muss vom ersten Punkt verschieden sein.";
    // The last answer is the bad one and the message is what the command must say to it. The
    // number kept is above 0 only for XLINE and RAY, which draw as they go.
    struct BadCase {
        const char* command;
        std::vector<const char*> answers;
        const char* message;
        int kept; // entities finished before the bad answer
    };
    // A radius must be a finite number above 0 that fills the whole answer, so "5x", "nan" and
    // "1e999", which is too large for a double, are refused just like "-2". Points are compared by
    // value and not by their text: " 0 , 0 " is the same point as "0,0". XLINE compares with its
    // first point, so "0,0" is refused even after a line through (1,0).
    const BadCase cases[] = {
        {"CIRCLE", {"abc"}, "Punktangabe: \"abc\" (erwartet: x,y)", 0},
        {"CIRCLE",
         {"0,0", "abc"},
         "\nUng\xfcltige Zahlenangabe: \"abc\" (erwartet: eine Zahl gr\xf6\xdf"
         "er als 0)",
         0},
        {"CIRCLE",
         {"0,0", "0"},
         "Zahlenangabe: \"0\" (erwartet: eine Zahl gr\xf6\xdf"
         "er als 0)",
         0},
        {"CIRCLE",
         {"0,0", "-2"},
         "Zahlenangabe: \"-2\" (erwartet: eine Zahl gr\xf6\xdf"
         "er als 0)",
         0},
        {"CIRCLE",
         {"0,0", "3,4"},
         "Zahlenangabe: \"3,4\" (erwartet: eine Zahl gr\xf6\xdf"
         "er als 0)",
         0},
        {"CIRCLE",
         {"0,0", "nan"},
         "Zahlenangabe: \"nan\" (erwartet: eine Zahl gr\xf6\xdf"
         "er als 0)",
         0},
        {"CIRCLE",
         {"0,0", "inf"},
         "Zahlenangabe: \"inf\" (erwartet: eine Zahl gr\xf6\xdf"
         "er als 0)",
         0},
        {"CIRCLE",
         {"0,0", "5x"},
         "Zahlenangabe: \"5x\" (erwartet: eine Zahl gr\xf6\xdf"
         "er als 0)",
         0},
        {"CIRCLE",
         {"0,0", "1e999"},
         "Zahlenangabe: \"1e999\" (erwartet: eine Zahl gr\xf6\xdf"
         "er als 0)",
         0},
        {"RECTANG", {"0,0", "1;1"}, "Punktangabe: \"1;1\" (erwartet: x,y)", 0},
        {"XLINE", {"x"}, "Punktangabe: \"x\" (erwartet: x,y)", 0},
        {"XLINE", {"3,4", "3,4"}, kSamePoint, 0},
        {"XLINE", {"0,0", "1,0", "0,0"}, kSamePoint, 1},
        {"XLINE", {"0,0", "1,0", "zz"}, "Punktangabe: \"zz\" (erwartet: x,y)", 1},
        {"RAY", {"0,0", " 0 , 0 "}, kSamePoint, 0},
        {"RAY", {"0,0", "1,1", "2,2", "1"}, "Punktangabe: \"1\" (erwartet: x,y)", 2},
        {"LEADER", {"0,0", "x"}, "Punktangabe: \"x\" (erwartet: x,y)", 0},
        {"LEADER", {"0,0", "1,1", "x"}, "Punktangabe: \"x\" (erwartet: x,y)", 0},
        {"MLEADER", {"0,0", "q"}, "Punktangabe: \"q\" (erwartet: x,y)", 0},
        {"DIMARC", {"0,0", "10,0", "0,10", "8;8"}, "Punktangabe: \"8;8\" (erwartet: x,y)", 0},
        {"DIMJOGGED", {"0,0", "0,7", "x"}, "Punktangabe: \"x\" (erwartet: x,y)", 0},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " with \"" << c.answers.back() << "\"");
        freshDrawingWithCurrentLayer();
        // A copy, because the case is const and an ESC has to follow the bad answer.
        std::vector<const char*> answers = c.answers;
        answers.push_back("ESC");
        // Being cancelled is part of the proof. The ESC can only take effect if the command is
        // still asking, whereas a command that gave up at the bad answer would have ended before
        // reading it.
        EXPECT_EQ(kHostCommandCancelled, runAnswers(c.command, answers, answers.size()));
        EXPECT_TRUE(askedAgainAfter(c.message)) << hostTranscript();
        // Neither the bad answer nor the ESC after it takes back lines already drawn: RAY with two
        // good points before the bad one keeps 2.
        EXPECT_EQ(c.kept, hostEntityCount());
    }
}

// After the line that says why, the next answer is taken for the same prompt.
TEST_F(MoreEntityCommands, TheAnswerAfterARefusedOneCompletesTheCommand) {
    freshDrawingWithCurrentLayer();
    // The "-5" is refused as a radius and the "5" answers the same prompt, while the centre given
    // before stays valid.
    std::vector<const char*> answers = {"0,0", "-5", "5"};
    EXPECT_EQ(kHostCommandEnded, runAnswers("CIRCLE", answers, answers.size()));
    ASSERT_EQ(1, hostEntityCount());
    HostEntityInfo circle;
    ASSERT_TRUE(hostGetEntityInfo(0, &circle));
    // The second point lies one radius to the right of the centre, so the difference in x is the
    // radius: 5 - 0 = 5.
    EXPECT_DOUBLE_EQ(5, circle.x[1] - circle.x[0]);
    // The second "3,4" is refused because it equals the first point. "5,4" then gives the line and
    // the empty answer ends the command.
    answers = {"3,4", "3,4", "5,4", ""};
    EXPECT_EQ(kHostCommandEnded, runAnswers("XLINE", answers, answers.size()));
    // The drawing is still the one with the circle, so the circle and one line make 2. The refused
    // point has left no line.
    EXPECT_EQ(2, hostEntityCount());
}
} // namespace
