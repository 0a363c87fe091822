// One section of the preset file, read in one go. A command start needs several
// values of a section; each profile read opens and parses the whole file, so one
// read of the section does the work of many.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

class PresetSection {
public:
    // The value exactly as ReadPresetValue would give it: the first entry of the
    // key in any case, enclosing quotes taken off, at most 511 characters; empty
    // when the key is missing.
    std::string Value(const char* key) const;

    // The entries in the file's order, comment lines left out; an entry without
    // '=' has an empty value. In the host's code page, whatever the file's encoding.
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return m_entries; }

private:
    friend PresetSection ReadPresetSection(const std::string& path, const char* section);
    friend PresetSection
    PresetSectionOfLines(std::vector<char> lines,
                         const std::function<std::string(const std::string&)>& inHostCodePage);
    std::vector<std::pair<std::string, std::string>> m_entries;
    // Set when the section was too large to be read whole: values are then read
    // one by one from the file.
    std::string m_path;
    std::string m_section;
};

// Empty when the file or the section is missing or unreadable.
PresetSection ReadPresetSection(const std::string& path, const char* section);

// The section from the lines a profile read of it gives ("key=value", each ending in
// a NUL, a second NUL after the last); a text with bytes from 0x80 on goes through
// inHostCodePage first.
PresetSection
PresetSectionOfLines(std::vector<char> lines,
                     const std::function<std::string(const std::string&)>& inHostCodePage);
