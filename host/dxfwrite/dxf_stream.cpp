#include "dxfwrite/dxf_stream.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {
// Readers take the line ends of either platform; CR LF is what a Windows
// program of this kind writes.
const char kLineEnd[] = "\r\n";
const size_t kPieceSize = 64 * 1024;
} // namespace

DxfStream::DxfStream(DxfSink& sink, const DxfTextEncoding* encoding)
    : m_sink(sink), m_encoding(encoding) {
    m_pending.reserve(kPieceSize);
}

void DxfStream::append(const char* data, size_t size) {
    m_pending.append(data, size);
    if (m_pending.size() >= kPieceSize) {
        flush();
    }
}

void DxfStream::flush() {
    if (!m_failed && !m_pending.empty() && !m_sink.write(m_pending.data(), m_pending.size())) {
        m_failed = true;
    }
    m_pending.clear();
}

bool DxfStream::finish() {
    flush();
    return !m_failed;
}

// The code right-aligned in three places, as every writer of the format does; a
// copied file has millions of them, so no formatting call per group.
void DxfStream::code(int code) {
    char line[16];
    char* end = line + sizeof line;
    char* at = end;
    bool negative = code < 0;
    unsigned magnitude = negative ? 0u - unsigned(code) : unsigned(code);
    do {
        *--at = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (negative) {
        *--at = '-';
    }
    while (end - at < 3) {
        *--at = ' ';
    }
    append(at, size_t(end - at));
    append(kLineEnd, 2);
}

void DxfStream::raw(int group, const char* value, size_t size) {
    code(group);
    append(value, size);
    append(kLineEnd, 2);
}

void DxfStream::text(int group, const std::string& value) {
    code(group);
    // A value is one line: a line end inside it would shift every pair after it.
    std::string oneLine = m_encoding ? m_encoding->fileText(value) : value;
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

void DxfStream::planePoint(int code, double x, double y) {
    real(code, x);
    real(code + 10, y);
}

void DxfStream::handle(int code, DxfHandle value) {
    char line[24];
    snprintf(line, sizeof line, "%llX", value);
    text(code, line);
}
