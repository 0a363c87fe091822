// The prompts of the check's command-line forms: what to do, and which categories.
// Each asks again after an answer it cannot take, with a line that says why.
#pragma once
#include "presets/preset_categories.h"

#include <string>
#include <vector>

enum class CheckAction { kCheck, kMove };

// "Aktion [Prüfen/Verschieben] <Prüfen>: ", a word or its beginning in any case
// (Pruefen too); Enter is Prüfen. False on ESC or at the end of the input.
bool AskCheckAction(CheckAction& action);

// One flag per category, in the categories' order: whether the check takes it.
using CategoryMask = std::vector<bool>;

// "Kategorien [Alle/Schraffur/Bemassung/Text/...] <Alle>: ". False on ESC or at
// the end of the input.
bool AskCheckCategories(const std::vector<PresetCategoryChoice>& categories, CategoryMask& chosen);

// The categories an answer names: Alle (or Enter), one category, or several
// separated by commas, each by its word or leading letters as -LAYERVORGABE takes
// them (a category's whole word before Alle's beginning). False with the item
// that names none.
bool ParseCheckCategories(const std::vector<PresetCategoryChoice>& categories,
                          const std::string& answer, CategoryMask& chosen, std::string& unknown);
