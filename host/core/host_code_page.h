// Text in the host's code page, Windows-1252. A character 1252 cannot hold is
// written in the DXF's own form \U+XXXX (uppercase hex, five digits beyond the
// first 65,536 characters), so it is kept, never dropped or made a '?'.
//
// Inline, so that the DXF reader, which links nothing of the host, and the host
// shell, a program of its own, write such a character the same way.
#pragma once
#include <stddef.h>
#include <stdio.h>
#include <string>
#include <windows.h>

inline constexpr unsigned kHostCodePage = 1252;

// Whether text starts with \U+ and four hexadecimal digits, the form of one
// character the code page lacks; its backslash is then no character of the text.
inline bool startsCharacterEscape(const char* text) {
    if (text[0] != '\\' || text[1] != 'U' || text[2] != '+') {
        return false;
    }
    for (int digit = 3; digit < 7; ++digit) {
        const char c = text[digit];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

class HostCodePage {
public:
    HostCodePage() {
        for (int byte = 0; byte < 128; ++byte) {
            char in = char(0x80 + byte);
            wchar_t out = 0;
            if (MultiByteToWideChar(kHostCodePage, 0, &in, 1, &out, 1) != 1) {
                out = 0;
            }
            m_upper[byte] = (unsigned short)out;
        }
    }

    // The character (a code point) appended in 1252, or as its escape.
    void append(std::string& out, unsigned character) const {
        if (character < 0x80) {
            out += char(character);
            return;
        }
        for (int index = 0; index < 128; ++index) {
            if (m_upper[index] == character) {
                out += char(0x80 + index);
                return;
            }
        }
        char escape[16];
        snprintf(escape, sizeof escape, "\\U+%04X", character);
        out += escape;
    }

    // UTF-16 text in 1252; a surrogate pair is the one character it stands for, a
    // lone surrogate is kept as its own escape.
    std::string fromWide(const wchar_t* text, size_t size) const {
        std::string out;
        out.reserve(size + 8);
        for (size_t at = 0; at < size; ++at) {
            unsigned character = (unsigned short)text[at];
            if (character >= 0xD800 && character < 0xDC00 && at + 1 < size &&
                text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000) {
                character = 0x10000 + ((character - 0xD800) << 10) + (text[at + 1] - 0xDC00);
                ++at;
            }
            append(out, character);
        }
        return out;
    }

private:
    // The character of each byte from 0x80 to 0xFF.
    unsigned short m_upper[128];
};
