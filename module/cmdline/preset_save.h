// Saving the values of one preset section together.
#pragma once
#include <initializer_list>
#include <string>

#include "presets/preset_place.h"
#include "presets/preset_save_place.h"

struct PresetEntry {
    const char* key;
    std::string value;
};

// Writes the entries into the section of the file in force, in order, all or none:
// the file changes in one step, and after any failure it is exactly as it was.
// When the installation's file cannot be written and the user may have presets of
// their own, they go into the user's file (CommitToPlace). The result says where
// they went, or why they could not be saved.
PresetSaveResult SavePresetValues(const PresetPlace& place, const char* section,
                                  std::initializer_list<PresetEntry> entries);
