#include "presets/preset_lookup.h"

#include "presets/preset_file.h"
#include "presets/preset_file_in_force.h"
#include "presets/preset_names.h"
#include "presets/preset_section.h"

#include <windows.h>

namespace {

struct PresetKey {
    const char* key;
    const char* warning;
    const char* fallback;
};

const PresetKey kLayerName = {kLayerNameKey,
                              "Vorgabelayer nicht gefunden!\n\nLayer \"0\" wird verwendet", "0"};
const PresetKey kLayerColor = {
    kLayerColorKey, "Vorgabefarbe f\xFCr Layer nicht gefunden!\n\nFarbe \"rot\" wird verwendet",
    "1"};

const char kCaption[] = "Achtung !!!";
const UINT kWarningStyle = MB_OK | MB_ICONWARNING; // 0x30

std::string ValueOrFallback(std::string value, const PresetKey& key) {
    if (value.empty()) {
        MessageBoxA(nullptr, key.warning, kCaption, kWarningStyle);
        value = key.fallback;
    }
    return value;
}

// The empty text, after telling the user and letting them enter the presets.
std::string PresetFileMissing(OpenPresetEditor openEditor) {
    MessageBoxA(nullptr, "Layervoreinstellung nicht gefunden", kCaption, kWarningStyle);
    // What the user saves here counts from the next command start on.
    openEditor();
    return std::string();
}

std::string LookupPresetValue(const char* section, const PresetKey& key,
                              OpenPresetEditor openEditor) {
    const std::string path = PresetFileForCommand().place.path;
    if (!PresetFileExists(path)) {
        return PresetFileMissing(openEditor);
    }
    return ValueOrFallback(ReadPresetValue(path, section, key.key), key);
}

// Found in the same read of the section as the name and the colour, so that a
// section without them costs nothing more.
void TakeProperties(const PresetSection& values, LayerPreset& preset) {
    preset.linetype = values.Value(kLinetypeKey);
    preset.lineweight = values.Value(kLineweightKey);
    preset.plot = values.Value(kPlotKey);
    preset.description = values.Value(kDescriptionKey);
}

// Everything a start needs from one read of the section, with the warnings and
// fallbacks of the lookups.
LayerPreset PresetFromSection(const PresetSection& values) {
    LayerPreset preset;
    preset.name = ValueOrFallback(values.Value(kLayerName.key), kLayerName);
    preset.colour = ValueOrFallback(values.Value(kLayerColor.key), kLayerColor);
    TakeProperties(values, preset);
    return preset;
}

} // namespace

std::string LookupLayerName(const char* section, OpenPresetEditor openEditor) {
    return LookupPresetValue(section, kLayerName, openEditor);
}

std::string LookupLayerColor(const char* section, OpenPresetEditor openEditor) {
    return LookupPresetValue(section, kLayerColor, openEditor);
}

LayerPreset LookupLayerPresetInFile(const std::string& path, const char* section) {
    return PresetFromSection(ReadPresetSection(path, section));
}

LayerPreset LayerPresetOfSection(const PresetSection& section) {
    return PresetFromSection(section);
}

LayerPreset LookupLayerPreset(const char* section, OpenPresetEditor openEditor) {
    LayerPreset preset;
    // The choice of the file searched for it already: no second search.
    const PresetFileChoice& choice = PresetFileForCommand();
    const std::string path = choice.place.path;
    if (!choice.found) {
        preset.name = PresetFileMissing(openEditor);
    } else {
        // The choice read the file once for the whole start: the section gives both
        // values as their own reads would, and the layer's other keys with them.
        const PresetSection values = choice.sections->Section(section);
        if (!values.Value(kLayerName.key).empty()) {
            // No window was shown and nothing ran since the search, so a second
            // search could only find what the first found; it would double the
            // file-system work of every preset command start.
            return PresetFromSection(values);
        }
        preset.name = ValueOrFallback(std::string(), kLayerName);
    }
    // A box or the dialog was shown: the user may have changed the file meanwhile,
    // so the colour is looked up from scratch.
    preset.colour = LookupLayerColor(section, openEditor);
    if (!preset.name.empty()) {
        TakeProperties(ReadPresetSection(path, section), preset);
    }
    return preset;
}
