// The options of the layer switch and of the check: the optional section
// [Optionen] of the preset file. A file without it gives the plain switch: a
// frozen or off layer stays so, the previous layer comes back, an existing layer
// keeps its properties.
#pragma once
#include "presets/preset_section.h"

#include <string>

struct PresetOptions {
    // Auftauen=1: a frozen or switched-off preset layer is thawed and switched on
    // when a command needs it. Any other value, or none, is 0.
    bool thawPresetLayer = false;
    // Zuruecksetzen=0: the previous layer is not put back when the command ends.
    // Any other value, or none, is 1.
    bool restorePreviousLayer = true;
    // EigenschaftenErzwingen=1: colour and properties of the preset are applied to
    // an existing preset layer at every switch too. Any other value, or none, is 0.
    bool forceProperties = false;
    // VonLayer=1: an object the check moves onto its preset layer also gets colour,
    // linetype and lineweight by layer. Any other value, or none, is 0.
    bool byLayerLook = false;
    // Projektvorgaben=1 and Benutzervorgaben=1: a clayer.ini in the working
    // drawing's folder, or in the user's settings folder, is the preset file in
    // force. Only the installation's file can turn them on; any other value, or
    // none, is 0.
    bool projectPresets = false;
    bool userPresets = false;
};

// One read of the section; the defaults when the file or the section is missing.
PresetOptions ReadPresetOptions(const std::string& path);
// The same from the section read already.
PresetOptions PresetOptionsOf(const PresetSection& section);
