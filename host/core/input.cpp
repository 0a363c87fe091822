#include "core/transcript.h"
#include "inspect/host_view_core.h"

#include <deque>
#include <string>
#include <windows.h>

namespace {
struct InputStream {
    std::deque<std::string> queued;
    HostLineReader reader = nullptr;
    void* readerContext = nullptr;
};

InputStream& input() {
    static InputStream stream;
    return stream;
}
} // namespace

void hostSetLineReader(HostLineReader reader, void* context) {
    input().reader = reader;
    input().readerContext = context;
}

void hostPushInput(const char* line) {
    input().queued.push_back(line ? line : "");
}

void hostClearInput() {
    input().queued.clear();
}

bool hostReadLine(const char* prompt, char* buffer, int size) {
    if (!buffer || size <= 0) {
        return false;
    }
    buffer[0] = '\0';
    if (prompt && *prompt) {
        if (*prompt != '\n') {
            hostStartPromptLine();
        }
        hostPrint(prompt);
    }
    hostLineEndedByAnswer();
    InputStream& stream = input();
    if (!stream.queued.empty()) {
        lstrcpynA(buffer, stream.queued.front().c_str(), size);
        stream.queued.pop_front();
        return true;
    }
    if (!stream.reader) {
        return false;
    }
    if (!stream.reader(buffer, size, stream.readerContext)) {
        buffer[0] = '\0';
        return false;
    }
    buffer[size - 1] = '\0';
    return true;
}
