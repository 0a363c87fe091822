#include "check/check_run.h"

#include "check/object_move.h"
#include "dialog/layervorgabe_command.h"
#include "hostapi/cmdline.h"
#include "hostapi/commands.h"
#include "layers/layer_operations.h"
#include "presets/preset_file.h"
#include "presets/preset_file_in_force.h"
#include "presets/preset_lookup.h"
#include "presets/preset_names.h"
#include "presets/preset_sections_kept.h"
#include "presetlayer/preset_layer.h"
#include "presetlayer/switch_notices.h"

namespace {

std::shared_ptr<const PresetFileSections> SectionsInForce(const PresetFileChoice& choice) {
    // One read of the file for every section the check needs, parsed only when its
    // bytes differ from those of the last check: the choice's, made at this start.
    return choice.sections ? choice.sections : ThePresetSectionsKept().Of(choice.place.path);
}

// The preset layer made ready to take the objects: created as the switch creates
// it, or thawed under Auftauen=1. Null when it cannot take them.
AcDbObjectId ReadyPresetLayer(const CheckTarget& target) {
    const char* name = target.preset.name.c_str();
    AcDbObjectId layer = FindLayerId(name);
    if (layer.isNull()) {
        bool existing = false;
        if (!ProvidePresetLayer(target.preset, target.values,
                                "die Objekte bleiben auf ihren Layern.", existing)) {
            return AcDbObjectId();
        }
        return FindLayerId(name);
    }
    if (target.thaw && ThawLayer(name)) {
        SayLayerThawed(target.preset.name);
    }
    return layer;
}

} // namespace

std::vector<PresetCategoryChoice> CheckCategoriesInForce() {
    const PresetFileChoice& choice = PresetFileForCommand();
    if (!choice.found) {
        return PresetCategoryChoices({});
    }
    return PresetCategoryChoices(
        CommandMapOf(SectionsInForce(choice)->Section(kCommandMapSection)));
}

bool AskWhatToCheck(CheckAction& action, CategoryMask& chosen) {
    return AskCheckAction(action) && AskCheckCategories(CheckCategoriesInForce(), chosen);
}

bool ReadCheckPresets(CheckPresets& presets) {
    // The choice of the file in force searched for it already: no second search.
    const PresetFileChoice& choice = PresetFileForCommand();
    presets.path = choice.place.path;
    if (!choice.found) {
        // The lookup's box and the preset dialog, once for the whole check; what the
        // dialog saved is checked with.
        LookupLayerName(kHatchSection, &LayervorgabeCommand);
        if (!PresetFileExists(presets.path)) {
            acutPrintf("\nOhne Layervoreinstellung wird nichts gepr\xFC"
                       "ft.");
            acedSetCommandStatus(RTERROR);
            return false;
        }
        presets.sections = ThePresetSectionsKept().Of(presets.path);
    } else {
        presets.sections = SectionsInForce(choice);
    }
    const PresetFileSections& file = *presets.sections;
    presets.categories = PresetCategoryChoices(CommandMapOf(file.Section(kCommandMapSection)));
    presets.objectEntries = ObjectMapOf(file.Section(kObjectMapSection));
    std::vector<std::string> entryNotices;
    ObjectCategories types(presets.categories, presets.objectEntries, entryNotices);
    for (const std::string& notice : entryNotices) {
        Say(notice);
    }
    presets.options = PresetOptionsOf(file.Section(kOptionsSection));
    presets.presets = ReadTargetPresets(file, presets.categories);
    return true;
}

DrawingCheck CheckWorkingDrawing(const CheckPresets& presets) {
    DrawingCheck check;
    check.targets = presets.presets;
    FindTargetLayers(check.targets, presets.options);
    // Made anew for each drawing: it knows a type by the address of its name, which
    // holds only for the walk of one drawing.
    std::vector<std::string> entryNotices;
    ObjectCategories types(presets.categories, presets.objectEntries, entryNotices);
    check.tally = TallyModelSpace(types, check.targets);
    return check;
}

bool AnythingOffItsLayer(const DrawingCheck& check, const CategoryMask& chosen) {
    for (size_t i = 0; i < check.tally.categories.size(); ++i) {
        if (chosen[i] && check.tally.categories[i].notOnPreset > 0) {
            return true;
        }
    }
    return false;
}

bool AnythingToMove(const DrawingCheck& check, const CategoryMask& chosen) {
    for (size_t i = 0; i < check.tally.categories.size(); ++i) {
        if (chosen[i] && !check.tally.categories[i].moves.empty()) {
            return true;
        }
    }
    return false;
}

std::vector<CategoryMoved> MoveChosen(const DrawingCheck& check, const CategoryMask& chosen,
                                      bool byLayerLook) {
    std::vector<CategoryMoved> outcomes(check.targets.size());
    for (size_t i = 0; i < check.targets.size(); ++i) {
        const CategoryTally& counts = check.tally.categories[i];
        CategoryMoved& outcome = outcomes[i];
        outcome.stayedLocked = counts.onLockedLayers;
        if (!chosen[i] || counts.moves.empty()) {
            continue;
        }
        const AcDbObjectId layer = ReadyPresetLayer(check.targets[i]);
        if (layer.isNull()) {
            outcome.failed = int(counts.moves.size());
            continue;
        }
        const MoveOutcome moved = MoveObjects(counts.moves, layer, byLayerLook);
        outcome.moved = moved.moved;
        outcome.stayedLocked += moved.stayedLocked;
        outcome.failed = moved.failed;
    }
    return outcomes;
}
