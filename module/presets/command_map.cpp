#include "presets/command_map.h"

#include "presets/preset_names.h"

#include <string.h>
#include <windows.h>

namespace {

// The upper case of one character in the system's code page, as the host
// compares command names.
char UpperCase(char c) {
    return char(reinterpret_cast<UINT_PTR>(
        CharUpperA(reinterpret_cast<LPSTR>(UINT_PTR(static_cast<unsigned char>(c))))));
}

bool SameCharacter(char a, char b) {
    return a == b || UpperCase(a) == UpperCase(b);
}

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return std::string();
    }
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The section's lines, "key=value" each, as the profile functions give them. The
// buffer grows until the whole section fits.
std::vector<char> SectionLines(const std::string& path, const char* section) {
    std::vector<char> buffer(4096);
    for (;;) {
        DWORD copied =
            GetPrivateProfileSectionA(section, buffer.data(), DWORD(buffer.size()), path.c_str());
        // A section that did not fit comes back cut, with a length of size - 2.
        if (copied + 2 < buffer.size() || buffer.size() >= (1u << 24)) {
            buffer.resize(copied + 2);
            buffer[copied] = '\0';
            buffer[copied + 1] = '\0';
            return buffer;
        }
        buffer.resize(buffer.size() * 4);
    }
}

} // namespace

bool MatchesCommandPattern(const char* pattern, const char* commandName) {
    if (!pattern || !commandName) {
        return false;
    }
    // Greedy with one step back to the last '*': linear in practice, and never
    // exponential however many stars the user writes.
    const char* star = nullptr;
    const char* afterStar = nullptr;
    const char* name = commandName;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            afterStar = name;
        } else if (*pattern && (*pattern == '?' || SameCharacter(*pattern, *name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++afterStar;
        } else {
            return false;
        }
    }
    while (*pattern == '*') {
        ++pattern;
    }
    return *pattern == '\0';
}

std::vector<CommandMapEntry> ReadCommandMap(const std::string& path) {
    std::vector<CommandMapEntry> entries;
    const std::vector<char> lines = SectionLines(path, kCommandMapSection);
    for (const char* line = lines.data(); *line; line += strlen(line) + 1) {
        const std::string text = line;
        const size_t equals = text.find('=');
        if (equals == std::string::npos || text[0] == ';') {
            continue;
        }
        CommandMapEntry entry{Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1))};
        if (!entry.pattern.empty() && !entry.section.empty()) {
            entries.push_back(entry);
        }
    }
    return entries;
}

std::string MappedSectionOfCommand(const std::string& path, const char* commandName) {
    for (const CommandMapEntry& entry : ReadCommandMap(path)) {
        if (MatchesCommandPattern(entry.pattern.c_str(), commandName)) {
            return entry.section;
        }
    }
    return std::string();
}
