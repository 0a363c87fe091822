/*
 * Builds one target per category from the preset file, in the categories' order, and then fills in
 * for a drawing which layer each target has there and whether it can take objects.
 */
#include "check/check_targets.h"

#include "hostapi/layer_names.h"

std::vector<CheckTarget> ReadTargetPresets(const PresetFileSections& file,
                                           const std::vector<PresetCategoryChoice>& categories) {
    std::vector<CheckTarget> targets;
    for (const PresetCategoryChoice& category : categories) {
        CheckTarget target;
        target.word = category.word;
        target.preset = LayerPresetOfSection(file.Section(category.section.c_str()));
        target.values = ReadPresetLayerValues(target.preset);
        targets.push_back(target);
    }
    return targets;
}

void FindTargetLayers(std::vector<CheckTarget>& targets, const PresetOptions& options) {
    for (CheckTarget& target : targets) {
        const std::string& name = target.preset.name;
        // Every field that depends on the drawing is reset first, so nothing from an earlier one
        // survives, even when a refused name ends the pass early.
        target.layerId = AcDbObjectId();
        target.state = LayerState();
        target.use = TargetUse::kUsable;
        target.thaw = false;
        if (acdbLayerNameFault(name.c_str(), nullptr) != AcDb::kLayerNameValid) {
            target.use = TargetUse::kNameRefused;
            continue;
        }
        target.layerId = FindLayerId(name.c_str());
        target.state = ReadLayerState(target.layerId);
        target.thaw = options.thawPresetLayer && (target.state.frozen || target.state.off);
        // Locked is tested before frozen, and thawing does not lift it. A layer that is merely off
        // stays kUsable.
        if (target.state.locked) {
            target.use = TargetUse::kLocked;
        } else if (target.state.frozen && !target.thaw) {
            target.use = TargetUse::kFrozen;
        }
    }
}
