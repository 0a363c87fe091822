// A question answered by one of a few words: the shell's QUIT, OPEN's question
// before it discards the drawing.
#include "core/names.h"
#include "core/text_format.h"
#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"

#include <string>
#include <windows.h>

namespace {
// "Ja, Nein oder Abbrechen".
std::string listed(const char* const* keywords, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += i == 0 ? "" : i + 1 == count ? " oder " : ", ";
        text += keywords[i];
    }
    return text;
}
} // namespace

int hostAskKeyword(const char* prompt, const char* const* keywords, int count, int defaultIndex) {
    for (;;) {
        const char* line = hostReadWholeLine(prompt);
        if (!line) {
            return HOST_KEYWORD_INPUT_ENDED;
        }
        if (isCancelAnswer(line)) {
            return HOST_KEYWORD_CANCELLED;
        }
        const std::string answer = withoutBlanksAround(line);
        if (answer.empty()) {
            return defaultIndex;
        }
        for (int i = 0; i < count; ++i) {
            if (abbreviates(answer, keywords[i])) {
                return i;
            }
        }
        acutPrintf("\nUnbekannte Antwort: \"%s\" (erwartet: %s)", answer.c_str(),
                   listed(keywords, count).c_str());
    }
}
