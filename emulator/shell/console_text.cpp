/*
 * Converts text between the ANSI code page and UTF-8, in both directions by way of UTF-16. Text
 * that cannot be widened comes back unchanged instead of being lost.
 */
#include "emulator/shell/console_text.h"

#include <windows.h>

namespace {
std::wstring toWide(const std::string& text, UINT codePage, DWORD flags, bool& ok) {
    ok = true;
    // Empty text is a success of its own; MultiByteToWideChar reports a length of 0 as an error.
    if (text.empty()) {
        return std::wstring();
    }
    // The first call only measures. With the size passed explicitly, no terminator is counted or
    // written.
    int length = MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()),
                                     nullptr, 0);
    if (length <= 0) {
        ok = false;
        return std::wstring();
    }
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), static_cast<int>(text.size()), &wide[0],
                        length);
    return wide;
}

std::string fromWide(const std::wstring& wide, UINT codePage) {
    if (wide.empty()) {
        return std::string();
    }
    int length = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                                     nullptr, 0, nullptr, nullptr);
    std::string text(length > 0 ? length : 0, '\0');
    if (length > 0) {
        WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), &text[0],
                            length, nullptr, nullptr);
    }
    return text;
}
} // namespace

std::string ansiToUtf8(const std::string& text) {
    bool ok = false;
    std::wstring wide = toWide(text, CP_ACP, 0, ok);
    return ok ? fromWide(wide, CP_UTF8) : text;
}

std::string utf8ToAnsi(const std::string& text) {
    bool ok = false;
    // The strict flag makes bad input fail instead of being replaced: a byte such as 0xFC never
    // occurs in UTF-8, so text holding it is returned as it came.
    std::wstring wide = toWide(text, CP_UTF8, MB_ERR_INVALID_CHARS, ok);
    return ok ? fromWide(wide, CP_ACP) : text;
}
