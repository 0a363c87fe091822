// Saving the values of one preset section together.
#pragma once
#include <initializer_list>
#include <string>

struct PresetEntry {
    const char* key;
    std::string value;
};

// Writes each entry into the section, in order, and stops at the first write that
// fails. False when a write failed.
bool SavePresetValues(const std::string& path, const char* section,
                      std::initializer_list<PresetEntry> entries);
