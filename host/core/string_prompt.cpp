// acedGetString: a command's prompt for a text, read through the same line reader
// as the host's own prompts, so transcripts, ESC and session files behave alike.
#include "core/text_format.h"
#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"

#include <string.h>
#include <vector>

namespace {
// Longer answers than this the host does not read in one piece.
const size_t kLongestAnswer = 1u << 20;
} // namespace

int acedGetString(int cronly, const char* prompt, char* result, size_t bufLen) {
    if (!result || bufLen == 0) {
        return RTERROR;
    }
    result[0] = '\0';
    // One byte more than the answer may have: a line that fills it may have been
    // cut by the reader, and does not fit anyway, so it is refused, never handed on cut.
    const size_t room = bufLen < kLongestAnswer ? bufLen : kLongestAnswer;
    std::vector<char> line(room + 1, '\0');
    if (!hostReadLine(prompt, line.data(), static_cast<int>(line.size())) ||
        isCancelAnswer(line.data())) {
        return RTCAN;
    }
    if (strlen(line.data()) >= room) {
        return RTREJ;
    }
    const std::string answer = cronly ? std::string(line.data()) : trimmed(line.data());
    memcpy(result, answer.c_str(), answer.size() + 1);
    return RTNORM;
}
