#include "dxf/dxf_stream.h"

#include <math.h>
#include <stdio.h>

namespace {
// Readers take the line ends of either platform; CR LF is what a Windows
// program of this kind writes.
const char kLineEnd[] = "\r\n";

std::string codeLine(int code) {
    char line[16];
    snprintf(line, sizeof line, "%3d", code);
    return line;
}
} // namespace

void DxfStream::text(int code, const std::string& value) {
    m_contents += codeLine(code);
    m_contents += kLineEnd;
    // A value is one line: a line end inside it would shift every pair after it.
    for (char c : value) {
        m_contents += (c == '\r' || c == '\n') ? ' ' : c;
    }
    m_contents += kLineEnd;
}

void DxfStream::integer(int code, int value) {
    char line[32];
    snprintf(line, sizeof line, "%6d", value);
    text(code, line);
}

void DxfStream::real(int code, double value) {
    if (!isfinite(value) || fabs(value) < 1e-12) {
        value = 0.0;
    }
    char line[64];
    snprintf(line, sizeof line, "%.10g", value);
    std::string number = line;
    if (number.find_first_of(".eE") == std::string::npos) {
        number += ".0";
    }
    text(code, number);
}

void DxfStream::point(int code, double x, double y) {
    real(code, x);
    real(code + 10, y);
    real(code + 20, 0.0);
}
