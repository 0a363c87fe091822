#include "presets/profile_text.h"

#include <windows.h>

namespace {

std::wstring UpperWide(const std::string& text) {
    std::wstring wide;
    if (text.empty()) {
        return wide;
    }
    // The size is passed explicitly, so the count includes no terminator and a NUL inside the text
    // is converted like any other character.
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
    wide.resize(size_t(length));
    if (length > 0) {
        MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), &wide[0], length);
        CharUpperBuffW(&wide[0], DWORD(length));
    }
    return wide;
}

bool IsAscii(const std::string& text) {
    for (char c : text) {
        // Where char is signed, bytes from 0x80 on are negative and would pass as ASCII without
        // the cast.
        if ((unsigned char)c >= 0x80) {
            return false;
        }
    }
    return true;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

} // namespace

std::string WithoutProfileBlanks(const std::string& text) {
    size_t first = 0;
    size_t end = text.size();
    while (first < end && IsProfileBlank(text[first])) {
        ++first;
    }
    while (end > first && IsProfileBlank(text[end - 1])) {
        --end;
    }
    return text.substr(first, end - first);
}

std::string UpToNul(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

std::string ProfileValueOf(const std::string& stored) {
    const std::string value = WithoutProfileBlanks(UpToNul(stored));
    // The size test keeps a lone quote as a value: it would otherwise match itself as both opening
    // and closing quote.
    const bool quoted =
        value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    if (!quoted) {
        return CutText(value, kProfileValueLength, CP_ACP);
    }
    // Only the opening quote is gone here. In single-byte text, an inner of 512 bytes is cut to
    // 511 and then loses one more, giving 510; with 513 bytes the 511 stay.
    const std::string inner = value.substr(1);
    std::string cut = CutText(inner, kProfileValueLength, CP_ACP);
    // The closing quote goes whenever the buffer could have held it, even when the
    // cut took it already (then a character of the value goes instead).
    if (inner.size() <= kProfileValueLength + 1 && !cut.empty()) {
        cut.pop_back();
    }
    return cut;
}

std::string CutText(const std::string& text, size_t limit, unsigned codePage) {
    if (text.size() <= limit) {
        return text;
    }
    size_t end = 0;
    while (end < limit) {
        // A lead byte in the last allowed place is dropped with its character: at limit 5, a
        // double-byte character starting at index 4 leaves 4 bytes.
        const size_t step = IsDBCSLeadByteEx(codePage, BYTE(text[end])) ? 2 : 1;
        if (end + step > limit) {
            break;
        }
        end += step;
    }
    return text.substr(0, end);
}

bool SameProfileName(const std::string& a, const std::string& b) {
    // Folding a to z is enough only when both names are ASCII; one higher byte in either sends
    // both through the code page conversion.
    if (IsAscii(a) && IsAscii(b)) {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (AsciiUpper(a[i]) != AsciiUpper(b[i])) {
                return false;
            }
        }
        return true;
    }
    return UpperWide(a) == UpperWide(b);
}
