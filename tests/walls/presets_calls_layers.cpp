// A source of presets' kind that calls a function of layers, declared by hand as
// its header would declare it: it compiles, as no include wall can see it, and
// only the link-level check of the folders finds the use (check_link_probe.sh).
#include <string>

std::string RefusedLayerNameText(const char* fieldLabel, const std::string& name);

int PresetsCallsLayers() {
    return static_cast<int>(RefusedLayerNameText("Schraffur", "a|b").size());
}
