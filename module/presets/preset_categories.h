// The categories the command line offers: the three of the dialog, then the further
// sections that the user's command table [Befehle] names.
#pragma once
#include "presets/command_map.h"

#include <string>
#include <vector>

struct PresetCategoryChoice {
    std::string word;         // what the user types, and what the prompts call it
    std::string section;      // its section in the preset file
    std::string defaultName;  // offered when the file has no layer name for it
    std::string defaultColor; // offered when the file has no usable colour for it
};

// Schraffur, Bemassung and Text first, then each section the entries of [Befehle]
// name that is none of theirs, once, in the order of first mention. The file's
// own sections are none, nor the value of a key that is no command pattern but
// one of the keys of a category or of [Optionen] (Layerfarbe=3).
std::vector<PresetCategoryChoice>
PresetCategoryChoices(const std::vector<CommandMapEntry>& commandEntries);

// The category the answer names, without regard to case: the one whose word it is,
// else the first in list order whose word it begins. Null when none does.
const PresetCategoryChoice* FindPresetCategory(const std::vector<PresetCategoryChoice>& choices,
                                               const std::string& answer);
