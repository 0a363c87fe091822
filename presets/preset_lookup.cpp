/*
 * Reads a section's layer name or colour from the preset file, warning and substituting a default
 * when the entry is empty; both lookups share one routine and differ only in the key record
 * passed.
 */
#include "presets/preset_lookup.h"

#include "presets/preset_file.h"
#include "ui/layervorgabe_command.h"

#include <windows.h>

namespace {

struct PresetKey {
    const char* key;
    const char* warning;
    const char* fallback;
};

const PresetKey kLayerName = {"Layername",
                              "Vorgabelayer nicht gefunden!\n\nLayer \"0\" wird verwendet", "0"};
// The hex escape ends at the r, which is no hex digit; a letter from a to f there would be read
// into it.
const PresetKey kLayerColor = {
    "Layerfarbe", "Vorgabefarbe f\xFCr Layer nicht gefunden!\n\nFarbe \"rot\" wird verwendet", "1"};

const char kCaption[] = "Achtung !!!";
const UINT kWarningStyle = MB_OK | MB_ICONWARNING; // 0x30

std::string LookupPresetValue(const char* section, const PresetKey& key) {
    const std::string path = GetPresetFilePath();
    if (!PresetFileExists(path)) {
        MessageBoxA(nullptr, "Layervoreinstellung nicht gefunden", kCaption, kWarningStyle);
        // What the user saves here counts from the next command start on.
        LayervorgabeCommand();
        // The only empty result: an empty entry gets a non-empty fallback below, so callers can
        // tell a missing file from a missing entry.
        return std::string();
    }
    std::string value = ReadPresetValue(path, section, key.key);
    if (value.empty()) {
        MessageBoxA(nullptr, key.warning, kCaption, kWarningStyle);
        value = key.fallback;
    }
    return value;
}

} // namespace

std::string LookupLayerName(const char* section) {
    return LookupPresetValue(section, kLayerName);
}

std::string LookupLayerColor(const char* section) {
    return LookupPresetValue(section, kLayerColor);
}
