/*
 * Collects what the host prints on its command line and passes it on to an optional sink.
 * acutPrintf formats its text and hands it to hostPrint, which appends it to the shared state,
 * notes whether the line is still open, trims old text and then calls the sink. Prompts use that
 * flag to begin on a fresh line.
 */
#include "core/transcript.h"
#include "core/text_format.h"
#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"

#include <string>

namespace {
// A long session prints without end; the host keeps the newest part of it.
const size_t kTranscriptLimit = HOST_TRANSCRIPT_LIMIT;

struct CommandLine {
    std::string transcript;
    bool lineOpen = false; // printed text since the last answer left its line open
    HostOutputSink sink = nullptr;
    void* sinkContext = nullptr;
};

CommandLine& commandLine() {
    static CommandLine line;
    return line;
}
} // namespace

void hostPrint(const char* text) {
    if (!text || !*text) {
        return;
    }
    CommandLine& line = commandLine();
    line.transcript += text;
    line.lineOpen = line.transcript.back() != '\n';
    // Trimming goes down to half the limit, so that a full transcript is not shifted on each
    // print: with a limit of 1000, 1001 characters shrink to the newest 500.
    if (line.transcript.size() > kTranscriptLimit) {
        line.transcript.erase(0, line.transcript.size() - kTranscriptLimit / 2);
    }
    if (line.sink) {
        line.sink(text, line.sinkContext);
    }
}

int acutPrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatTextV(format, args);
    va_end(args);
    hostPrint(text.c_str());
    return static_cast<int>(text.size());
}

void hostStartPromptLine() {
    if (commandLine().lineOpen) {
        hostPrint("\n");
    }
}

void hostLineEndedByAnswer() {
    commandLine().lineOpen = false;
}

// The pointer can go stale with the next print or clear.
const char* hostTranscript() {
    return commandLine().transcript.c_str();
}

size_t hostTranscriptSize() {
    return commandLine().transcript.size();
}

void hostClearTranscript() {
    commandLine().transcript.clear();
    commandLine().lineOpen = false;
}

void hostSetOutputSink(HostOutputSink sink, void* context) {
    CommandLine& line = commandLine();
    line.sink = sink;
    line.sinkContext = context;
}
