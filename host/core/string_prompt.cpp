// acedGetString: a command's prompt for a text, read through the same line reader
// as the host's own prompts, so transcripts, ESC and session files behave alike.
#include "core/text_format.h"
#include "inspect/host_view_core.h"
#include "hostapi/cmdline.h"

#include <string.h>

int acedGetString(int cronly, const char* prompt, char* result, size_t bufLen) {
    if (!result || bufLen == 0) {
        return RTERROR;
    }
    result[0] = '\0';
    // The whole line, however long: one that does not fit is refused, never
    // handed on cut.
    const char* line = hostReadWholeLine(prompt);
    if (!line || isCancelAnswer(line)) {
        return RTCAN;
    }
    const std::string answer = cronly ? std::string(line) : withoutBlanksAround(line);
    if (strlen(line) >= bufLen) {
        return RTREJ;
    }
    memcpy(result, answer.c_str(), answer.size() + 1);
    return RTNORM;
}
