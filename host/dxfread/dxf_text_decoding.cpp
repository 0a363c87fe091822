#include "dxfread/dxf_text_decoding.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vector>
#include <windows.h>

namespace {
const unsigned kHostCodePage = 1252;

bool isAscii(const char* text, size_t size) {
    for (size_t at = 0; at < size; ++at) {
        if ((unsigned char)text[at] >= 0x80) {
            return false;
        }
    }
    return true;
}
} // namespace

DxfTextDecoder::DxfTextDecoder() {
    for (int byte = 0; byte < 128; ++byte) {
        char in = char(0x80 + byte);
        wchar_t out = 0;
        if (MultiByteToWideChar(kHostCodePage, 0, &in, 1, &out, 1) != 1) {
            out = 0;
        }
        m_upper[byte] = (unsigned short)out;
        m_upperByte[byte] = (unsigned char)(0x80 + byte);
    }
}

void DxfTextDecoder::chooseFor(const std::string& acadVersion, const std::string& dwgCodePage) {
    // Release names are "AC10" and two digits, so their order is that of the text.
    if (acadVersion.size() == 6 && acadVersion.compare(0, 4, "AC10") == 0 &&
        acadVersion >= "AC1021") {
        m_codePage = CP_UTF8;
        return;
    }
    m_codePage = kHostCodePage;
    std::string name = dwgCodePage;
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) {
        name.pop_back();
    }
    if (name.size() > 5 && _strnicmp(name.c_str(), "ANSI_", 5) == 0) {
        char* end = nullptr;
        unsigned long page = strtoul(name.c_str() + 5, &end, 10);
        if (end && *end == '\0' && page > 0 && page < 65536 && IsValidCodePage(UINT(page))) {
            m_codePage = unsigned(page);
        }
    }
}

void DxfTextDecoder::appendCharacter(std::string& out, unsigned character) const {
    if (character < 0x80) {
        out += char(character);
        return;
    }
    for (int index = 0; index < 128; ++index) {
        if (m_upper[index] == character) {
            out += char(m_upperByte[index]);
            return;
        }
    }
    char escape[16];
    snprintf(escape, sizeof escape, "\\U+%04X", character);
    out += escape;
}

std::string DxfTextDecoder::toHost(const char* text, size_t size) const {
    if (isAscii(text, size)) {
        return std::string(text, size);
    }
    if (m_codePage == kHostCodePage) {
        return std::string(text, size);
    }
    int wide = MultiByteToWideChar(m_codePage, 0, text, int(size), nullptr, 0);
    std::vector<wchar_t> characters(size_t(wide > 0 ? wide : 0));
    if (wide > 0) {
        MultiByteToWideChar(m_codePage, 0, text, int(size), characters.data(), wide);
    }
    std::string out;
    out.reserve(size + 8);
    for (size_t at = 0; at < characters.size(); ++at) {
        unsigned character = characters[at];
        if (character >= 0xD800 && character < 0xDC00 && at + 1 < characters.size() &&
            characters[at + 1] >= 0xDC00 && characters[at + 1] < 0xE000) {
            character = 0x10000 + ((character - 0xD800) << 10) + (characters[at + 1] - 0xDC00);
            ++at;
        }
        appendCharacter(out, character);
    }
    return out;
}
