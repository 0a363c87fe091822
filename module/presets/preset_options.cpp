/*
 * Turns the text values of the options section into flags, by exact comparison with "1" or "0".
 */
#include "presets/preset_options.h"

#include "presets/preset_names.h"
#include "presets/preset_section.h"

PresetOptions ReadPresetOptions(const std::string& path) {
    return PresetOptionsOf(ReadPresetSection(path, kOptionsSection));
}

PresetOptions PresetOptionsOf(const PresetSection& section) {
    PresetOptions options;
    options.thawPresetLayer = section.Value(kThawOptionKey) == "1";
    // Tested against "0" because this option is on by default: a missing key reads as empty text,
    // which differs from "0" and keeps it on.
    options.restorePreviousLayer = section.Value(kRestoreOptionKey) != "0";
    options.forceProperties = section.Value(kForcePropertiesOptionKey) == "1";
    options.byLayerLook = section.Value(kByLayerOptionKey) == "1";
    options.projectPresets = section.Value(kProjectPresetsOptionKey) == "1";
    options.userPresets = section.Value(kUserPresetsOptionKey) == "1";
    return options;
}
