// Small text helpers of the host: printf-style formatting into a growing buffer,
// and answers and lines without their surrounding blanks.
#pragma once
#include <stdarg.h>
#include <string>
#include <string.h>
#include <windows.h>

std::string formatTextV(const char* format, va_list args);
std::string formatText(const char* format, ...);

// The text without the spaces, tabs and line ends before and after it: the one
// rule for a typed answer, a command name and a line of the host's files. Inline,
// so that the host shell, a program of its own, uses the same rule as the host's
// commands.
inline std::string withoutBlanksAround(const std::string& text) {
    const char blanks[] = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
// A null text is the empty one.
inline std::string withoutBlanksAround(const char* text) {
    return withoutBlanksAround(std::string(text ? text : ""));
}

// Esc at a host prompt: the word ESC in any case, or the escape character itself.
inline bool isCancelAnswer(const char* text) {
    return lstrcmpiA(text, "ESC") == 0 || strcmp(text, "\x1b") == 0;
}
