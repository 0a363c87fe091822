// Saving the values of one preset section together.
#pragma once
#include <initializer_list>
#include <string>

#include "presets/preset_save_failure.h"

struct PresetEntry {
    const char* key;
    std::string value;
};

// Writes the entries into the section, in order, all or none: the file changes in
// one step, and after any failure it is exactly as it was. False on a failure, whose
// cause then goes to *failure when given.
bool SavePresetValues(const std::string& path, const char* section,
                      std::initializer_list<PresetEntry> entries,
                      SaveFailureCause* failure = nullptr);
