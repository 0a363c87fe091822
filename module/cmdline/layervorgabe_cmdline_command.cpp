/*
 * Runs the prompts in turn, category, layer name and colour, and ends with a single save. The
 * categories are built from the command entries of the preset file in force, and Enter takes the
 * stored value, or the category's default where none is stored. Nothing is written before the last
 * answer, so a cancel at any prompt leaves the file as it was. A cancel and a failed save are also
 * reported through the command status.
 */
#include "cmdline/layervorgabe_cmdline_command.h"

#include "presets/preset_categories.h"
#include "cmdline/preset_prompts.h"
#include "cmdline/preset_save.h"
#include "hostapi/cmdline.h"
#include "hostapi/commands.h"
#include "presets/preset_color.h"
#include "presets/preset_file.h"
#include "presets/preset_file_in_force.h"
#include "presets/preset_names.h"

#include <string>
#include <vector>

namespace {

// The file as this command sees it: read anew at each use.
struct PresetSource {
    std::string path;
    bool exists;

    // A missing file and an unset value both come back empty, which later makes the category's
    // default the offer.
    std::string Read(const std::string& section, const char* key) const {
        return exists ? ReadPresetValue(path, section.c_str(), key) : std::string();
    }
};

// The value "Wand" with quotes gives: Layer "Wand". An empty one gives: Layer nicht gesetzt.
std::string Shown(const char* what, const std::string& value, bool quoted) {
    if (value.empty()) {
        return std::string(what) + " nicht gesetzt";
    }
    return std::string(what) + (quoted ? " \"" + value + "\"" : " " + value);
}

// With another file than the installation's allowed, the list says first which
// file it shows.
void ListPresets(const PresetFileChoice& inForce, const PresetSource& file,
                 const std::vector<PresetCategoryChoice>& choices,
                 const std::vector<CommandMapEntry>& commandEntries) {
    if (ChoiceNamesFile(inForce)) {
        // Passed as an argument and not as the format, so that a percent sign in the path is
        // printed as it is.
        acutPrintf("%s", PlaceLine(inForce.place).c_str());
    }
    for (const PresetCategoryChoice& choice : choices) {
        acutPrintf("\n%s: %s, %s", choice.word.c_str(),
                   Shown("Layer", file.Read(choice.section, kLayerNameKey), true).c_str(),
                   Shown("Farbe", file.Read(choice.section, kLayerColorKey), false).c_str());
    }
    if (!commandEntries.empty()) {
        acutPrintf("\n[Befehle]");
        for (const CommandMapEntry& entry : commandEntries) {
            acutPrintf("\n%s=%s", entry.pattern.c_str(), entry.section.c_str());
        }
    }
}

void EndCancelled() {
    acutPrintf("\n*Abbruch*");
    acedSetCommandStatus(RTCAN);
}

} // namespace

void LayervorgabeCmdlineCommand() {
    // A copy: a command run inside a prompt chooses anew for itself.
    const PresetFileChoice inForce = PresetFileForCommand();
    PresetSource file{inForce.place.path, inForce.found};
    const std::vector<CommandMapEntry> commandEntries =
        file.exists ? ReadCommandMap(file.path) : std::vector<CommandMapEntry>();
    // chosen will point into this list, so the list has to stay unchanged until the command ends.
    const std::vector<PresetCategoryChoice> choices = PresetCategoryChoices(commandEntries);

    const PresetCategoryChoice* chosen = nullptr;
    // Only the wish for the list comes round again; an unknown answer is dealt with inside
    // AskCategory.
    for (;;) {
        const PromptOutcome outcome = AskCategory(choices, chosen);
        if (outcome == kPromptCancelled) {
            return EndCancelled();
        }
        if (outcome == kPromptAnswered) {
            break;
        }
        ListPresets(inForce, file, choices, commandEntries);
    }

    const std::string storedName = file.Read(chosen->section, kLayerNameKey);
    const std::string storedColor = file.Read(chosen->section, kLayerColorKey);
    std::string name;
    if (AskLayerName(chosen->word, storedName.empty() ? chosen->defaultName : storedName, name) ==
        kPromptCancelled) {
        return EndCancelled();
    }
    std::string color;
    // Offered as the switch reads it, in digits, so that Enter takes it.
    const std::string storedIndex = PresetColourDigits(storedColor);
    // A stored text that yields no digits counts as unset here, and the default is offered.
    const std::string& offeredColor = storedIndex.empty() ? chosen->defaultColor : storedIndex;
    if (AskLayerColor(chosen->word, offeredColor, color) == kPromptCancelled) {
        return EndCancelled();
    }

    // Both values go into one call, so that a new name is not stored beside an old colour.
    const PresetSaveResult saved = SavePresetValues(
        inForce.place, chosen->section.c_str(), {{kLayerNameKey, name}, {kLayerColorKey, color}});
    if (!saved.saved) {
        acutPrintf("\nDie Vorgaben f\xFCr %s konnten nicht in \"%s\" gespeichert werden. %s",
                   chosen->word.c_str(), saved.path.c_str(),
                   SaveFailureWords(saved.failure).c_str());
        acedSetCommandStatus(RTERROR);
        return;
    }
    if (saved.intoUserFile) {
        acutPrintf("%s", SavedIntoUserFileLine(saved, inForce.place).c_str());
    }
    acutPrintf("\nVorgaben f\xFCr %s gespeichert.", chosen->word.c_str());
}
