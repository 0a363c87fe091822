/*
 * Collects the entries in one PresetFileUpdate and hands it to CommitToPlace only after every
 * write was accepted; the first refused write returns its cause and the path, with nothing
 * committed.
 */
#include "cmdline/preset_save.h"

#include "presets/preset_file_update.h"

PresetSaveResult SavePresetValues(const PresetPlace& place, const char* section,
                                  std::initializer_list<PresetEntry> entries) {
    PresetFileUpdate update(place.path);
    for (const PresetEntry& entry : entries) {
        if (!update.Write(section, entry.key, entry.value)) {
            PresetSaveResult refused;
            refused.path = place.path;
            refused.failure = update.Failure();
            return refused;
        }
    }
    return CommitToPlace(update, place);
}
