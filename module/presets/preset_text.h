// Small text rules of the preset file's entries and of the answers typed for them.
#pragma once
#include <string>
#include <windows.h>

// The text without the blanks and tabs around it.
inline std::string WithoutBlanks(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Upper case by the ANSI code page's rules, as the host compares names.
inline std::string UpperText(std::string text) {
    if (!text.empty()) {
        CharUpperBuffA(&text[0], DWORD(text.size()));
    }
    return text;
}
