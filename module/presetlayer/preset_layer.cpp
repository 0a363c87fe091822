/*
 * Reading a preset and applying it are separate steps here: the values are parsed once, handed to
 * EnsureLayer, and its result then decides which lines the user sees.
 */
#include "presetlayer/preset_layer.h"

#include "layers/layer_operations.h"
#include "presets/preset_color.h"
#include "presetlayer/switch_notices.h"

PresetLayerValues ReadPresetLayerValues(const LayerPreset& preset) {
    return PresetLayerValues{PresetColourIndex(preset.colour), ParsePresetProperties(preset)};
}

void SayPropertyNotices(const PresetLayerValues& values, const std::string& name,
                        bool linetypeFound) {
    for (const std::string& notice : values.properties.notices) {
        Say(notice);
    }
    if (!linetypeFound) {
        Say(LinetypeNotFoundNotice(values.properties.layer.linetype, name));
    }
}

bool ProvidePresetLayer(const LayerPreset& preset, const PresetLayerValues& values,
                        const std::string& refusalConsequence, bool& existing) {
    const std::string& name = preset.name;
    bool linetypeFound = true;
    // Index 0 stands for a colour text that means none; the layer then gets the fallback, and the
    // same test below leads to SayColourInvalid.
    const EnsuredLayer ensured =
        EnsureLayer(name.c_str(), values.colourIndex ? values.colourIndex : kFallbackLayerColour,
                    values.properties.layer, linetypeFound);
    existing = ensured == EnsuredLayer::kExisting;
    if (ensured == EnsuredLayer::kRefused) {
        SayNameRefused(name, refusalConsequence);
        return false;
    }
    // For an existing layer the parsed notices stay unprinted, since they concern values it was
    // not given.
    if (ensured == EnsuredLayer::kCreated) {
        if (!values.colourIndex) {
            SayColourInvalid(preset.colour, name);
        }
        SayPropertyNotices(values, name, linetypeFound);
    }
    return true;
}
