/*
 * Asks the move question over and over until the reply matches a keyword, is empty or ends the
 * prompt, turning each outcome into a MoveAnswer.
 */
#include "check/move_question.h"

#include "hostapi/cmdline.h"
#include "presets/preset_text.h"

#include <string>

namespace {

const char kPrompt[] =
    "Objekte auf ihre Vorgabelayer verschieben? [Ja/Nein/Liste/Kategorien] <Nein>: ";

// The four words start with different letters, so one letter is enough: "l" becomes "L" and finds
// LISTE.
struct Keyword {
    const char* word;
    MoveAnswer answer;
};
const Keyword kKeywords[] = {
    {"JA", MoveAnswer::kYes},
    {"NEIN", MoveAnswer::kNo},
    {"LISTE", MoveAnswer::kList},
    {"KATEGORIEN", MoveAnswer::kCategories},
};

} // namespace

MoveAnswer AskMoveQuestion() {
    for (;;) {
        char buffer[64] = {};
        const int status = acedGetString(0, kPrompt, buffer, sizeof buffer);
        if (status == RTCAN || status == RTERROR) {
            return MoveAnswer::kCancelled;
        }
        // No keyword begins with "?", so any other status leads to asking again.
        const std::string typed = status == RTNORM ? UpperText(buffer) : std::string("?");
        // Checked before the loop, since an empty text begins every keyword and would match JA.
        if (status == RTNORM && typed.empty()) {
            return MoveAnswer::kNo;
        }
        for (const Keyword& keyword : kKeywords) {
            if (std::string(keyword.word).compare(0, typed.size(), typed) == 0) {
                return keyword.answer;
            }
        }
        acutPrintf("\nUnbekannte Antwort \"%s\": erwartet wird Ja, Nein, Liste oder Kategorien.",
                   status == RTNORM ? buffer : "\x85");
    }
}
