#include "cmdline/preset_save.h"

#include "presets/preset_file_update.h"

bool SavePresetValues(const std::string& path, const char* section,
                      std::initializer_list<PresetEntry> entries) {
    PresetFileUpdate update(path);
    for (const PresetEntry& entry : entries) {
        if (!update.Write(section, entry.key, entry.value)) {
            return false;
        }
    }
    return update.Commit();
}
