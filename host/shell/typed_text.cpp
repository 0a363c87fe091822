/*
 * Turns a typed line into the host's code page, from UTF-8 or UTF-16. The UTF-8 way walks the
 * bytes: utf8Character decodes a character where one begins, HostCodePage appends it in the code
 * page, and ASCII or undecodable bytes are copied as they are. The UTF-16 way leaves the whole
 * conversion to HostCodePage.
 */
#include "shell/typed_text.h"
#include "core/host_code_page.h"

namespace {
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 character at text[at] and the character, or 0 when the
// byte there begins none (overlong forms and surrogates begin none either).
size_t utf8Character(const std::string& text, size_t at, unsigned& character) {
    const unsigned char lead = (unsigned char)text[at];
    size_t length = 0;
    unsigned lowest = 0;
    // C0 and C1 could begin nothing but overlong forms, so the two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
        character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
        character = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (size_t next = 1; next < length; ++next) {
        const unsigned char byte = (unsigned char)text[at + next];
        if (!isContinuation(byte)) {
            return 0;
        }
        // Each further byte adds six bits: for C3 B6, 0x03 becomes 0x03 << 6 | 0x36 = 0xF6.
        character = (character << 6) | (byte & 0x3F);
    }
    // E0 80 80 gives 0, which is below 0x800, and is refused here as overlong.
    if (character < lowest || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000)) {
        return 0;
    }
    return length;
}
} // namespace

std::string typedTextFromUtf8(const std::string& text) {
    const HostCodePage host;
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t at = 0; at < text.size();) {
        const unsigned char byte = (unsigned char)text[at];
        unsigned character = 0;
        size_t length = byte < 0x80 ? 0 : utf8Character(text, at, character);
        if (length == 0) {
            out += char(byte);
            ++at;
            continue;
        }
        host.append(out, character);
        at += length;
    }
    return out;
}

std::string typedTextFromWide(const std::wstring& text) {
    return HostCodePage().fromWide(text.data(), text.size());
}
