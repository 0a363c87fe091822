#include "dialog/typed_field_check.h"

#include "presets/preset_text.h"

int TypedColorIndex(const std::string& text) {
    const std::string digits = WithoutProfileBlanks(text);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    // Leading zeros are digits all the same; the length test keeps the sum in range.
    const size_t significant = digits.find_first_not_of('0');
    if (significant == std::string::npos || digits.size() - significant > 3) {
        return 0;
    }
    const int index = std::stoi(digits.substr(significant));
    return index <= 255 ? index : 0;
}

bool IsBlankLayerName(const std::string& name) {
    // What the file would give back of it: a name of blanks alone is stored empty.
    return WithoutProfileBlanks(name).empty();
}

std::string BlankLayerNameText(const char* rowLabel) {
    return std::string("Der Layername f\xFC") + "r " + rowLabel +
           " darf nicht leer sein: erwartet wird ein Name.";
}

std::string RefusedColorText(const char* rowLabel, const std::string& typed) {
    return std::string("Ung\xFC") + "ltige Farbe \"" + typed + "\" f\xFC" + "r " + rowLabel +
           ": erwartet wird eine ganze Zahl von 1 bis 255 oder ein Eintrag der Liste.";
}
