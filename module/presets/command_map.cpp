/*
 * Turns preset sections into ordered pairs of pattern and section name, and looks up the section
 * for a command. The first matching pair wins, so a specific pattern must stand before a general
 * one such as "*".
 */
#include "presets/command_map.h"

#include "presets/preset_names.h"
#include "presets/preset_section.h"
#include "presets/preset_text.h"

#include <windows.h>

namespace {

bool SameCharacter(char a, char b) {
    return a == b || UpperChar(a) == UpperChar(b);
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
            // Lets the last star take one more character and tries again behind it. For "*NE"
            // against "LINNE" the first N matches but the second is not E, so matching resumes at
            // the second N and succeeds.
            pattern = star + 1;
            name = ++afterStar;
        } else {
            return false;
        }
    }
    // The name is used up, and stars left over may match nothing: "LINE*" accepts "LINE", while
    // "LINE?" does not.
    while (*pattern == '*') {
        ++pattern;
    }
    return *pattern == '\0';
}

std::vector<CommandMapEntry> ReadCommandMap(const std::string& path) {
    return CommandMapOf(ReadPresetSection(path, kCommandMapSection));
}

std::vector<CommandMapEntry> CommandMapOf(const PresetSection& section) {
    std::vector<CommandMapEntry> entries;
    for (const auto& line : section.Entries()) {
        CommandMapEntry entry{WithoutProfileBlanks(line.first), WithoutProfileBlanks(line.second)};
        if (!entry.pattern.empty() && !entry.section.empty()) {
            entries.push_back(entry);
        }
    }
    return entries;
}

std::vector<CommandMapEntry> ReadObjectMap(const std::string& path) {
    return ObjectMapOf(ReadPresetSection(path, kObjectMapSection));
}

std::vector<CommandMapEntry> ObjectMapOf(const PresetSection& section) {
    std::vector<CommandMapEntry> entries;
    for (const auto& line : section.Entries()) {
        // Pairs with an empty side are kept here, unlike in CommandMapOf.
        entries.push_back({WithoutProfileBlanks(line.first), WithoutProfileBlanks(line.second)});
    }
    return entries;
}

std::string MappedSectionOfCommand(const std::string& path, const char* commandName) {
    for (const CommandMapEntry& entry : ReadCommandMap(path)) {
        if (MatchesCommandPattern(entry.pattern.c_str(), commandName)) {
            return entry.section;
        }
    }
    // An empty result can only mean no match, since CommandMapOf drops pairs without a section.
    return std::string();
}
