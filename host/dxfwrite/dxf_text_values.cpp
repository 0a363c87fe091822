#include "dxfwrite/dxf_text_values.h"
#include "core/host_code_page.h"

#include <windows.h>

namespace {
const size_t kCharacterEscape = 7; // \U+XXXX

bool leadByte(char c) {
    return IsDBCSLeadByteEx(kHostCodePage, static_cast<unsigned char>(c)) != 0;
}

// The bytes of the unit that starts at: a character escape, an escape, a
// double-byte character or one byte; never past the end.
size_t unitAt(const std::string& contents, size_t at) {
    if (startsCharacterEscape(contents.c_str() + at)) {
        return kCharacterEscape;
    }
    const char c = contents[at];
    const bool pair = c == '\\' || c == '^' || leadByte(c);
    return pair && at + 1 < contents.size() ? 2 : 1;
}

// The text with each caret followed by a blank, as the caret itself is written (a
// caret followed by another character stands for a control character: "^J" a line
// break), and each control character so written; with formatCodes a line break as
// the MTEXT's own, "\P", and also the characters that start an MTEXT's format codes
// escaped, but for the form of a character the code page lacks, which every reader
// takes as that character.
std::string escaped(const std::string& text, bool formatCodes) {
    std::string contents;
    contents.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (leadByte(c) && at + 1 < text.size()) {
            // Its second byte may be a backslash or a brace; it is no code.
            contents += c;
            contents += text[++at];
            continue;
        }
        if (formatCodes && c == '\n') {
            contents += "\\P";
            continue;
        }
        if (static_cast<unsigned char>(c) < ' ') {
            // No value holds a control character itself: the caret and its letter.
            contents += '^';
            contents += char(c + '@');
            continue;
        }
        const bool code =
            c == '{' || c == '}' || (c == '\\' && !startsCharacterEscape(text.c_str() + at));
        if (formatCodes && code) {
            contents += '\\';
        }
        contents += c;
        if (c == '^') {
            contents += ' ';
        }
    }
    return contents;
}
} // namespace

std::string textContents(const std::string& text) {
    return escaped(text, false);
}

bool fitsTextEntity(const std::string& text) {
    return textContents(text).size() <= kDxfTextChunk;
}

std::string mtextContents(const std::string& text) {
    return escaped(text, true);
}

void mtextValue(DxfStream& dxf, const std::string& contents) {
    size_t start = 0;
    while (contents.size() - start > kDxfTextChunk) {
        size_t end = start;
        for (size_t unit = unitAt(contents, end); end + unit - start <= kDxfTextChunk;
             unit = unitAt(contents, end)) {
            end += unit;
        }
        dxf.text(3, contents.substr(start, end - start));
        start = end;
    }
    dxf.text(1, contents.substr(start));
}
