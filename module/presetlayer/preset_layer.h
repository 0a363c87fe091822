// The preset layer made as a preset asks: created with the preset's colour and
// properties unless the drawing has it, with the lines a user needs. The switch
// and the check of existing objects make it alike.
#pragma once
#include "presets/preset_lookup.h"
#include "presetlayer/preset_properties.h"

#include <string>

// What the preset gives a layer beyond its name, read once per use.
struct PresetLayerValues {
    int colourIndex; // 1 to 255; 0 when the preset's text means none
    PresetProperties properties;
};

PresetLayerValues ReadPresetLayerValues(const LayerPreset& preset);

// Says the lines of properties that were given to a layer.
void SayPropertyNotices(const PresetLayerValues& values, const std::string& name,
                        bool linetypeFound);

// Creates the preset layer with the preset's colour and properties unless the
// drawing has it. False when the host refused the name, which is said with the
// consequence given; every other line a user needs is printed too.
bool ProvidePresetLayer(const LayerPreset& preset, const PresetLayerValues& values,
                        const std::string& refusalConsequence, bool& existing);
