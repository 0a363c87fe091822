#include "dxfopen/dxf_plain_text.h"
#include "core/host_code_page.h"

#include <stdlib.h>
#include <string.h>
#include <windows.h>

namespace {
const char kNoBreakSpace = '\xA0';
const size_t kCharacterEscape = 7; // \U+XXXX

// "^" and the character after it at text[at]: how many bytes they take.
size_t caret(const std::string& text, size_t at, std::string& out) {
    const char next = at + 1 < text.size() ? text[at + 1] : '\0';
    if (next == ' ') {
        out += '^';
        return 2;
    }
    if (next >= '@' && next <= '_') {
        out += char(next - '@');
        return 2;
    }
    // No caret notation: the caret is itself.
    out += '^';
    return 1;
}

// \U+XXXX at text[at] as the host holds it: the character of its code page, or the
// escape as written for one the code page lacks (the host's own form of a character
// beyond the first 65,536 has a fifth digit, which then follows unchanged).
size_t characterEscape(const std::string& text, size_t at, std::string& out) {
    const unsigned character =
        strtoul(text.substr(at + 3, kCharacterEscape - 3).c_str(), nullptr, 16);
    const wchar_t wide = static_cast<wchar_t>(character);
    char byte = 0;
    BOOL lossy = FALSE;
    if (character != 0 &&
        WideCharToMultiByte(kHostCodePage, WC_NO_BEST_FIT_CHARS, &wide, 1, &byte, 1, nullptr,
                            &lossy) == 1 &&
        !lossy) {
        out += byte;
    } else {
        out.append(text, at, kCharacterEscape);
    }
    return kCharacterEscape;
}

// The format codes of an MTEXT that take a value up to ";".
bool takesValue(char code) {
    return strchr("fFHWQTACcp", code) != nullptr;
}

// The MTEXT code that starts with the backslash at contents[at].
size_t formatCode(const std::string& contents, size_t at, std::string& out) {
    if (at + 1 >= contents.size()) {
        out += '\\';
        return 1;
    }
    const char code = contents[at + 1];
    switch (code) {
    case '\\':
    case '{':
    case '}':
        out += code;
        return 2;
    case 'P':
    case 'N': // a column break, in the host's text one line below the other
        out += '\n';
        return 2;
    case '~':
        out += kNoBreakSpace;
        return 2;
    case 'L':
    case 'l':
    case 'O':
    case 'o':
    case 'K':
    case 'k':
    case 'X':
        return 2;
    default:
        break;
    }
    const size_t end = contents.find(';', at + 2);
    if (code == 'S' && end != std::string::npos) {
        // Upper and lower part, separated by "^", "/" or "#".
        for (size_t i = at + 2; i < end; ++i) {
            const char c = contents[i];
            out += c == '^' || c == '#' ? '/' : c;
        }
        return end + 1 - at;
    }
    if (takesValue(code) && end != std::string::npos) {
        return end + 1 - at;
    }
    // Unknown to the host: kept as written.
    out += '\\';
    out += code;
    return 2;
}

std::string plain(const std::string& text, bool mtext) {
    if (text.find_first_of(mtext ? "^\\{}" : "^\\") == std::string::npos) {
        return text;
    }
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '^') {
            at += caret(text, at, out);
        } else if (c == '\\' && startsCharacterEscape(text.c_str() + at)) {
            at += characterEscape(text, at, out);
        } else if (mtext && c == '\\') {
            at += formatCode(text, at, out);
        } else if (mtext && (c == '{' || c == '}')) {
            ++at;
        } else {
            out += c;
            ++at;
        }
    }
    return out;
}
} // namespace

std::string plainTextOfText(const std::string& value) {
    return plain(value, false);
}

std::string plainTextOfMText(const std::string& contents) {
    return plain(contents, true);
}
