// The user's own preset commands: the section [Befehle] of the preset file. Each
// key is a command's global name or a pattern of names, each value the section of
// the category whose layer the command gets.
#pragma once
#include "presets/preset_section.h"

#include <string>
#include <vector>

// '*' stands for any run of characters, '?' for exactly one; everything else is
// compared without regard to case.
bool MatchesCommandPattern(const char* pattern, const char* commandName);

struct CommandMapEntry {
    std::string pattern;
    std::string section;
};

// The entries of [Befehle] in the file's order; comment lines, lines without '='
// and entries with an empty key or value are no entries.
std::vector<CommandMapEntry> ReadCommandMap(const std::string& path);
// The same from the section read already.
std::vector<CommandMapEntry> CommandMapOf(const PresetSection& section);

// The entries of [Objekte] in the file's order: each key a DXF type of an object
// or a pattern of types as in [Befehle], each value a category. Comment lines are
// left out; every other line is kept, with an empty key or value if it has one, so
// that its reader can say what is wrong with it.
std::vector<CommandMapEntry> ReadObjectMap(const std::string& path);
std::vector<CommandMapEntry> ObjectMapOf(const PresetSection& section);

// The section of the first entry whose pattern matches the command; empty when
// none does or the file has no [Befehle].
std::string MappedSectionOfCommand(const std::string& path, const char* commandName);
