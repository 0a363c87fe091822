/*
 * Supplies lines of input to the host, first from a queue of pushed lines and then from the one
 * reader that is set. hostReadWholeLine() shows the prompt, fetches the line and keeps it in the
 * shared stream, so its result lasts until the next line is handed out. hostReadLine() builds on
 * it and copies into the caller's buffer, asking again when a line does not fit.
 */
#include "core/transcript.h"
#include "inspect/host_view_core.h"

#include <deque>
#include <string.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {
struct InputStream {
    std::deque<std::string> queued;
    HostWholeLineReader wholeReader = nullptr;
    HostLineReader bufferReader = nullptr;
    void* readerContext = nullptr;
    // The line handed out last.
    std::string line;
};

InputStream& input() {
    static InputStream stream;
    return stream;
}

// The literal is split after \xf6 because the following c is a hexadecimal digit and would be read
// as part of the escape.
const char kTooLong[] = "\nDie Eingabe ist zu lang (%s%u Zeichen, hier h\xf6"
                        "chstens %u) und wird nicht verwendet.";

void sayTooLong(const char* atLeast, size_t length, size_t limit) {
    // With the longest prefix used here and two ten-digit numbers the message has 109 characters,
    // so it fits.
    char text[160];
    wsprintfA(text, kTooLong, atLeast, unsigned(length), unsigned(limit));
    hostPrint(text);
}

// The next line from the reader, or false at the end of input. A line that
// filled a buffer reader's whole buffer may have been cut: it is dropped.
bool readerLine(InputStream& stream, std::string& line) {
    for (;;) {
        if (stream.wholeReader) {
            const char* text = stream.wholeReader(stream.readerContext);
            if (!text) {
                return false;
            }
            line = text;
            return true;
        }
        if (!stream.bufferReader) {
            return false;
        }
        std::vector<char> buffer(HOST_LINE_READER_BUFFER, '\0');
        if (!stream.bufferReader(buffer.data(), int(buffer.size()), stream.readerContext)) {
            return false;
        }
        // Makes sure strlen() stops inside the buffer, whatever the reader wrote.
        buffer.back() = '\0';
        size_t length = strlen(buffer.data());
        // With a buffer of 8 bytes, 6 characters are accepted. A line of 7 fills it and may be the
        // start of a longer one, so it is reported with a limit of 6 and the next line is read.
        if (length + 1 < buffer.size()) {
            line.assign(buffer.data(), length);
            return true;
        }
        sayTooLong("mindestens ", length, length - 1);
    }
}
} // namespace

// Setting one kind of reader clears the other, since both share a single context. Lines already
// queued stay and are still read first.
void hostSetWholeLineReader(HostWholeLineReader reader, void* context) {
    input().wholeReader = reader;
    input().bufferReader = nullptr;
    input().readerContext = context;
}

void hostSetLineReader(HostLineReader reader, void* context) {
    input().bufferReader = reader;
    input().wholeReader = nullptr;
    input().readerContext = context;
}

void hostPushInput(const char* line) {
    input().queued.push_back(line ? line : "");
}

void hostClearInput() {
    input().queued.clear();
}

const char* hostReadWholeLine(const char* prompt) {
    if (prompt && *prompt) {
        if (*prompt != '\n') {
            hostStartPromptLine();
        }
        hostPrint(prompt);
    }
    // Runs for a queued line as well, and before the reader, which may print output of its own.
    hostLineEndedByAnswer();
    InputStream& stream = input();
    std::string line;
    if (!stream.queued.empty()) {
        line = std::move(stream.queued.front());
        stream.queued.pop_front();
    } else if (!readerLine(stream, line)) {
        return nullptr;
    }
    // Assigned only now: the reader may have read lines itself (a transparent
    // command at the prompt).
    stream.line = std::move(line);
    return stream.line.c_str();
}

// A buffer of 8 takes up to 7 characters and the terminator. A longer line is reported and dropped
// whole, never cut, and the prompt is shown again. At the end of input the result is false and the
// buffer holds an empty string.
bool hostReadLine(const char* prompt, char* buffer, int size) {
    if (!buffer || size <= 0) {
        return false;
    }
    buffer[0] = '\0';
    for (;;) {
        const char* line = hostReadWholeLine(prompt);
        if (!line) {
            return false;
        }
        size_t length = strlen(line);
        if (length < size_t(size)) {
            memcpy(buffer, line, length + 1);
            return true;
        }
        sayTooLong("", length, size_t(size) - 1);
    }
}
