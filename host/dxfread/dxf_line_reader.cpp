/*
 * Cuts the file into lines from a 256 KB buffer that fill() reloads only once its bytes are used
 * up. next() hands out a pointer straight into that buffer when the whole line lies in it, and
 * gathers a line that crosses blocks in m_carry. Later calls overwrite both, so a caller must copy
 * what it keeps.
 */
#include "dxfread/dxf_line_reader.h"

#include <string.h>

namespace {
const size_t kBlockSize = 256 * 1024;
} // namespace

DxfLineReader::DxfLineReader(DxfInputFile& file) : m_file(file), m_buffer(new char[kBlockSize]) {
    m_carry.reserve(kDxfLineLimit + 2);
}

// End and failure are remembered, so the file is not read again after either.
bool DxfLineReader::fill() {
    if (m_atEnd || m_failed) {
        return false;
    }
    size_t got = 0;
    if (!m_file.read(m_buffer.get(), kBlockSize, got)) {
        m_failed = true;
        return false;
    }
    m_start = 0;
    m_end = got;
    if (got == 0) {
        m_atEnd = true;
        return false;
    }
    return true;
}

bool DxfLineReader::peek(const char*& data, size_t& size) {
    if (m_start == m_end && !fill() && m_failed) {
        return false;
    }
    data = m_buffer.get() + m_start;
    size = m_end - m_start;
    return true;
}

DxfLineReader::Result DxfLineReader::next(const char*& line, size_t& size) {
    m_carry.clear();
    bool carried = false;
    for (;;) {
        if (m_start == m_end && !fill()) {
            if (m_failed) {
                return Result::ReadError;
            }
            if (!carried) {
                return Result::End;
            }
            // The last line, without a line end.
            ++m_line;
            break;
        }
        const char* from = m_buffer.get() + m_start;
        size_t available = m_end - m_start;
        const char* lineEnd = static_cast<const char*>(memchr(from, '\n', available));
        size_t length = lineEnd ? size_t(lineEnd - from) : available;
        if (memchr(from, '\0', length)) {
            ++m_line;
            return Result::NulByte;
        }
        // One byte over the limit may pass, for a CR: 65536 characters and a CR make 65537. If
        // that last byte is no CR, the check after stripping refuses the line.
        if (m_carry.size() + length > kDxfLineLimit + 1) {
            ++m_line;
            return Result::TooLong;
        }
        if (lineEnd && !carried) {
            // The usual case: the whole line lies in the block.
            m_start += length + 1;
            ++m_line;
            line = from;
            size = length;
            if (size > 0 && line[size - 1] == '\r') {
                --size;
            }
            if (size > kDxfLineLimit) {
                return Result::TooLong;
            }
            return Result::Line;
        }
        m_carry.append(from, length);
        carried = true;
        m_start += length;
        if (lineEnd) {
            ++m_start;
            ++m_line;
            break;
        }
    }
    line = m_carry.data();
    size = m_carry.size();
    // Stripped only after joining, so a CR that ends one block and the LF that starts the next
    // still count as one line end.
    if (size > 0 && line[size - 1] == '\r') {
        --size;
    }
    if (size > kDxfLineLimit) {
        return Result::TooLong;
    }
    return Result::Line;
}
