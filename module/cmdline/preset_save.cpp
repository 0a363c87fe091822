#include "cmdline/preset_save.h"

#include "presets/preset_file_update.h"

bool SavePresetValues(const std::string& path, const char* section,
                      std::initializer_list<PresetEntry> entries, SaveFailureCause* failure) {
    PresetFileUpdate update(path);
    bool saved = true;
    for (const PresetEntry& entry : entries) {
        if (!update.Write(section, entry.key, entry.value)) {
            saved = false;
            break;
        }
    }
    saved = saved && update.Commit();
    if (!saved && failure) {
        *failure = update.Failure();
    }
    return saved;
}
