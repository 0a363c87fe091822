#include "dxf/dxf_text_values.h"

#include <windows.h>

namespace {
// The bytes of the unit that starts at: an escape, a double-byte character or one
// byte; never past the end.
size_t unitAt(const std::string& contents, size_t at) {
    const unsigned char c = static_cast<unsigned char>(contents[at]);
    const bool pair = c == '\\' || c == '^' || IsDBCSLeadByte(c);
    return pair && at + 1 < contents.size() ? 2 : 1;
}
} // namespace

std::string mtextContents(const std::string& text) {
    std::string contents;
    contents.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (IsDBCSLeadByte(static_cast<unsigned char>(c)) && at + 1 < text.size()) {
            // Its second byte may be a backslash or a brace; it is no code.
            contents += c;
            contents += text[++at];
            continue;
        }
        if (c == '\\' || c == '{' || c == '}') {
            contents += '\\';
        }
        contents += c;
        // A caret followed by a character is a control character; followed by a
        // blank, the caret itself.
        if (c == '^') {
            contents += ' ';
        }
    }
    return contents;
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
