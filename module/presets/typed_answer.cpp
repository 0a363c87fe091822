/*
 * Passes the length check to acedGetString through the buffer size and loops while it returns
 * RTREJ, so answer changes only on RTNORM.
 */
#include "presets/typed_answer.h"

#include "hostapi/cmdline.h"

#include <vector>

bool AskWholeAnswer(int cronly, const std::string& prompt, size_t limit, std::string& answer) {
    for (;;) {
        // One byte more for the terminator: limit 8 gives 9 bytes, so nine typed characters are
        // refused.
        std::vector<char> buffer(limit + 1, '\0');
        const int status = acedGetString(cronly, prompt.c_str(), buffer.data(), buffer.size());
        if (status == RTNORM) {
            answer = buffer.data();
            return true;
        }
        if (status != RTREJ) {
            return false;
        }
        acutPrintf("\nDie Eingabe ist zu lang (h\xF6"
                   "chstens %d Zeichen).",
                   int(limit));
    }
}
