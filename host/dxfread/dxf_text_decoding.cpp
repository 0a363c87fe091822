/*
 * Converts the bytes of a DXF text to the host's code page. chooseFor settles the source page from
 * two header values and toHost then applies it to each text, so chooseFor has to come first; until
 * then the host's own page is assumed. Texts in another page go through UTF-16.
 */
#include "dxfread/dxf_text_decoding.h"

#include <stdlib.h>
#include <string.h>
#include <vector>
#include <windows.h>

namespace {
bool isAscii(const char* text, size_t size) {
    for (size_t at = 0; at < size; ++at) {
        if ((unsigned char)text[at] >= 0x80) {
            return false;
        }
    }
    return true;
}
} // namespace

void DxfTextDecoder::chooseFor(const std::string& acadVersion, const std::string& dwgCodePage) {
    // Release names are "AC10" and two digits, so their order is that of the text.
    if (acadVersion.size() == 6 && acadVersion.compare(0, 4, "AC10") == 0 &&
        acadVersion >= "AC1021") {
        m_codePage = CP_UTF8;
        return;
    }
    // Set first, so that a name that fails a test below leaves the host's page and not an earlier
    // file's choice.
    m_codePage = kHostCodePage;
    std::string name = dwgCodePage;
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) {
        name.pop_back();
    }
    if (name.size() > 5 && _strnicmp(name.c_str(), "ANSI_", 5) == 0) {
        char* end = nullptr;
        unsigned long page = strtoul(name.c_str() + 5, &end, 10);
        // The digits must reach the end of the name: "ANSI_1251" gives 1251, "ANSI_1251x" stops at
        // the x and changes nothing.
        if (end && *end == '\0' && page > 0 && page < 65536 && IsValidCodePage(UINT(page))) {
            m_codePage = unsigned(page);
        }
    }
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
    return m_host.fromWide(characters.data(), characters.size());
}
