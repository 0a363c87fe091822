// The prompts of -Layervorgabe. Each asks again after an answer it refuses, with a
// line that says what it expects.
#pragma once
#include "presets/preset_categories.h"

#include <string>
#include <vector>

enum PromptOutcome {
    kPromptAnswered,
    kPromptListWanted, // the answer was "?"
    kPromptCancelled,  // ESC, or the input ended
};

// Enter takes the first category.
PromptOutcome AskCategory(const std::vector<PresetCategoryChoice>& choices,
                          const PresetCategoryChoice*& chosen);
// Enter takes offered; a name of blanks only is refused, blanks around one dropped.
PromptOutcome AskLayerName(const std::string& word, const std::string& offered, std::string& name);
// Enter takes offered; anything but a whole number from 1 to 255 is refused. The
// colour comes back as its number without leading zeros.
PromptOutcome AskLayerColor(const std::string& word, const std::string& offered,
                            std::string& color);

// The colour index a typed answer names, 1 to 255 in decimal digits; 0 when it
// names none. Stricter than the reading of a stored colour text: an answer is
// taken only in the form in which it is stored.
int ColorIndexOf(const std::string& text);
