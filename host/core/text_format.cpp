/*
 * Formats printf-style text without cutting it: short results come from a stack buffer, longer
 * ones from a second pass into a string of the measured size.
 */
#include "core/text_format.h"

#include <stdio.h>

std::string formatTextV(const char* format, va_list args) {
    if (!format) {
        return std::string();
    }
    char small[512];
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs a copy of its own.
    va_copy(again, args);
    int length = vsnprintf(small, sizeof small, format, args);
    if (length < 0) {
        va_end(again);
        return std::string();
    }
    // The length excludes the terminator: 511 characters still fit, 512 take the second pass.
    if (static_cast<size_t>(length) < sizeof small) {
        va_end(again);
        return std::string(small, length);
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    vsnprintf(&text[0], text.size(), format, again);
    va_end(again);
    text.resize(length);
    return text;
}

std::string formatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatTextV(format, args);
    va_end(args);
    return text;
}
