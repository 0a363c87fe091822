#include "presets/preset_section.h"

#include <algorithm>
#include <string.h>
#include <windows.h>

#include "presets/preset_encoding.h"
#include "presets/preset_file.h"
#include "presets/profile_text.h"

namespace {

// Past this a section is no preset section; its values are then read one by one.
const size_t kLargestSection = size_t(1) << 24;

// The section's lines, "key=value" each; the buffer grows until all of it fits.
std::vector<char> SectionLines(const std::string& path, const char* section) {
    std::vector<char> buffer(4096);
    for (;;) {
        DWORD copied =
            GetPrivateProfileSectionA(section, buffer.data(), DWORD(buffer.size()), path.c_str());
        // A section that did not fit comes back cut, with a length of size - 2.
        if (copied + 2 < buffer.size() || buffer.size() >= kLargestSection) {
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
    if (!m_path.empty()) {
        return ReadPresetValue(m_path, m_section.c_str(), key);
    }
    for (const auto& entry : m_entries) {
        if (SameProfileName(entry.first, key)) {
            return ProfileValueOf(entry.second);
        }
    }
    return std::string();
}

PresetSection
PresetSectionOfLines(std::vector<char> lines,
                     const std::function<std::string(const std::string&)>& inHostCodePage) {
    PresetSection result;
    if (std::any_of(lines.begin(), lines.end(), [](char c) { return (unsigned char)c >= 0x80; })) {
        const std::string text = inHostCodePage(std::string(lines.data(), lines.size()));
        lines.assign(text.begin(), text.end());
    }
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

PresetSection ReadPresetSection(const std::string& path, const char* section) {
    std::vector<char> lines = SectionLines(path, section);
    const bool cut = lines.size() >= kLargestSection;
    PresetSection result = PresetSectionOfLines(
        std::move(lines), [&](const std::string& text) { return InHostCodePage(path, text); });
    if (cut) {
        result.m_path = path;
        result.m_section = section;
    }
    return result;
}
