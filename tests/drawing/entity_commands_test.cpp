// The host's drawing commands: prompts, the entity each makes, and how they end.
#include "tests/drawing/command_fixture.h"

#include <vector>

namespace {
// One row serves several tests: they give all the answers, stop at each one with an escape, or
// leave out the last. The answers must therefore draw exactly one entity and hold nothing beyond
// what the command asks for.
struct EntityCase {
    const char* command;
    std::vector<const char*> answers;
    // Points kept by the entity, which can be fewer than the answers: the last answer of TEXT,
    // MTEXT and QLEADER is the text, and LINE's is the closing Enter.
    int pointCount;
    const char* text; // what the entity shows; measured for dimensions
    const char* firstPrompt;
};

// Answers that draw one entity with each command.
const std::vector<EntityCase>& entityCases() {
    // The order matters, because a test reads the TEXT entity by its index 14. The measured texts
    // follow from the points: DIMALIGNED from 0,0 to 3,4 shows 5, and DIMDIAMETER with centre 1,1
    // and a point at 4,5 has radius 5 and shows 10. DIMLINEAR from 0,0 to 30,4 shows 30, the
    // distance along x alone.
    static const std::vector<EntityCase> cases = {
        {"BHATCH", {"5,5"}, 1, "", "Internen Punkt w\xe4hlen: "},
        {"HATCH", {"5,5"}, 1, "", "Internen Punkt w\xe4hlen: "},
        {"DIMLINEAR",
         {"0,0", "30,4", "15,10"},
         3,
         "30",
         "Ursprung der ersten Hilfslinie angeben: "},
        {"DIMALIGNED", {"0,0", "3,4", "1,5"}, 3, "5", "Ursprung der ersten Hilfslinie angeben: "},
        {"DIMORDINATE", {"10,20", "10,40"}, 2, "", "Position des Elements angeben: "},
        {"DIMRADIUS",
         {"0,0", "0,7", "2,9"},
         3,
         "7",
         "Mittelpunkt des Bogens oder Kreises angeben: "},
        {"DIMDIAMETER",
         {"1,1", "4,5", "9,9"},
         3,
         "10",
         "Mittelpunkt des Bogens oder Kreises angeben: "},
        {"DIMANGULAR",
         {"0,0", "10,0", "0,10", "5,5"},
         4,
         "90",
         "Scheitelpunkt des Winkels angeben: "},
        {"QDIM", {"0,0", "2,12", "5,5"}, 3, "12", "Ersten Punkt angeben: "},
        {"DIMBASLINE", {"0,0", "8,0", "4,3"}, 3, "8", "Ursprung der ersten Hilfslinie angeben: "},
        {"DIMCONTINUE",
         {"8,0", "20,0", "14,3"},
         3,
         "12",
         "Ursprung der ersten Hilfslinie angeben: "},
        {"QLEADER",
         {"0,0", "5,5", "Siehe Detail A"},
         2,
         "Siehe Detail A",
         "Ersten F\xfchrungspunkt angeben: "},
        {"DIMCENTER", {"3,3"}, 1, "", "Mittelpunkt des Bogens oder Kreises angeben: "},
        {"MTEXT",
         {"0,10", "40,0", "Absatz mit Text"},
         2,
         "Absatz mit Text",
         "Erste Ecke angeben: "},
        {"TEXT",
         {" 1.5 , -2.25 ", "Gr\xfc\xdf"
                           "e"},
         1,
         "Gr\xfc\xdf"
         "e",
         "Startpunkt des Textes angeben: "},
        {"LINE", {"0,0", "10,0", ""}, 2, "", "Ersten Punkt angeben: "},
    };
    return cases;
}

// Queues the first count answers. Passing fewer than there are leaves the command waiting at a
// chosen prompt, and a count beyond the end is cut to the list.
void pushAll(const std::vector<const char*>& answers, size_t count) {
    for (size_t i = 0; i < count && i < answers.size(); ++i) {
        hostPushInput(answers[i]);
    }
}
} // namespace

TEST_F(CommandTest, EachCommandAsksInGermanAndDrawsOnTheCurrentLayer) {
    ASSERT_TRUE(hostCreateLayer("Anno", 3));
    // A locked layer keeps what is on it safe but still takes new entities.
    ASSERT_TRUE(hostSetLayerLocked("Anno", true));
    // The layer is chosen in lower case, yet the entities below must report "Anno", the spelling
    // it was created with.
    ASSERT_TRUE(hostSetCurrentLayer("anno"));
    int index = 0;
    for (const EntityCase& c : entityCases()) {
        // Several commands share the same first prompt, so the transcript is emptied to keep an
        // earlier command's output from satisfying the check.
        hostClearTranscript();
        pushAll(c.answers, c.answers.size());
        EXPECT_EQ(kHostCommandEnded, hostRunCommand(c.command)) << c.command;
        EXPECT_TRUE(printed(c.firstPrompt)) << c.command << " transcript: " << hostTranscript();
        // The drawing is not renewed between the rows, so the count rises by one each time and the
        // newest entity sits at index.
        ASSERT_EQ(index + 1, hostEntityCount()) << c.command;
        HostEntityInfo info;
        ASSERT_TRUE(hostGetEntityInfo(index, &info));
        EXPECT_STREQ(c.command, info.kind);
        EXPECT_STREQ("Anno", info.layer) << c.command;
        EXPECT_EQ(c.pointCount, info.pointCount) << c.command;
        EXPECT_STREQ(c.text, info.text) << c.command;
        ++index;
    }
    HostEntityInfo text;
    ASSERT_TRUE(hostGetEntityInfo(14, &text));
    // The answer was " 1.5 , -2.25 ", so blanks around the numbers are ignored.
    EXPECT_DOUBLE_EQ(1.5, text.x[0]);
    EXPECT_DOUBLE_EQ(-2.25, text.y[0]);
}

TEST_F(CommandTest, EscapeAtAnyPromptCancelsAndDrawsNothing) {
    for (const EntityCase& c : entityCases()) {
        size_t prompts = c.answers.size();
        // Every prompt is tried: with at = 0 the escape is the first answer, and with a larger
        // value that many good answers come before it.
        for (size_t at = 0; at < prompts; ++at) {
            for (const char* escape : {"ESC", "esc", "\x1b"}) {
                SCOPED_TRACE(testing::Message() << c.command << " escape at answer " << at);
                hostClearTranscript();
                pushAll(c.answers, at);
                hostPushInput(escape);
                EXPECT_EQ(kHostCommandCancelled, hostRunCommand(c.command));
                EXPECT_TRUE(printed("*Abbruch*")) << hostTranscript();
                // LINE keeps the segments finished before the escape.
                int kept = std::string(c.command) == "LINE" && at > 1 ? int(at) - 1 : 0;
                // For LINE with at = 2, the points 0,0 and 10,0 have made one segment when the
                // escape arrives, so 2 - 1 = 1 is kept. With at = 1 there is only a start point
                // and nothing is kept.
                EXPECT_EQ(kept, hostEntityCount());
                hostClearInput();
                // A new drawing for each escape lets the count above be an absolute number.
                hostNewDrawing();
            }
        }
    }
}

TEST_F(CommandTest, TheEndOfInputCancels) {
    for (const EntityCase& c : entityCases()) {
        hostClearTranscript();
        // One answer short; LINE's last answer is the Enter after its segment.
        pushAll(c.answers, c.answers.size() - 1);
        EXPECT_EQ(kHostCommandCancelled, hostRunCommand(c.command)) << c.command;
        EXPECT_TRUE(printed("*Abbruch*")) << c.command;
    }
    // All commands drew into the same drawing, so a total of 1 proves that none of the others left
    // an entity behind.
    EXPECT_EQ(1, hostEntityCount()) << "only LINE's finished segment";
}

TEST_F(CommandTest, AnAnswerThatIsNoPointIsAskedAgain) {
    const char* notPoints[] = {"abc", "1", "1,", ",2", "1;2", "1,2,3,4", "nan,1", "1,2x", "1 2"};
    for (const char* answer : notPoints) {
        for (const char* command : {"LINE", "TEXT", "DIMLINEAR", "HATCH"}) {
            SCOPED_TRACE(testing::Message() << command << " with \"" << answer << "\"");
            hostClearTranscript();
            // The escape is there to answer the repeated prompt. The outcome alone would not prove
            // the repetition, so the transcript is checked for the same prompt directly after the
            // message.
            EXPECT_EQ(kHostCommandCancelled, run(command, {answer, "ESC"}));
            std::string message =
                std::string("\nUng\xfcltige Punktangabe: \"") + answer + "\" (erwartet: x,y)";
            EXPECT_TRUE(askedAgainAfter(message)) << hostTranscript();
            EXPECT_EQ(0, hostEntityCount());
        }
    }
    EXPECT_EQ(kHostCommandEnded, run("HATCH", {"1,2,3"})) << "a 3D point is a point";
    // The answer after a refused one is the answer to the same prompt.
    EXPECT_EQ(kHostCommandEnded, run("HATCH", {"x", "SCHRAFFUR", "4,5"}));
    // One hatch comes from "1,2,3" and one from "4,5"; "x" and "SCHRAFFUR" were refused as points
    // and drew nothing. The second hatch is therefore at index 1.
    ASSERT_EQ(2, hostEntityCount());
    HostEntityInfo hatch;
    ASSERT_TRUE(hostGetEntityInfo(1, &hatch));
    EXPECT_DOUBLE_EQ(4, hatch.x[0]);
    EXPECT_DOUBLE_EQ(5, hatch.y[0]);
}

TEST_F(CommandTest, LineDrawsASegmentPerPointUntilEnter) {
    EXPECT_EQ(kHostCommandEnded, run("LINE", {"0,0", "10,0", "10,10", "0,10", ""}));
    // Four points give three segments, each stored as an entity of its own with two points. The
    // last one runs from 10,10 to 0,10, which shows that a segment starts where the one before it
    // ended.
    ASSERT_EQ(3, hostEntityCount());
    HostEntityInfo last;
    ASSERT_TRUE(hostGetEntityInfo(2, &last));
    EXPECT_EQ(2, last.pointCount);
    EXPECT_DOUBLE_EQ(10, last.x[0]);
    EXPECT_DOUBLE_EQ(10, last.y[0]);
    EXPECT_DOUBLE_EQ(0, last.x[1]);
    EXPECT_DOUBLE_EQ(10, last.y[1]);
    EXPECT_TRUE(printed("N\xe4"
                        "chsten Punkt angeben: "));
    // Enter at once draws nothing; a bad point after good segments is asked again,
    // and what was drawn stays.
    EXPECT_EQ(kHostCommandEnded, run("LINE", {""}));
    EXPECT_EQ(kHostCommandEnded, run("LINE", {"0,0", "1,1", "x", "2,0", ""}));
    // Three segments from the first run, none from the lone Enter, and two from the last run: 0,0
    // to 1,1 and then 1,1 to 2,0, with the refused "x" between them not breaking the chain.
    EXPECT_EQ(5, hostEntityCount());
}

TEST_F(CommandTest, EnterInsteadOfAnAnswerEndsWithNothingDrawn) {
    // Enter at a later prompt gives up the entity but counts as a normal end, unlike an escape at
    // the same place, which is reported as cancelled.
    EXPECT_EQ(kHostCommandEnded, run("TEXT", {"1,1", ""}));
    EXPECT_EQ(kHostCommandEnded, run("DIMLINEAR", {"0,0", ""}));
    EXPECT_EQ(0, hostEntityCount());
}

TEST_F(CommandTest, EntlistShowsEveryEntityWithItsLayer) {
    EXPECT_EQ(kHostCommandEnded, run("ENTLIST", {}));
    EXPECT_TRUE(printed("Keine Objekte in der Zeichnung."));
    ASSERT_TRUE(hostCreateLayer("TextLayer", 4));
    ASSERT_EQ(kHostCommandEnded, run("LINE", {"0,0", "2,3", ""}));
    ASSERT_TRUE(hostSetCurrentLayer("TextLayer"));
    ASSERT_EQ(kHostCommandEnded, run("TEXT", {"1,1", "Hallo"}));
    hostClearTranscript();
    for (const char* command : {"ENTLIST", "LIST"}) {
        EXPECT_EQ(kHostCommandEnded, run(command, {})) << command;
        // The listing numbers entities from 1, while hostGetEntityInfo counts from 0. LINE was
        // drawn before the layer was changed, so it still shows layer 0.
        EXPECT_TRUE(printed("1: LINE  Layer: 0  Punkte: (0,0) (2,3)")) << hostTranscript();
        EXPECT_TRUE(printed("2: TEXT  Layer: TextLayer  Punkte: (1,1)  Text: \"Hallo\""))
            << hostTranscript();
    }
}
