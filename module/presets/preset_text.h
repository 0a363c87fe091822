// Small text rules of the preset file's entries and of the answers typed for them.
#pragma once
#include "presets/profile_text.h"

#include <string>
#include <windows.h>

// Upper case by the ANSI code page's rules, as the host compares names of
// commands, layers and linetypes: the one rule the module compares such names by.
inline std::string UpperText(std::string text) {
    if (!text.empty()) {
        CharUpperBuffA(&text[0], DWORD(text.size()));
    }
    return text;
}

inline char UpperChar(char c) {
    CharUpperBuffA(&c, 1);
    return c;
}

inline bool SameHostName(const char* a, const char* b) {
    return UpperText(a) == UpperText(b);
}
