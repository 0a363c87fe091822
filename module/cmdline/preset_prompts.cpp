/*
 * Asks on the command line for a category, a layer name and a colour, looping until an answer is
 * usable or the input is cancelled. Each prompt reads through AskAnswer, puts the default in place
 * of an empty answer and then tests the result. The out parameters count only with
 * kPromptAnswered: a refused layer name has already been written to name when the loop goes round
 * again.
 */
#include "cmdline/preset_prompts.h"

#include "presets/preset_text.h"
#include "presets/typed_answer.h"
#include "hostapi/cmdline.h"
#include "layers/layer_name_check.h"

#include <stdlib.h>
#include <string.h>

namespace {

// What a preset value may hold: a longer one would read back cut.
const size_t kAnswerBuffer = 512;

// RTNORM with the answer, or RTCAN. Refuses an answer that does not fit and asks
// again: a cut name would be saved as another name.
int AskAnswer(int cronly, const std::string& prompt, std::string& answer) {
    return AskWholeAnswer(cronly, prompt, kAnswerBuffer - 1, answer) ? RTNORM : RTCAN;
}

// The list must hold at least one category, since the first is read unchecked as the default.
// Words Text and Bemassung give "[Text/Bemassung/?] <Text>".
std::string CategoryPrompt(const std::vector<PresetCategoryChoice>& choices) {
    std::string words;
    for (const PresetCategoryChoice& choice : choices) {
        words += choice.word + "/";
    }
    return "Kategorie eingeben [" + words + "?] <" + choices.front().word + ">: ";
}

} // namespace

int ColorIndexOf(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    const size_t digits = text.find_first_not_of('0');
    // Only digits after the leading zeros count: "007" has one and gives 7, "000" has none and is
    // refused. At most three digits keep the number below 1000, so atoi cannot overflow.
    if (digits == std::string::npos || text.size() - digits > 3) {
        return 0;
    }
    const int index = atoi(text.c_str() + digits);
    return index <= 255 ? index : 0;
}

PromptOutcome AskCategory(const std::vector<PresetCategoryChoice>& choices,
                          const PresetCategoryChoice*& chosen) {
    const std::string prompt = CategoryPrompt(choices);
    for (;;) {
        std::string answer;
        if (AskAnswer(0, prompt, answer) != RTNORM) {
            return kPromptCancelled;
        }
        // Tested before the lookup, so a question mark is never matched against the category
        // words.
        if (answer == "?") {
            return kPromptListWanted;
        }
        chosen = answer.empty() ? &choices.front() : FindPresetCategory(choices, answer);
        if (chosen) {
            return kPromptAnswered;
        }
        acutPrintf("\nUnbekannte Kategorie \"%s\": erwartet wird eine der Kategorien in [], "
                   "ihr Anfang oder ?.",
                   answer.c_str());
    }
}

PromptOutcome AskLayerName(const std::string& word, const std::string& offered, std::string& name) {
    const std::string prompt = "Layername f\xFCr " + word + " eingeben <" + offered + ">: ";
    for (;;) {
        std::string answer;
        // With cronly set to 1 a blank belongs to the answer instead of ending it, as layer names
        // may contain blanks.
        if (AskAnswer(1, prompt, answer) != RTNORM) {
            return kPromptCancelled;
        }
        // The profile file drops blanks around a value when it reads it.
        name = answer.empty() ? offered : WithoutProfileBlanks(answer);
        // Enter also ends here when offered is empty, and the question is repeated.
        if (name.empty()) {
            acutPrintf("\nDer Layername darf nicht leer sein: erwartet wird ein Name.");
            continue;
        }
        // A name the host refuses could never become the preset layer.
        const std::string refused = RefusedLayerNameText(word.c_str(), name);
        if (refused.empty()) {
            return kPromptAnswered;
        }
        acutPrintf("\n%s", refused.c_str());
    }
}

PromptOutcome AskLayerColor(const std::string& word, const std::string& offered,
                            std::string& color) {
    const std::string prompt = "Farbe f\xFCr " + word + " eingeben (1-255) <" + offered + ">: ";
    for (;;) {
        std::string answer;
        if (AskAnswer(0, prompt, answer) != RTNORM) {
            return kPromptCancelled;
        }
        // The offered colour passes the same test as a typed one, so Enter on an offered "300" is
        // refused too.
        const int index = ColorIndexOf(answer.empty() ? offered : answer);
        if (index != 0) {
            color = std::to_string(index);
            return kPromptAnswered;
        }
        acutPrintf("\nUng\xFCltige Farbe \"%s\": erwartet wird eine ganze Zahl von 1 bis 255.",
                   answer.c_str());
    }
}
