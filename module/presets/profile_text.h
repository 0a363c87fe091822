// How the system's profile read turns the text of a line of the preset file into a
// name or a value. The save checks what it wrote with these rules, and the section
// read gives what a read of one value would give, so both follow that read exactly.
#pragma once
#include <string>

// What a profile read of one value gives at the most.
const size_t kProfileValueLength = 511;

// The blanks the profile read takes off around names and values: tab, the line
// ending characters, vertical tab, form feed, Ctrl-Z and the space; a no-break
// space is none. One set for the file's bytes and for its decoded text.
inline bool IsProfileBlank(unsigned code) {
    return (code >= 0x09 && code <= 0x0d) || code == 0x1a || code == ' ';
}
inline bool IsProfileBlank(char c) {
    return IsProfileBlank(unsigned((unsigned char)c));
}
inline bool IsProfileBlank(wchar_t c) {
    return IsProfileBlank(unsigned(c));
}

// The text without the profile's blanks around it: what is typed or listed for a
// name or a value is then what a read of the file gives back.
std::string WithoutProfileBlanks(const std::string& text);

// The text up to its first NUL: the profile read keeps no more of a name or a value.
std::string UpToNul(const std::string& text);

// The value a profile read of one value gives for the text after the equals sign:
// cut at a NUL, blanks off, one pair of equal quotes off, at most 511 bytes.
std::string ProfileValueOf(const std::string& stored);

// The first bytes of the text, at most `limit`, never ending inside a double-byte
// character of the code page.
std::string CutText(const std::string& text, size_t limit, unsigned codePage);

// Names of sections and keys match as the profile read matches them: ordinally,
// without regard to case, a soft hyphen counting like any other character.
bool SameProfileName(const std::string& a, const std::string& b);
