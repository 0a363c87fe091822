/*
 * Turns the texts of a preset into typed layer properties. An empty lineweight, plot or
 * description leaves its has-flag alone; an unusable lineweight or plot text still sets the flag,
 * with a substitute value and a notice.
 */
#include "presetlayer/preset_properties.h"
#include "presetlayer/switch_notices.h"

#include "hostapi/database.h"

#include <errno.h>
#include <stdlib.h>

namespace {

// A whole decimal number and nothing else; the profile read has taken the blanks
// around it off already.
bool WholeNumber(const std::string& text, long& number) {
    // strtol reads an empty text as 0 and stops at its terminator, which would pass the test
    // below.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // strtol sets errno only on failure, so an ERANGE left from earlier would refuse a good
    // number.
    errno = 0;
    number = strtol(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

bool StandardLineweight(long value, AcDb::LineWeight& weight) {
    if (value == AcDb::kLnWtByLwDefault) {
        weight = AcDb::kLnWtByLwDefault;
        return true;
    }
    for (AcDb::LineWeight standard : AcDb::kStandardLineWeights) {
        if (value == standard) {
            weight = standard;
            return true;
        }
    }
    return false;
}

} // namespace

PresetProperties ParsePresetProperties(const LayerPreset& preset) {
    PresetProperties result;
    LayerProperties& layer = result.layer;
    layer.linetype = preset.linetype;
    if (!preset.lineweight.empty()) {
        layer.hasLineweight = true;
        long value = 0;
        // For "12x" the parse stops at x, so the table is not searched and the default weight is
        // set.
        if (!WholeNumber(preset.lineweight, value) ||
            !StandardLineweight(value, layer.lineweight)) {
            layer.lineweight = AcDb::kLnWtByLwDefault;
            result.notices.push_back(LineweightInvalidNotice(preset.lineweight, preset.name));
        }
    }
    if (!preset.plot.empty()) {
        layer.hasPlottable = true;
        // Text "2" makes the layer plottable and adds a notice.
        layer.plottable = preset.plot != "0";
        if (preset.plot != "0" && preset.plot != "1") {
            result.notices.push_back(PlotInvalidNotice(preset.plot, preset.name));
        }
    }
    if (!preset.description.empty()) {
        layer.hasDescription = true;
        // What the host does not keep is cut off without a word.
        layer.description = preset.description.substr(0, AcDb::kMaxLayerDescriptionLength);
    }
    return result;
}
