/*
 * Cuts a file into lines without copying most of them: next() points into the block that fill()
 * read last, and only a line that runs over a block's end is gathered in m_carry. The bytes from
 * m_start to m_end are those not yet handed out, and peek() shows them without moving on. A read
 * error or the end of the file is remembered, after which fill() reads no more.
 */
#include "dxfread/dxf_line_reader.h"

#include <emmintrin.h>
#include <string.h>

namespace {
const size_t kBlockSize = 256 * 1024;
} // namespace

__attribute__((target("sse2"))) size_t dxfLineFeedOrNul(const char* from, size_t available) {
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    for (size_t at = 0; at < available; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
        unsigned mask = unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeed), _mm_cmpeq_epi8(bytes, nul))));
        // The last step loads bytes past the available ones, and a zero or old line feed there
        // must not count. With 20 available, the second step keeps the low 4 bits of the mask.
        if (available - at < 16) {
            mask &= (1u << (available - at)) - 1;
        }
        if (mask != 0) {
            return at + size_t(__builtin_ctz(mask));
        }
    }
    return available;
}

DxfLineReader::DxfLineReader(DxfInputFile& file)
    : m_file(file), m_buffer(new char[kBlockSize + kDxfScanPadding]()) {
    m_carry.reserve(kDxfLineLimit + 2);
}

bool DxfLineReader::fill() {
    if (m_atEnd || m_failed) {
        return false;
    }
    size_t got = 0;
    if (!m_file.read(m_buffer.get(), kBlockSize, got)) {
        m_failed = true;
        return false;
    }
    // The block is overwritten from its start, so this runs only once all of it is taken, when
    // m_start equals m_end.
    m_start = 0;
    m_end = got;
    if (got == 0) {
        m_atEnd = true;
        return false;
    }
    return true;
}

bool DxfLineReader::peek(const char*& data, size_t& size) {
    // An empty file is no failure: it gives true with a size of 0.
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
            // A file whose last line has its line feed ends here, without an extra empty line.
            if (!carried) {
                return Result::End;
            }
            // The last line, without a line end.
            ++m_line;
            break;
        }
        const char* from = m_buffer.get() + m_start;
        size_t available = m_end - m_start;
        size_t length = dxfLineFeedOrNul(from, available);
        if (length < available && from[length] == '\0') {
            ++m_line;
            return Result::NulByte;
        }
        const char* lineEnd = length < available ? from + length : nullptr;
        // One byte over the limit passes for now, as it may be the CR of a CR LF: 65537 bytes
        // ending in CR make a line of 65536. The size is tested again once the CR is off. This
        // also keeps m_carry from growing with a line that never ends.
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
        // When a block ends between CR and LF, the CR is carried and the next turn finds the LF at
        // length 0, so the CR is taken off after the loop.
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
    if (size > 0 && line[size - 1] == '\r') {
        --size;
    }
    if (size > kDxfLineLimit) {
        return Result::TooLong;
    }
    return Result::Line;
}
