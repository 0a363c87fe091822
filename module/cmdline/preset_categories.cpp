/*
 * Builds the list of categories a user can choose from and finds one of them by a typed answer.
 * The three built-in ones come first; a further section named by an entry of the form
 * pattern=section is added once, with its own name as word, section and default layer name.
 */
#include "cmdline/preset_categories.h"

#include "cmdline/answer_text.h"
#include "presets/command_map.h"
#include "presets/preset_names.h"

#include <string.h>
#include <windows.h>

namespace {

// A further category's own colour when the file has none: the host's neutral one.
const char kFurtherDefaultColor[] = "7";

bool SameNoCase(const std::string& a, const std::string& b) {
    return UpperText(a) == UpperText(b);
}

} // namespace

std::vector<std::string> CommandTableEntries(const std::string& path) {
    std::vector<std::string> entries;
    for (const CommandMapEntry& entry : ReadCommandMap(path)) {
        entries.push_back(entry.pattern + "=" + entry.section);
    }
    return entries;
}

std::vector<PresetCategoryChoice>
PresetCategoryChoices(const std::vector<std::string>& commandEntries) {
    std::vector<PresetCategoryChoice> choices = {
        {"Schraffur", kHatchSection, "Schraffur", "1"},
        {"Bemassung", kDimensionSection, "Bemassung", "3"},
        {"Text", kTextSection, "Text", "2"},
    };
    for (const std::string& entry : commandEntries) {
        // The first = splits the entry: "WAND*=Wand" gives "Wand". Without one, find returns npos,
        // npos + 1 is 0, and the whole entry counts as the section.
        const std::string section = WithoutBlanks(entry.substr(entry.find('=') + 1));
        // The file's own sections are no categories: writing a layer's keys into
        // them would make new command entries or options of them.
        bool known = section.empty() || SameNoCase(section, kCommandMapSection) ||
                     SameNoCase(section, kOptionsSection);
        for (const PresetCategoryChoice& choice : choices) {
            known = known || SameNoCase(choice.section, section);
        }
        if (!known) {
            choices.push_back({section, section, section, kFurtherDefaultColor});
        }
    }
    return choices;
}

// The result points into choices and holds only while that list is unchanged.
const PresetCategoryChoice* FindPresetCategory(const std::vector<PresetCategoryChoice>& choices,
                                               const std::string& answer) {
    // An empty answer would otherwise match as the beginning of the first category.
    if (answer.empty()) {
        return nullptr;
    }
    const std::string typed = UpperText(answer);
    for (const PresetCategoryChoice& choice : choices) {
        if (UpperText(choice.word) == typed) {
            return &choice;
        }
    }
    // Beginnings count only after all whole words: with "Wand2" listed before "Wand", typing
    // "wand" still finds "Wand". A beginning that fits several takes the first listed.
    for (const PresetCategoryChoice& choice : choices) {
        if (UpperText(choice.word).compare(0, typed.size(), typed) == 0) {
            return &choice;
        }
    }
    return nullptr;
}
