// The preset file read once for every section a command needs. Each profile read
// of a section opens and parses the whole file again; a command that needs several
// sections (the check: the categories', [Befehle], [Objekte] and [Optionen]) reads
// the bytes once and finds the sections in them by the profile read's own rules,
// giving exactly what ReadPresetSection gives.
#pragma once
#include "presets/preset_section.h"

#include <string>
#include <vector>

class PresetFileSections {
public:
    // The file's bytes, read now. A file these rules do not cover for certain (too
    // large, unreadable, UTF-16 of an odd length) is read section by section instead.
    explicit PresetFileSections(const std::string& path);
    // The same from the file's bytes read already; null when they could not be read.
    PresetFileSections(const std::string& path, const std::string* bytes);

    // As ReadPresetSection(path, section) would give it.
    PresetSection Section(const char* section) const;

private:
    struct Line {
        std::wstring name;
        std::wstring value;
        bool hasValue;
    };
    struct Section_ {
        std::wstring name;
        std::vector<Line> lines;
    };
    void Parse(const std::wstring& text);

    std::string m_path;
    bool m_read = false;
    bool m_fileUtf8 = false; // UTF-8 without the mark, whose values the section read converts
    std::vector<Section_> m_sections;
};
