// The host's prompts, read from its one input stream: acedGetString, a command's
// text prompt, and hostAskKeyword, a question answered with one of a few words, as
// QUIT and OPEN ask theirs.
#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"

#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>

namespace {

// The transcript, the pushed input and the line reader belong to the host, not to the fixture, so
// they outlive a test. Clearing them keeps a left-over line from answering the next test's prompt.
class StringPrompt : public ::testing::Test {
protected:
    void SetUp() override {
        hostClearTranscript();
        hostClearInput();
        // With no line reader set, the prompts see just the lines a test pushes, and an empty
        // queue counts as the end of the input.
        hostSetLineReader(nullptr, nullptr);
    }
    void TearDown() override { hostClearInput(); }
};

struct AnswerCase {
    const char* name;
    const char* line;
    int cronly;
    // Size told to acedGetString, with the closing null included: 5 holds "abcd", while "abcde" is
    // rejected whole with an empty result.
    size_t bufLen;
    int status;
    const char* result;
};

// Blanks and line ends are trimmed when cronly is 0 and kept when it is 1. ESC cancels in both
// modes, as a typed word in either case or as the character 0x1b.
TEST_F(StringPrompt, EachLineGivesItsStatusAndNothingIsCut) {
    const AnswerCase cases[] = {
        {"word", "Bem", 0, 512, RTNORM, "Bem"},
        {"just Enter", "", 0, 512, RTNORM, ""},
        {"blanks dropped", "  Neu Text \t", 0, 512, RTNORM, "Neu Text"},
        {"line ends dropped as blanks", "\r\n Neu Text\r\n", 0, 512, RTNORM, "Neu Text"},
        {"only blanks and line ends", " \t\r\n", 0, 512, RTNORM, ""},
        {"blanks kept for a name", "  Neu Text ", 1, 512, RTNORM, "  Neu Text "},
        {"umlaut",
         "Bema\xDF"
         "ung",
         1, 512, RTNORM,
         "Bema\xDF"
         "ung"},
        {"ESC", "ESC", 0, 512, RTCAN, ""},
        {"esc in lower case", "esc", 1, 512, RTCAN, ""},
        {"escape character", "\x1b", 0, 512, RTCAN, ""},
        {"longest that fits", "abcd", 0, 5, RTNORM, "abcd"},
        {"one too long", "abcde", 0, 5, RTREJ, ""},
        {"far too long", "abcdefghijklmnop", 1, 5, RTREJ, ""},
        {"one byte of room", "a", 0, 1, RTREJ, ""},
        {"empty into one byte", "", 0, 1, RTNORM, ""},
    };
    for (const AnswerCase& c : cases) {
        hostClearTranscript();
        hostPushInput(c.line);
        char result[600];
        // The filler makes a stray write visible: after the call, the byte at index bufLen must
        // still be 'x'. A new case needs a bufLen below 600 to keep that index inside the array.
        memset(result, 'x', sizeof result);
        EXPECT_EQ(c.status, acedGetString(c.cronly, "Wert eingeben: ", result, c.bufLen))
            << "case: " << c.name;
        EXPECT_STREQ(c.result, result) << "case: " << c.name;
        EXPECT_STREQ("Wert eingeben: ", hostTranscript()) << "case: " << c.name;
        EXPECT_EQ('x', result[c.bufLen]) << "case: " << c.name << ": written past the buffer";
    }
}

TEST_F(StringPrompt, EndOfInputCancels) {
    char result[16] = "alt";
    EXPECT_EQ(RTCAN, acedGetString(0, "Wert eingeben: ", result, sizeof result));
    // A cancelled prompt empties the buffer, so the old "alt" must be gone.
    EXPECT_STREQ("", result);
}

TEST_F(StringPrompt, NoBufferIsAnError) {
    char result[4] = "alt";
    // A line is waiting, so the error cannot come from input that ran out.
    hostPushInput("a");
    EXPECT_EQ(RTERROR, acedGetString(0, "Wert: ", nullptr, 16));
    EXPECT_EQ(RTERROR, acedGetString(0, "Wert: ", result, 0));
    // Unlike a cancel or a rejected line, a call with bad arguments leaves the buffer as it was.
    EXPECT_STREQ("alt", result);
    EXPECT_STREQ("", hostTranscript()) << "nothing asked";
}

// The message ends without a line break, so the host adds one before the prompt. On an empty
// transcript it adds none, as the exact comparison in the first test shows.
TEST_F(StringPrompt, PromptStartsOnALineOfItsOwn) {
    acutPrintf("\nEine Meldung");
    hostPushInput("x");
    char result[16];
    EXPECT_EQ(RTNORM, acedGetString(0, "Wert eingeben: ", result, sizeof result));
    EXPECT_STREQ("\nEine Meldung\nWert eingeben: ", hostTranscript());
}

struct KeywordCase {
    const char* name;
    std::vector<const char*> lines;
    // Index into the words, or one of the HOST_KEYWORD_ codes when no word was chosen.
    int result;
    int asked; // how often the question was put
};

// An answer matches when it is the beginning of a word, whatever its case. "Jawohl" runs past "Ja"
// and matches nothing, so the question comes again and the second line, "Ja", gives 0.
TEST_F(StringPrompt, KeywordQuestionTakesAWordOrItsLeadingLettersAndAsksAgainOtherwise) {
    const char* const words[] = {"Ja", "Nein", "Abbrechen"};
    const KeywordCase cases[] = {
        {"whole word", {"Nein"}, 1, 1},
        {"any case, blanks around", {"  aBBrechen "}, 2, 1},
        {"leading letters", {"j"}, 0, 1},
        {"leading letters of a longer word", {"Abb"}, 2, 1},
        {"Enter takes the default", {""}, 0, 1},
        {"blanks only are Enter", {" \t"}, 0, 1},
        {"ESC", {"ESC"}, HOST_KEYWORD_CANCELLED, 1},
        {"the escape character", {"\x1b"}, HOST_KEYWORD_CANCELLED, 1},
        {"the end of the input", {}, HOST_KEYWORD_INPUT_ENDED, 1},
        {"an unknown answer, then a word", {"vielleicht", "n"}, 1, 2},
        {"longer than the word", {"Jawohl", "Ja"}, 0, 2},
        {"unknown, then the end of the input", {"x"}, HOST_KEYWORD_INPUT_ENDED, 2},
    };
    const std::string prompt = "Speichern? [Ja/Nein/Abbrechen] <Ja>: ";
    for (const KeywordCase& c : cases) {
        hostClearTranscript();
        hostClearInput();
        for (const char* line : c.lines) {
            hostPushInput(line);
        }
        // Three words are offered and index 0 is the default, which is why Enter and blanks alone
        // give 0.
        EXPECT_EQ(c.result, hostAskKeyword(prompt.c_str(), words, 3, 0)) << c.name;
        const std::string said = hostTranscript();
        int asked = 0;
        // Each full copy of the prompt in the transcript counts as one asking; searching on from
        // at + 1 keeps the same copy from being found twice.
        for (size_t at = said.find(prompt); at != std::string::npos;
             at = said.find(prompt, at + 1)) {
            ++asked;
        }
        EXPECT_EQ(c.asked, asked) << c.name << "\n" << said;
        // The complaint must appear exactly when the question was put more than once.
        EXPECT_EQ(c.asked > 1, said.find("\nUnbekannte Antwort: \"") != std::string::npos)
            << c.name << "\n"
            << said;
    }
    hostClearTranscript();
    hostPushInput("x");
    hostPushInput("");
    // Just the first two words are offered here, with index 1 as the default. "x" brings the
    // complaint, which must not list Abbrechen, and the empty line then gives 1.
    EXPECT_EQ(1, hostAskKeyword("Verwerfen? ", words, 2, 1));
    EXPECT_NE(std::string::npos, std::string(hostTranscript()).find("(erwartet: Ja oder Nein)"))
        << hostTranscript();
}

} // namespace
