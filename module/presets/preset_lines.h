// The preset file as its bytes, changed one key's line at a time. Every byte outside
// the lines of the keys that are set stays as it was: comments, blank lines, the
// blanks around names, the line ending, the byte order mark and the encoding. Lines
// are found as the profile read finds them, so a set value is what a read then gives.
#pragma once
#include <string>
#include <vector>

#include "presets/preset_encoding.h"

class PresetLines {
public:
    explicit PresetLines(std::string bytes);

    // What a profile read of the key gives now, in the host's code page; empty when
    // the key or its section is missing.
    std::string Reading(const char* section, const char* key) const;

    // Gives the key the value: its line keeps everything up to the value, a missing
    // key is added at the end of its section, a missing section at the end of the
    // file, in the file's own line ending. A line that already reads as the value is
    // left as it is. False for a value that cannot stand on one line.
    bool Set(const char* section, const char* key, const std::string& value);

    const std::string& Bytes() const { return m_bytes; }
    PresetEncoding Encoding() const { return m_encoding; }

private:
    struct Line {
        size_t start;      // first byte
        size_t end;        // end of the content, before the line ending
        size_t next;       // start of the next line
        bool header;       // a section header
        std::string name;  // the section's or the key's name, in the host's code page
        size_t valueStart; // of a key line with an equals sign; npos without one
    };

    void Parse();
    std::string Decoded(const std::string& text) const;
    std::string Encoded(const std::string& text) const;
    // The header line of the first section of the name; npos when there is none.
    size_t FindSection(const char* section) const;
    // The first line of the key in the section of that header; npos when there is none.
    size_t FindKey(size_t header, const char* key) const;
    void Insert(size_t at, const std::string& text);

    std::string m_bytes;
    PresetEncoding m_encoding;
    std::string m_lineEnd;
    std::vector<Line> m_lines;
};
