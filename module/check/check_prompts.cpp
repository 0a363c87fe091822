/*
 * Asks at the command line what a check shall do and which categories it takes, and turns the
 * typed words into a CheckAction and one flag per category. Both prompts loop until an answer fits
 * or Ask returns false, which leaves the caller's action or mask as it was. Parsing the category
 * list is kept apart from asking for it and hands back the item it could not place, which the
 * prompt then quotes.
 */
#include "check/check_prompts.h"

#include "hostapi/cmdline.h"
#include "presets/preset_text.h"
#include "presets/typed_answer.h"

namespace {

// A list of every category, with room for the commas between them.
const size_t kAnswerBuffer = 2048;

const char kAll[] = "ALLE";

// The answer, or false on ESC or at the end of the input; one that does not fit
// is asked again.
bool Ask(const std::string& prompt, std::string& answer) {
    return AskWholeAnswer(0, prompt, kAnswerBuffer - 1, answer);
}

// An answer longer than the word does not match: "AL" begins "ALLE", "ALLES" does not. Nothing
// typed is no beginning either, so callers treat Enter themselves.
bool Begins(const char* word, const std::string& typed) {
    return !typed.empty() && std::string(word).compare(0, typed.size(), typed) == 0;
}

} // namespace

bool AskCheckAction(CheckAction& action) {
    for (;;) {
        std::string answer;
        // The literals are split because a hex escape takes in every hex digit after it: the "fe"
        // of "fen" would become part of it.
        if (!Ask("Aktion [Pr\xFC"
                 "fen/Verschieben] <Pr\xFC"
                 "fen>: ",
                 answer)) {
            return false;
        }
        const std::string typed = UpperText(WithoutProfileBlanks(answer));
        if (typed.empty() ||
            Begins("PR\xDC"
                   "FEN",
                   typed) ||
            Begins("PRUEFEN", typed)) {
            action = CheckAction::kCheck;
            return true;
        }
        if (Begins("VERSCHIEBEN", typed)) {
            action = CheckAction::kMove;
            return true;
        }
        acutPrintf("\nUnbekannte Aktion \"%s\": erwartet wird Pr\xFC"
                   "fen oder Verschieben.",
                   answer.c_str());
    }
}

bool ParseCheckCategories(const std::vector<PresetCategoryChoice>& categories,
                          const std::string& answer, CategoryMask& chosen, std::string& unknown) {
    CategoryMask named(categories.size(), false);
    size_t at = 0;
    do {
        const size_t comma = answer.find(',', at);
        const std::string item = WithoutProfileBlanks(
            answer.substr(at, comma == std::string::npos ? comma : comma - at));
        at = comma == std::string::npos ? comma : comma + 1;
        const std::string typed = UpperText(item);
        const PresetCategoryChoice* category = nullptr;
        for (const PresetCategoryChoice& choice : categories) {
            category = !category && UpperText(choice.word) == typed ? &choice : category;
        }
        // An empty item stands for Alle only where the answer holds no comma, so the empty end of
        // "Text," is not read as Alle.
        if (!category &&
            (typed.empty() ? answer.find(',') == std::string::npos : Begins(kAll, typed))) {
            named.assign(categories.size(), true);
            // In a do-while, continue goes to the condition: items after Alle are still read, and
            // an unknown one still refuses the answer.
            continue;
        }
        category = category ? category : FindPresetCategory(categories, item);
        if (!category) {
            unknown = item;
            return false;
        }
        // The index is the pointer's distance from the start, so category has to point into this
        // very vector, not at a copy.
        named[size_t(category - categories.data())] = true;
    } while (at != std::string::npos);
    chosen = named;
    return true;
}

bool AskCheckCategories(const std::vector<PresetCategoryChoice>& categories, CategoryMask& chosen) {
    std::string words = "Alle";
    for (const PresetCategoryChoice& category : categories) {
        words += "/" + category.word;
    }
    const std::string prompt = "Kategorien [" + words + "] <Alle>: ";
    for (;;) {
        std::string answer;
        if (!Ask(prompt, answer)) {
            return false;
        }
        std::string unknown;
        if (ParseCheckCategories(categories, answer, chosen, unknown)) {
            return true;
        }
        acutPrintf("\nUnbekannte Kategorie \"%s\": erwartet wird Alle, eine der Kategorien in [] "
                   "oder ihr Anfang, mehrere durch Kommas getrennt.",
                   unknown.c_str());
    }
}
