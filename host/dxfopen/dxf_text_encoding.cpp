/*
 * Turns a host text into the bytes of the file's code page, one character at a time. fileText
 * reads either an escape or a single byte, which m_hostUpper maps to its character, and
 * appendCharacter encodes the result. The constructor fills that map once, so converting a text
 * needs no system call for decoding.
 */
#include "dxfopen/dxf_text_encoding.h"
#include "dxfread/dxf_group_codes.h"

#include <stdio.h>
#include <windows.h>

namespace {
const unsigned kHostCodePage = 1252;

// A backslash counts as a change because it may begin an escape; other characters below 0x80 are
// passed on as they are anyway.
bool needsNoChange(const std::string& text) {
    for (char c : text) {
        if ((unsigned char)c >= 0x80 || c == '\\') {
            return false;
        }
    }
    return true;
}

// The character of a \U+XXXX at the start of at (four hex digits, as the format
// has it), or 0.
unsigned escapedCharacter(const std::string& text, size_t at) {
    // \U+20AC gives 0x20AC. A short or malformed escape gives 0, and so does \U+0000; the caller
    // then keeps the backslash as plain text.
    if (text.compare(at, 3, "\\U+") != 0 || at + 7 > text.size()) {
        return 0;
    }
    unsigned character = 0;
    for (size_t i = at + 3; i < at + 7; ++i) {
        int digit = dxfHexDigit(text[i]);
        if (digit < 0) {
            return 0;
        }
        character = character * 16 + unsigned(digit);
    }
    return character;
}

// 0x20AC takes the three-byte form: E2 82 AC.
void appendUtf8(std::string& out, unsigned c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}
} // namespace

DxfFileTextEncoding::DxfFileTextEncoding(unsigned codePage) : m_codePage(codePage) {
    for (int byte = 0; byte < 128; ++byte) {
        char in = char(0x80 + byte);
        wchar_t out = 0;
        if (MultiByteToWideChar(kHostCodePage, 0, &in, 1, &out, 1) != 1) {
            out = 0;
        }
        // A byte 1252 leaves undefined stays the same value.
        m_hostUpper[byte] = out ? (unsigned short)out : (unsigned short)(0x80 + byte);
    }
}

void DxfFileTextEncoding::appendCharacter(std::string& out, unsigned character) const {
    if (character < 0x80) {
        out += char(character);
        return;
    }
    // UTF-8 has to be handled before the call below: WideCharToMultiByte fails for that code page
    // when it is given a pointer for the defaulted flag.
    if (m_codePage == CP_UTF8) {
        appendUtf8(out, character);
        return;
    }
    // Half of a surrogate pair is no character by itself, so it goes on to the escape.
    if (character < 0x10000 && !(character >= 0xD800 && character < 0xE000)) {
        wchar_t wide = wchar_t(character);
        char bytes[8];
        BOOL defaulted = FALSE;
        // Without the flag Windows may put a similar character in place of a missing one. With it
        // the default character is used and defaulted set, so that the escape is written instead:
        // U+00E9 becomes \U+00E9 in code page 1251.
        int length = WideCharToMultiByte(m_codePage, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes,
                                         sizeof bytes, nullptr, &defaulted);
        if (length > 0 && !defaulted) {
            out.append(bytes, size_t(length));
            return;
        }
    }
    char escape[16];
    snprintf(escape, sizeof escape, "\\U+%04X", character);
    out += escape;
}

std::string DxfFileTextEncoding::fileText(const std::string& hostText) const {
    if (needsNoChange(hostText) || (m_codePage == kHostCodePage)) {
        return hostText;
    }
    std::string out;
    out.reserve(hostText.size() + 8);
    for (size_t at = 0; at < hostText.size(); ++at) {
        unsigned char byte = (unsigned char)hostText[at];
        unsigned escaped = byte == '\\' ? escapedCharacter(hostText, at) : 0;
        if (escaped) {
            appendCharacter(out, escaped);
            // With the loop's own step this passes the seven characters of the escape.
            at += 6;
        } else {
            appendCharacter(out, byte < 0x80 ? byte : m_hostUpper[byte - 0x80]);
        }
    }
    return out;
}
