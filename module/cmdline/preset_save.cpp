#include "cmdline/preset_save.h"

#include "presets/preset_file.h"

// One write per value for now: a failure after the first write leaves that value
// written. The saves of the file are to become all-or-nothing in one place, and
// this function is where the command line reaches it.
bool SavePresetValues(const std::string& path, const char* section,
                      std::initializer_list<PresetEntry> entries) {
    for (const PresetEntry& entry : entries) {
        if (!WritePresetValue(path, section, entry.key, entry.value)) {
            return false;
        }
    }
    return true;
}
