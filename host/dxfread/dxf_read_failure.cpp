/*
 * Words the German error line from a path and a failure, whose reason may already quote file text
 * through dxfQuoted.
 */
#include "dxfread/dxf_read_failure.h"

namespace {
const size_t kQuotedLength = 40;
} // namespace

std::string dxfReadFailureLine(const std::string& path, const DxfReadFailure& failure) {
    // The literal is split after \xf6 because the following f's would count as hex digits of the
    // escape.
    std::string line = "Zeichnung \"" + path +
                       "\" kann nicht ge\xf6"
                       "ffnet werden: ";
    if (failure.line > 0) {
        line += (failure.inBytes ? "Byte " : "Zeile ") + std::to_string(failure.line) + ": ";
    }
    return line + failure.what + ".";
}

std::string dxfQuoted(const char* text, size_t size) {
    std::string quoted = "\"";
    size_t shown = size > kQuotedLength ? kQuotedLength : size;
    for (size_t at = 0; at < shown; ++at) {
        // Unsigned, since as a negative char a byte from 0x80 up would compare below 0x20 and turn
        // into a dot.
        unsigned char c = (unsigned char)text[at];
        quoted += (c < 0x20 || c == 0x7F) ? '.' : char(c);
    }
    if (shown < size) {
        quoted += "...";
    }
    return quoted + "\"";
}
