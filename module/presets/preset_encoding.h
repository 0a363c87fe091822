// The encodings the preset file may have. The profile read of this platform takes a
// file as the host's code page unless it begins with a UTF-8 byte order mark; a
// file that a current editor saved as UTF-8 without one is valid UTF-8 with bytes
// from 0x80 on, and its values are meant as UTF-8 all the same.
#pragma once
#include <string>

enum class PresetEncoding {
    kCodePage,     // the host's code page, one byte per character on a Western system
    kUtf8,         // valid UTF-8 with bytes from 0x80 on, no byte order mark
    kUtf8WithMark, // begins with the UTF-8 byte order mark, which the profile read decodes
};

PresetEncoding EncodingOfBytes(const std::string& bytes);

// A file in UTF-16 (with its byte order mark, either order) as UTF-8 with the UTF-8
// mark, so that it can be edited as such, and back. False when the bytes are no
// UTF-16 file or do not come back unchanged.
bool Utf8FromUtf16File(const std::string& bytes, std::string* utf8, bool* bigEndian);
bool Utf16FileFromUtf8(const std::string& utf8, bool bigEndian, std::string* bytes);

// UTF-8 text in the host's code page, as the profile read converts a value of a file
// with the byte order mark; a character the code page lacks becomes what that
// conversion makes of it.
std::string CodePageFromUtf8(const std::string& utf8);
// False when a character of the text has no UTF-8 form (never for a code page text).
std::string Utf8FromCodePage(const std::string& text);

// True when the text has a byte from 0x80 on: only such a value can read otherwise
// in another encoding.
bool HasHighBytes(const std::string& text);

// The file's bytes into *bytes; false when it is missing or cannot be read whole.
bool ReadFileBytes(const std::string& path, std::string* bytes);

// A value the profile read gave from the file, in the host's code page: a file in
// UTF-8 without the mark has its values converted here. The file is looked at only
// when the value has a byte from 0x80 on and is valid UTF-8 itself.
std::string InHostCodePage(const std::string& path, const std::string& value);
// The same for a file whose encoding is known already.
std::string InHostCodePage(PresetEncoding fileEncoding, const std::string& value);
