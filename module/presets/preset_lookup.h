// The preset of one category: its layer name and colour, with the warnings and
// fallbacks a user sees when they are missing, and the layer's four optional
// properties, from the preset file in force for the running command
// (PresetFileForCommand).
#pragma once
#include "presets/preset_section.h"

#include <string>

// Opens the preset editor modally; the lookup runs it when the preset file is
// missing, so that the user can enter the presets. Whoever asks for a preset says
// which editor that is, so this folder needs nothing of the dialog's.
using OpenPresetEditor = void (*)();

// The Layername of the section; "0" after a warning when it is missing or empty;
// the empty text when the preset file is missing (after the box and the dialog).
std::string LookupLayerName(const char* section, OpenPresetEditor openEditor);
// The Layerfarbe of the section as stored; "1" after a warning when it is missing
// or empty; the empty text when the preset file is missing.
std::string LookupLayerColor(const char* section, OpenPresetEditor openEditor);

struct LayerPreset {
    std::string name;
    std::string colour;
    // The optional properties as stored; empty when the section has none.
    std::string linetype;
    std::string lineweight;
    std::string plot;
    std::string description;
};
// Both lookups, name first, with the same windows and results as LookupLayerName
// followed by LookupLayerColor, and the optional properties with them. When the name came from the
// file without a window, the colour is read from that file at once instead of searching for it
// again.
LayerPreset LookupLayerPreset(const char* section, OpenPresetEditor openEditor);
// Both values from a file that was just found, with the warnings and fallbacks of
// the lookups but no path for a missing file: for the user's own commands, which
// never lead into the dialog.
LayerPreset LookupLayerPresetInFile(const std::string& path, const char* section);
// The same from the section read already.
LayerPreset LayerPresetOfSection(const PresetSection& section);
