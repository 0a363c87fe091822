// Small text helpers of the host: printf-style formatting into a growing buffer,
// and answers without their surrounding blanks.
#pragma once
#include <stdarg.h>
#include <string>
#include <string.h>
#include <windows.h>

std::string formatTextV(const char* format, va_list args);
std::string formatText(const char* format, ...);

// The text without leading and trailing blanks and tabs. Inline, so that the host
// shell, a program of its own, uses the same rule as the host's commands.
inline std::string trimmed(const char* text) {
    std::string line = text;
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// Esc at a host prompt: the word ESC in any case, or the escape character itself.
inline bool isCancelAnswer(const char* text) {
    return lstrcmpiA(text, "ESC") == 0 || strcmp(text, "\x1b") == 0;
}
