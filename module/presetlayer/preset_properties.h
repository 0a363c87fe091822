// The optional properties of a preset read as the layer can take them. A value
// that cannot be used gives its stand-in and a line for the command line, which is
// printed only when the properties are given to a layer.
#pragma once
#include "layers/layer_properties.h"
#include "presets/preset_lookup.h"

#include <string>
#include <vector>

struct PresetProperties {
    LayerProperties layer;
    std::vector<std::string> notices; // each begins with a line break
};

// For the preset layer of that name.
PresetProperties ParsePresetProperties(const LayerPreset& preset);
