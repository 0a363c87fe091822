// The command line: acutPrintf into the transcript and the sink, and the input
// stream behind every prompt.
#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"
#include "tests/support/host_reset.h"

#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>

namespace {
// The context is the vector that SetUp hands over with this function. push_back copies the text
// into a string of its own, so a piece stays readable after the print call that produced it.
void collect(const char* text, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(text);
}

class CommandLine : public ::testing::Test {
protected:
    // The sink goes in after the reset, so whatever the reset may print does not end up in pieces.
    void SetUp() override {
        ResetHost();
        hostSetOutputSink(collect, &pieces);
    }
    // The host keeps bare pointers to pieces and to a test's local Lines. Both callbacks are taken
    // out here so that no later print or prompt reaches an object that is gone, and leftover
    // queued lines do not answer the next test's prompts.
    void TearDown() override {
        hostSetOutputSink(nullptr, nullptr);
        hostSetLineReader(nullptr, nullptr);
        hostClearInput();
    }
    std::vector<std::string> pieces;
};

TEST_F(CommandLine, PrintfAppendsFormattedTextAndPassesEachPieceOn) {
    // The return value counts the characters after formatting: 9 for "\nBefehl: ", 12 for the
    // name, 9 for " geladen " and 1 for the digit give 31.
    EXPECT_EQ(31, acutPrintf("\nBefehl: %s geladen %d", "LAYERVORGABE", 7));
    EXPECT_EQ(24, acutPrintf("\nLayer schon vorhanden !"));
    EXPECT_EQ(0, acutPrintf(""));
    EXPECT_EQ(0, acutPrintf(nullptr));
    EXPECT_STREQ("\nBefehl: LAYERVORGABE geladen 7\nLayer schon vorhanden !", hostTranscript());
    // Four calls but two pieces: the empty and the null format return 0 and do not reach the sink.
    ASSERT_EQ(2u, pieces.size());
    EXPECT_EQ("\nBefehl: LAYERVORGABE geladen 7", pieces[0]);
    EXPECT_EQ("\nLayer schon vorhanden !", pieces[1]);
}

TEST_F(CommandLine, LongTextIsNotCut) {
    std::string name(5000, 'x');
    // The tail differs from the filler, so a cut at the end shows. 5004 characters and the two
    // brackets make 5006.
    name += "Ende";
    EXPECT_EQ(static_cast<int>(name.size() + 2), acutPrintf("<%s>", name.c_str()));
    EXPECT_EQ("<" + name + ">", std::string(hostTranscript()));
}

TEST_F(CommandLine, ALongSessionKeepsTheNewestTextWithinTheLimit) {
    const std::string line(1000, 'x');
    // Each pass prints 1001 characters, and the loop stops only once more than twice the limit has
    // been printed, so the transcript must have been trimmed on the way.
    for (size_t printed = 0; printed <= 2 * HOST_TRANSCRIPT_LIMIT; printed += line.size() + 1) {
        acutPrintf("\n%s", line.c_str());
        // Checked after each print, because the limit has to hold all the time and not just at the
        // end.
        ASSERT_LE(hostTranscriptSize(), size_t(HOST_TRANSCRIPT_LIMIT));
    }
    acutPrintf("\nLetzte Zeile");
    const std::string transcript = hostTranscript();
    EXPECT_EQ(transcript.size(), hostTranscriptSize()) << "the size is not the trimmed text's";
    // Trimming drops old text but has to leave at least half the limit, so a transcript that is
    // simply emptied when full would fail here.
    EXPECT_GE(transcript.size(), size_t(HOST_TRANSCRIPT_LIMIT / 2));
    // 13 is the length of "\nLetzte Zeile" with its line break.
    EXPECT_EQ("\nLetzte Zeile", transcript.substr(transcript.size() - 13));
}

TEST_F(CommandLine, TextKeepsItsAnsiCharacters) {
    // The escapes are the umlauts and the sharp s as single ANSI bytes, so the expected text does
    // not depend on the encoding of the source file.
    acutPrintf("\nzeilennummer ist %d \n\xc4\xd6\xdc\xe4\xf6\xfc\xdf", 3);
    EXPECT_STREQ("\nzeilennummer ist 3 \n\xc4\xd6\xdc\xe4\xf6\xfc\xdf", hostTranscript());
}

TEST_F(CommandLine, ClearEmptiesTheTranscriptOnly) {
    acutPrintf("eins");
    hostClearTranscript();
    EXPECT_EQ(0u, hostTranscriptSize());
    acutPrintf("zwei");
    EXPECT_STREQ("zwei", hostTranscript());
    EXPECT_EQ(4u, hostTranscriptSize());
    // The sink got both texts as they were printed; clearing the transcript takes nothing back
    // from it.
    EXPECT_EQ(2u, pieces.size());
}

TEST_F(CommandLine, SizeFollowsEveryPrint) {
    const char* printed[] = {"\nBefehl: ", "", "\xc4\xd6\xdc", "\n", "Punkt"};
    for (const char* text : printed) {
        acutPrintf("%s", text);
        EXPECT_EQ(strlen(hostTranscript()), hostTranscriptSize()) << "after \"" << text << "\"";
    }
}

// Source for both kinds of reader below. next is the index of the line to hand out, so each line
// is read once and in order.
struct Lines {
    std::vector<std::string> lines;
    size_t next = 0;
};

// Reader of the kind that fills the host's buffer. False means the input has ended, and the buffer
// is then left as it was.
bool readFrom(char* buffer, int size, void* context) {
    Lines* source = static_cast<Lines*>(context);
    if (source->next >= source->lines.size()) {
        return false;
    }
    // lstrcpynA copies at most size - 1 characters and adds the terminator, so a longer line is
    // cut without any sign of it.
    lstrcpynA(buffer, source->lines[source->next++].c_str(), size);
    return true;
}

// A prompt gets a line break in front only when printed text is left without one. None is added on
// an empty transcript, after a line end, before a prompt that brings its own, or after an answered
// prompt, where the transcript still ends in "Erster: ".
TEST_F(CommandLine, APromptStartsOnALineOfItsOwn) {
    struct Case {
        const char* name;
        const char* printedBefore; // null: a prompt answered just before
        const char* prompt;
        const char* expected;
    };
    const Case cases[] = {
        {"after a message without line end", "\nLayer schon vorhanden !",
         "Punkt: ", "\nLayer schon vorhanden !\nPunkt: "},
        {"after a message with line end", "\nfertig\n", "Punkt: ", "\nfertig\nPunkt: "},
        {"after an answered prompt", nullptr, "Punkt: ", "Erster: Punkt: "},
        {"a prompt with its own line break", "\nMeldung", "\nBefehl: ", "\nMeldung\nBefehl: "},
        {"on an empty command line", "", "Punkt: ", "Punkt: "},
    };
    char buffer[64];
    for (const Case& c : cases) {
        hostClearTranscript();
        if (c.printedBefore) {
            acutPrintf("%s", c.printedBefore);
        } else {
            // The first prompt uses up this line, so the "2,2" queued below is left for the prompt
            // under test.
            hostPushInput("1,1");
            ASSERT_TRUE(hostReadLine("Erster: ", buffer, sizeof buffer)) << c.name;
        }
        hostPushInput("2,2");
        ASSERT_TRUE(hostReadLine(c.prompt, buffer, sizeof buffer)) << c.name;
        EXPECT_STREQ(c.expected, hostTranscript()) << c.name;
    }
}

TEST_F(CommandLine, QueuedLinesComeBeforeTheReader) {
    Lines source;
    source.lines = {"vom Leser 1", "vom Leser 2"};
    hostSetLineReader(readFrom, &source);
    hostPushInput("erste");
    // An empty queued line is a real answer and must not be taken for the end of the input.
    hostPushInput("");
    const char* expected[] = {"erste", "", "vom Leser 1", "vom Leser 2"};
    char buffer[64];
    for (const char* line : expected) {
        ASSERT_TRUE(hostReadLine("\nFrage: ", buffer, sizeof buffer)) << line;
        EXPECT_STREQ(line, buffer);
    }
    // Queue and reader are both used up: the read fails and empties the buffer, but its prompt has
    // been printed, which makes five in the transcript.
    EXPECT_FALSE(hostReadLine("\nFrage: ", buffer, sizeof buffer));
    EXPECT_STREQ("", buffer);
    // The prompts are on the command line; the lines read are not.
    std::string transcript = hostTranscript();
    EXPECT_EQ("\nFrage: \nFrage: \nFrage: \nFrage: \nFrage: ", transcript);
}

TEST_F(CommandLine, ReadWithoutInputEnds) {
    // The old content shows that a failed read empties the buffer. The null prompt prints nothing.
    char buffer[16] = "alt";
    EXPECT_FALSE(hostReadLine(nullptr, buffer, sizeof buffer));
    EXPECT_STREQ("", buffer);
    EXPECT_STREQ("", hostTranscript());
}

TEST_F(CommandLine, LineTooLongForTheBufferIsDroppedWithAMessage) {
    hostPushInput("abcdefghij");
    hostPushInput("abcd");
    // Room for four characters and the terminator: "abcd" just fits, while the ten characters
    // before it are refused and the prompt is asked again.
    char buffer[5];
    ASSERT_TRUE(hostReadLine("Frage: ", buffer, sizeof buffer));
    EXPECT_STREQ("abcd", buffer) << "the line after the refused one";
    // The literal is split after the escape because the c that follows is a hex digit and would be
    // read as part of it.
    EXPECT_EQ("Frage: \nDie Eingabe ist zu lang (10 Zeichen, hier h\xf6"
              "chstens 4) und wird nicht verwendet.\nFrage: ",
              std::string(hostTranscript()));
    EXPECT_FALSE(hostReadLine(nullptr, nullptr, 10));
}

// Reader of the kind that returns the line itself; null ends the input. The pointer stays good as
// long as the vector is not changed.
const char* wholeLineFrom(void* context) {
    Lines* source = static_cast<Lines*>(context);
    if (source->next >= source->lines.size()) {
        return nullptr;
    }
    return source->lines[source->next++].c_str();
}

TEST_F(CommandLine, WholeLinesOfAnyLengthArriveWhole) {
    struct Case {
        const char* name;
        bool fromReader; // else queued
        size_t length;
    };
    const Case cases[] = {
        {"queued, past the old 1023 bytes", false, 1024},
        {"from a whole-line reader, past the old 1023 bytes", true, 1500},
        {"from a whole-line reader, very long", true, 200000},
    };
    for (const Case& c : cases) {
        // Filler and "Ende" together make exactly the wanted length, for instance 1020 + 4 = 1024,
        // and a lost end shows in the comparison.
        std::string line(c.length - 4, 'n');
        line += "Ende";
        Lines source;
        if (c.fromReader) {
            source.lines = {line};
            hostSetWholeLineReader(wholeLineFrom, &source);
        } else {
            hostPushInput(line.c_str());
        }
        const char* read = hostReadWholeLine("Name: ");
        ASSERT_NE(nullptr, read) << c.name;
        EXPECT_EQ(line, std::string(read)) << c.name;
        EXPECT_EQ(nullptr, hostReadWholeLine("Name: ")) << c.name << ": then the input ends";
        // source dies with this pass of the loop, so the reader must be gone before then. TearDown
        // does not take out this kind of reader.
        hostSetWholeLineReader(nullptr, nullptr);
    }
}

TEST_F(CommandLine, BufferReaderLineThatFillsItsBufferIsRefused) {
    // A reader that cuts a line to its buffer cannot tell the host so: a line that
    // fills the whole buffer may have been cut, and is not used.
    Lines source;
    source.lines = {std::string(HOST_LINE_READER_BUFFER + 10, 'x'), "danach"};
    hostSetLineReader(readFrom, &source);
    // One call is enough: after refusing the first line the host goes on to the reader's next one
    // by itself.
    const char* read = hostReadWholeLine("Frage: ");
    ASSERT_NE(nullptr, read);
    EXPECT_STREQ("danach", read);
    EXPECT_NE(std::string::npos, std::string(hostTranscript()).find("Die Eingabe ist zu lang"));
}

TEST_F(CommandLine, ClearInputDropsQueuedLines) {
    hostPushInput("weg");
    hostClearInput();
    char buffer[16];
    EXPECT_FALSE(hostReadLine(nullptr, buffer, sizeof buffer));
}
} // namespace
