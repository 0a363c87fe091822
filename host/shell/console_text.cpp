/*
 * Carries text between the ANSI code page and a console or UTF-8, with UTF-16 as the step between.
 * The console functions first test the standard handle and return false without reading or writing
 * when it is no console, so the caller can take another route. A typed line is gathered in pieces,
 * stripped of its line end and handed to typedTextFromWide.
 */
#include "shell/console_text.h"
#include "shell/typed_text.h"

#include <windows.h>

namespace {
// The first call only measures, the second fills the string. An empty result has two meanings,
// which ok tells apart: empty input leaves it true, a failed conversion sets it false.
std::wstring toWide(const std::string& text, UINT codePage, DWORD flags, bool& ok) {
    ok = true;
    if (text.empty()) {
        return std::wstring();
    }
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

namespace {
// GetConsoleMode fails for a file or a pipe, which is how redirected input or output is
// recognised.
bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}
} // namespace

bool writeConsoleText(const std::string& ansi) {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!isConsole(out)) {
        return false;
    }
    bool ok = false;
    std::wstring wide = toWide(ansi, CP_ACP, 0, ok);
    DWORD written = 0;
    WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return true;
}

bool readConsoleLine(std::string& ansi, bool& eof) {
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    if (!isConsole(in)) {
        return false;
    }
    std::wstring line;
    eof = false;
    // One read brings at most 256 UTF-16 units, so a line of 600 units takes three rounds; only
    // the line feed ends it.
    for (;;) {
        wchar_t buffer[256];
        DWORD got = 0;
        if (!ReadConsoleW(in, buffer, 256, &got, nullptr) || got == 0) {
            // Input that stops after part of a line still yields that part; the end is reported
            // only when nothing was gathered.
            eof = line.empty();
            break;
        }
        line.append(buffer, got);
        if (line.back() == L'\n') {
            break;
        }
    }
    while (!line.empty() && (line.back() == L'\n' || line.back() == L'\r')) {
        line.pop_back();
    }
    // Ctrl+Z at the start of a line ends the input, as on the host's console.
    if (!line.empty() && line[0] == 0x1A) {
        eof = true;
        line.clear();
    }
    ansi = typedTextFromWide(line);
    return true;
}
