// One line of the preset file as the system's profile read takes it: nothing but
// blanks, a section's header, or an entry of a key, perhaps with a value. The
// save's line edit (preset_lines.h) reads the file's bytes with it, the read of
// all sections at once (preset_file_sections.h) the file's decoded text.
#pragma once
#include "presets/profile_text.h"

#include <string>

struct ProfileLine {
    enum Kind { kBlank, kHeader, kEntry };
    Kind kind = kBlank;
    // The line's content without the blanks around it.
    size_t contentStart = 0;
    size_t contentEnd = 0;
    // A header's name inside its brackets, or an entry's key before its '=', without
    // the blanks around it.
    size_t nameStart = 0;
    size_t nameEnd = 0;
    // An entry's value: after its '=' and the blanks that follow it, to contentEnd.
    // npos for an entry without '='.
    size_t valueStart = std::string::npos;

    bool HasValue() const { return valueStart != std::string::npos; }
};

// The line text[start, end), its line ending left out; positions count from text.
template <typename Char> ProfileLine ReadProfileLine(const Char* text, size_t start, size_t end) {
    ProfileLine line;
    size_t first = start;
    size_t last = end;
    while (first < last && IsProfileBlank(text[first])) {
        ++first;
    }
    while (last > first && IsProfileBlank(text[last - 1])) {
        --last;
    }
    line.contentStart = first;
    line.contentEnd = last;
    if (first == last) {
        return line;
    }
    if (text[first] == Char('[')) {
        size_t close = last - 1;
        while (close > first && text[close] != Char(']')) {
            --close;
        }
        // A '[' line without its ']' is read as an entry.
        if (close > first) {
            line.kind = ProfileLine::kHeader;
            line.nameStart = first + 1;
            line.nameEnd = close;
            while (line.nameStart < line.nameEnd && IsProfileBlank(text[line.nameStart])) {
                ++line.nameStart;
            }
            while (line.nameEnd > line.nameStart && IsProfileBlank(text[line.nameEnd - 1])) {
                --line.nameEnd;
            }
            return line;
        }
    }
    line.kind = ProfileLine::kEntry;
    line.nameStart = first;
    size_t equals = first;
    while (equals < last && text[equals] != Char('=')) {
        ++equals;
    }
    line.nameEnd = equals;
    while (line.nameEnd > first && IsProfileBlank(text[line.nameEnd - 1])) {
        --line.nameEnd;
    }
    if (equals < last) {
        // Blanks are skipped up to the line's own end, so that an empty value
        // begins where the line's bytes end.
        line.valueStart = equals + 1;
        while (line.valueStart < end && IsProfileBlank(text[line.valueStart])) {
            ++line.valueStart;
        }
    }
    return line;
}

// The end of the line that begins at `at` (its first line-ending character, or
// size), and in *next the start of the line after it: CR LF, LF and CR each end one
// line.
template <typename Char>
size_t ProfileLineEnd(const Char* text, size_t at, size_t size, size_t* next) {
    size_t end = at;
    while (end < size && text[end] != Char('\r') && text[end] != Char('\n')) {
        ++end;
    }
    *next = end;
    if (end < size) {
        *next += text[end] == Char('\r') && end + 1 < size && text[end + 1] == Char('\n') ? 2 : 1;
    }
    return end;
}
