#include "presets/preset_color.h"

#include <stdlib.h>

long PresetColourNumber(const std::string& text) {
    // strtol reads what atoi reads and saturates where atoi wraps.
    return strtol(text.c_str(), nullptr, 10);
}

int PresetColourIndex(const std::string& text) {
    const long number = PresetColourNumber(text);
    return number >= 1 && number <= 255 ? static_cast<int>(number) : 0;
}

std::string PresetColourDigits(const std::string& text) {
    const int index = PresetColourIndex(text);
    return index != 0 ? std::to_string(index) : std::string();
}
