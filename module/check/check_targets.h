// The preset layer of each category as the check finds it: the preset read as a
// switch reads it, and whether objects can be moved onto that layer.
#pragma once
#include "layers/layer_operations.h"
#include "presets/preset_categories.h"
#include "presets/preset_file_sections.h"
#include "presets/preset_lookup.h"
#include "presets/preset_options.h"
#include "presetlayer/preset_layer.h"

#include <string>
#include <vector>

enum class TargetUse {
    kUsable,
    kNameRefused, // the host takes no layer of that name
    kLocked,      // nothing is moved onto a locked layer
    kFrozen,      // what is moved there would vanish from view; Auftauen=1 thaws it
};

struct CheckTarget {
    std::string word; // the category as the user knows it
    LayerPreset preset;
    PresetLayerValues values;
    AcDbObjectId layerId; // null while the drawing lacks the layer
    LayerState state;
    TargetUse use = TargetUse::kUsable;
    // Frozen or off, and [Optionen] Auftauen=1: thawed and switched on before moving.
    bool thaw = false;

    bool usable() const { return use == TargetUse::kUsable; }
};

// One target per category, in the categories' order, from the preset file, with the
// warnings and fallbacks of the lookups; its layer not yet looked for.
std::vector<CheckTarget> ReadTargetPresets(const PresetFileSections& file,
                                           const std::vector<PresetCategoryChoice>& categories);
// Each target's preset layer as the working drawing holds it, and whether it can
// take objects.
void FindTargetLayers(std::vector<CheckTarget>& targets, const PresetOptions& options);
