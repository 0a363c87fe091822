/*
 * Turns the text fields of a LayerPreset into typed layer properties and words the German notices
 * about values it can't use. An empty lineweight, plot or description field leaves its has-flag
 * untouched, while a bad value still sets the flag and falls back to a default. Nothing is printed
 * here: the notices go back in the result or as returned strings. The linetype name passes through
 * unchecked.
 */
#include "reactor/preset_properties.h"

#include "hostapi/database.h"

#include <errno.h>
#include <stdlib.h>

namespace {

const AcDb::LineWeight kStandardLineweights[] = {
    AcDb::kLnWt000, AcDb::kLnWt005, AcDb::kLnWt009, AcDb::kLnWt013, AcDb::kLnWt015, AcDb::kLnWt018,
    AcDb::kLnWt020, AcDb::kLnWt025, AcDb::kLnWt030, AcDb::kLnWt035, AcDb::kLnWt040, AcDb::kLnWt050,
    AcDb::kLnWt053, AcDb::kLnWt060, AcDb::kLnWt070, AcDb::kLnWt080, AcDb::kLnWt090, AcDb::kLnWt100,
    AcDb::kLnWt106, AcDb::kLnWt120, AcDb::kLnWt140, AcDb::kLnWt158, AcDb::kLnWt200, AcDb::kLnWt211,
};

// A whole decimal number and nothing else; the profile read has taken the blanks
// around it off already.
bool WholeNumber(const std::string& text, long& number) {
    // strtol converts nothing from an empty text and leaves end on the terminator, so the test
    // below would accept it as 0.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // strtol doesn't reset errno, so an older error would refuse a good number; an overflow sets
    // it. "25mm" fails because end stops at the m.
    errno = 0;
    number = strtol(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

// Leaves weight unwritten when it returns false, so the caller must supply the fallback itself. 25
// is taken, 26 isn't rounded but refused.
bool StandardLineweight(long value, AcDb::LineWeight& weight) {
    if (value == AcDb::kLnWtByLwDefault) {
        weight = AcDb::kLnWtByLwDefault;
        return true;
    }
    for (AcDb::LineWeight standard : kStandardLineweights) {
        if (value == standard) {
            weight = standard;
            return true;
        }
    }
    return false;
}

// Built from the table the check uses, so a new weight shows up in the notice too; only the -3 is
// written by hand.
std::string AllowedLineweights() {
    std::string list;
    for (AcDb::LineWeight standard : kStandardLineweights) {
        list += (list.empty() ? "" : ", ") + std::to_string(int(standard));
    }
    return list + " oder -3";
}

// Texts in Windows-1252; a hex escape is closed by ending the literal.
std::string ForLayer(const std::string& layerName) {
    return std::string(" f\xFC") + "r Layer \"" + layerName + "\"";
}

} // namespace

PresetProperties ParsePresetProperties(const LayerPreset& preset) {
    PresetProperties result;
    LayerProperties& layer = result.layer;
    layer.linetype = preset.linetype;
    if (!preset.lineweight.empty()) {
        layer.hasLineweight = true;
        long value = 0;
        if (!WholeNumber(preset.lineweight, value) ||
            !StandardLineweight(value, layer.lineweight)) {
            layer.lineweight = AcDb::kLnWtByLwDefault;
            result.notices.push_back(std::string("\nLinienst\xE4") + "rke \"" + preset.lineweight +
                                     "\"" + ForLayer(preset.name) + " ist ung\xFC" +
                                     "ltig (erlaubt: " + AllowedLineweights() + "): Vorgabe.");
        }
    }
    if (!preset.plot.empty()) {
        layer.hasPlottable = true;
        // Everything but "0" plots, so "2" gives true and a notice.
        layer.plottable = preset.plot != "0";
        if (preset.plot != "0" && preset.plot != "1") {
            result.notices.push_back("\nPlotten \"" + preset.plot + "\"" + ForLayer(preset.name) +
                                     " ist ung\xFC" + "ltig (erwartet 0 oder 1): 1.");
        }
    }
    if (!preset.description.empty()) {
        layer.hasDescription = true;
        // What the host does not keep is cut off without a word.
        layer.description = preset.description.substr(0, AcDb::kMaxLayerDescriptionLength);
    }
    return result;
}

std::string LinetypeNotFoundNotice(const std::string& linetype, const std::string& layerName) {
    // ACDB_CONTINUOUS_LINETYPE is joined to its neighbours at compile time and must stay a string
    // literal.
    return "\nLinientyp \"" + linetype + "\" nicht gefunden: Layer \"" + layerName + "\" erh\xE4" +
           "lt \"" ACDB_CONTINUOUS_LINETYPE "\".";
}

std::string PropertiesForcedNotice(const std::string& layerName) {
    return "\nEigenschaften von Layer \"" + layerName + "\" angeglichen.";
}
