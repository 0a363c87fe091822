#include "presets/preset_categories.h"

#include "presets/preset_text.h"
#include "presets/preset_names.h"

#include <string.h>
#include <windows.h>

namespace {

// A further category's own colour when the file has none: the host's neutral one.
const char kFurtherDefaultColor[] = "7";

// The keys of a category's section and of [Optionen]: written into [Befehle] by
// mistake they name no command, and their values no category.
bool IsPresetKey(const std::string& key) {
    for (const char* presetKey :
         {kLayerNameKey, kLayerColorKey, kLinetypeKey, kLineweightKey, kPlotKey, kDescriptionKey,
          kThawOptionKey, kRestoreOptionKey, kForcePropertiesOptionKey, kByLayerOptionKey,
          kProjectPresetsOptionKey, kUserPresetsOptionKey}) {
        if (SameProfileName(key, presetKey)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<PresetCategoryChoice>
PresetCategoryChoices(const std::vector<CommandMapEntry>& commandEntries) {
    std::vector<PresetCategoryChoice> choices = {
        {"Schraffur", kHatchSection, "Schraffur", "1"},
        {"Bemassung", kDimensionSection, "Bemassung", "3"},
        {"Text", kTextSection, "Text", "2"},
    };
    for (const CommandMapEntry& entry : commandEntries) {
        const std::string& section = entry.section;
        // The file's own sections are no categories: writing a layer's keys into
        // them would make new command entries or options of them.
        bool known = section.empty() || IsPresetKey(entry.pattern) ||
                     SameProfileName(section, kCommandMapSection) ||
                     SameProfileName(section, kOptionsSection);
        for (const PresetCategoryChoice& choice : choices) {
            known = known || SameProfileName(choice.section, section);
        }
        if (!known) {
            choices.push_back({section, section, section, kFurtherDefaultColor});
        }
    }
    return choices;
}

const PresetCategoryChoice* FindPresetCategory(const std::vector<PresetCategoryChoice>& choices,
                                               const std::string& answer) {
    if (answer.empty()) {
        return nullptr;
    }
    const std::string typed = UpperText(answer);
    for (const PresetCategoryChoice& choice : choices) {
        if (UpperText(choice.word) == typed) {
            return &choice;
        }
    }
    for (const PresetCategoryChoice& choice : choices) {
        if (UpperText(choice.word).compare(0, typed.size(), typed) == 0) {
            return &choice;
        }
    }
    return nullptr;
}
