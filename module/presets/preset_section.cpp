#include "presets/preset_section.h"

#include <string.h>
#include <windows.h>

namespace {

// What a profile read of one value gives at the most, as ReadPresetValue.
const size_t kValueLength = 511;

// The profile read of one value takes off a pair of equal quotes around the value,
// and a value cut to the buffer keeps its opening quote off but not its closing one.
std::string AsProfileValue(const std::string& stored) {
    const bool quoted =
        stored.size() >= 2 && (stored[0] == '"' || stored[0] == '\'') && stored.back() == stored[0];
    if (!quoted) {
        return stored.substr(0, kValueLength);
    }
    const std::string inner = stored.substr(1);
    std::string value = inner.substr(0, kValueLength);
    // The closing quote goes whenever the buffer could have held it, even when the
    // cut took it already (then a character of the value goes instead).
    if (inner.size() <= kValueLength + 1) {
        value.pop_back();
    }
    return value;
}

// The section's lines, "key=value" each; the buffer grows until all of it fits.
std::vector<char> SectionLines(const std::string& path, const char* section) {
    std::vector<char> buffer(4096);
    for (;;) {
        DWORD copied =
            GetPrivateProfileSectionA(section, buffer.data(), DWORD(buffer.size()), path.c_str());
        // A section that did not fit comes back cut, with a length of size - 2.
        if (copied + 2 < buffer.size() || buffer.size() >= (1u << 24)) {
            buffer.resize(size_t(copied) + 2);
            buffer[copied] = '\0';
            buffer[copied + 1] = '\0';
            return buffer;
        }
        buffer.resize(buffer.size() * 4);
    }
}

} // namespace

std::string PresetSection::Value(const char* key) const {
    for (const auto& entry : m_entries) {
        if (lstrcmpiA(entry.first.c_str(), key) == 0) {
            return AsProfileValue(entry.second);
        }
    }
    return std::string();
}

PresetSection ReadPresetSection(const std::string& path, const char* section) {
    PresetSection result;
    const std::vector<char> lines = SectionLines(path, section);
    for (const char* line = lines.data(); *line; line += strlen(line) + 1) {
        // Whether the profile functions hand out comment lines is theirs to decide;
        // they are no entries.
        if (*line == ';') {
            continue;
        }
        const char* equals = strchr(line, '=');
        if (!equals) {
            result.m_entries.emplace_back(line, std::string());
        } else {
            result.m_entries.emplace_back(std::string(line, size_t(equals - line)), equals + 1);
        }
    }
    return result;
}
