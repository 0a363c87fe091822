/*
 * Turns typed values into the line pairs of an ASCII DXF file and hands them to a sink in large
 * pieces. The typed methods format their value and end in text, which appends the code line and
 * the value line to one pending buffer. A failed write is remembered, so a caller may write
 * everything and ask finish once, at the end.
 */
#include "dxf/dxf_stream.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {
// Readers take the line ends of either platform; CR LF is what a Windows
// program of this kind writes.
const char kLineEnd[] = "\r\n";
const size_t kPieceSize = 64 * 1024;
} // namespace

DxfStream::DxfStream(DxfSink& sink) : m_sink(sink) {
    m_pending.reserve(kPieceSize);
}

void DxfStream::append(const char* data, size_t size) {
    m_pending.append(data, size);
    if (m_pending.size() >= kPieceSize) {
        flush();
    }
}

void DxfStream::flush() {
    // After a failed write the sink gets nothing more, but the buffer is still emptied, so it
    // cannot grow without end.
    if (!m_failed && !m_pending.empty() && !m_sink.write(m_pending.data(), m_pending.size())) {
        m_failed = true;
    }
    m_pending.clear();
}

bool DxfStream::finish() {
    flush();
    return !m_failed;
}

void DxfStream::text(int code, const std::string& value) {
    char line[16];
    int length = snprintf(line, sizeof line, "%3d", code);
    append(line, size_t(length));
    append(kLineEnd, 2);
    // A value is one line: a line end inside it would shift every pair after it.
    std::string oneLine = value;
    for (char& c : oneLine) {
        c = (c == '\r' || c == '\n') ? ' ' : c;
    }
    append(oneLine.data(), oneLine.size());
    append(kLineEnd, 2);
}

void DxfStream::integer(int code, int value) {
    char line[32];
    snprintf(line, sizeof line, "%6d", value);
    text(code, line);
}

void DxfStream::real(int code, double value) {
    // The format has no text for NaN or infinity; the tiny values include -0.0, which would print
    // as "-0".
    if (!isfinite(value) || fabs(value) < 1e-12) {
        value = 0.0;
    }
    char line[64];
    snprintf(line, sizeof line, "%.10g", value);
    std::string number = line;
    // Marks the number as a real: 5 prints as "5" and becomes "5.0", while 2.5 and 1e+20 stay.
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

void DxfStream::planePoint(int code, double x, double y) {
    real(code, x);
    real(code + 10, y);
}

void DxfStream::handle(int code, unsigned value) {
    char line[16];
    snprintf(line, sizeof line, "%X", value);
    text(code, line);
}
