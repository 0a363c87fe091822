#include "dxfread/dxf_binary_reader.h"
#include "dxfread/dxf_group_codes.h"

#include <charconv>
#include <stdint.h>
#include <string.h>

namespace {
const char kSentinel[kDxfBinarySentinelSize + 1] = "AutoCAD Binary DXF\r\n\x1a";
// Room for the longest text and its NUL, with the rest of a block after it.
const size_t kBlockSize = 256 * 1024;
// All of them set: an infinity or a NaN.
const uint64_t kExponentBits = 0x7FF0000000000000ull;

// The text of a double that gives it back: as a decimal of up to six places where
// that is exactly the double (as most coordinates are), which is many times faster
// than the shortest form of any double; otherwise that shortest form. Computed in
// SSE2, where a conversion to an integer is one instruction and every operation
// rounds to a double, not in the x87 unit a 32-bit build uses by default; the
// double comes as its bits, as a double argument would be passed in an SSE register.
__attribute__((target("sse2,fpmath=sse"))) char* writeReal(char* out, char* end, uint64_t bits) {
    double value = 0;
    memcpy(&value, &bits, sizeof value);
    static const double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    static const double kWholeLimit = 2147483647.0;
    // Compared as bits and between bounds: fabs and signbit would be calls into
    // the run time here, which is not made in SSE2, for every double of the file.
    const bool negativeZero = bits == 0x8000000000000000ull;
    for (int places = 0; places < 7 && !negativeZero; ++places) {
        const double scaled = value * kPowers[places];
        if (!(scaled <= kWholeLimit && scaled >= -kWholeLimit)) {
            break;
        }
        const int whole = int(scaled);
        // The decimal whole / 10^places reads as the double nearest to it, which the
        // division, rounded as reading rounds, gives.
        if (double(whole) != scaled || (places > 0 && double(whole) / kPowers[places] != value)) {
            continue;
        }
        // Written from its last digit back: the places, the point, the whole part
        // (at least its "0"), the sign.
        unsigned magnitude = whole < 0 ? 0u - unsigned(whole) : unsigned(whole);
        char text[16];
        char* start = text + sizeof text;
        for (int place = 0; place < places; ++place) {
            *--start = char('0' + magnitude % 10);
            magnitude /= 10;
        }
        if (places > 0) {
            *--start = '.';
        }
        do {
            *--start = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (whole < 0) {
            *--start = '-';
        }
        while (start < text + sizeof text) {
            *out++ = *start++;
        }
        return out;
    }
    return std::to_chars(out, end, value).ptr;
}

// The machine is little-endian, as the format is. Each size is copied by a
// copy of that constant size, which the compiler makes inline, where a copy of a
// variable size is a call for every number of the file.
uint64_t littleEndian(const char* bytes, size_t count) {
    uint64_t value = 0;
    switch (count) {
    case 8:
        memcpy(&value, bytes, 8);
        break;
    case 4:
        memcpy(&value, bytes, 4);
        break;
    case 2:
        memcpy(&value, bytes, 2);
        break;
    default:
        memcpy(&value, bytes, count);
        break;
    }
    return value;
}
} // namespace

bool isDxfBinarySentinel(const char* data, size_t size) {
    // The sentinel's last byte is the NUL that ends kSentinel.
    return size >= kDxfBinarySentinelSize && memcmp(data, kSentinel, kDxfBinarySentinelSize) == 0;
}

DxfBinaryReader::DxfBinaryReader(DxfInputFile& file)
    : m_file(file), m_buffer(new char[kBlockSize + kDxfScanPadding]()) {
    m_hex.reserve(2 * 255);
    if (available(kDxfBinarySentinelSize)) {
        m_start = kDxfBinarySentinelSize;
        m_offset = kDxfBinarySentinelSize;
    }
    m_shortCodes =
        !available(2) || littleEndian(m_buffer.get() + m_start, 2) > unsigned(kDxfLastGroupCode);
}

// At least count bytes from m_start in the buffer, reading on as needed; false
// when the file ends before or cannot be read.
bool DxfBinaryReader::readOn(size_t count) {
    while (m_end - m_start < count) {
        if (m_atEnd || m_failed) {
            return false;
        }
        if (m_start > 0) {
            memmove(m_buffer.get(), m_buffer.get() + m_start, m_end - m_start);
            m_bufferOffset += m_start;
            m_end -= m_start;
            m_start = 0;
        }
        size_t got = 0;
        if (!m_file.read(m_buffer.get() + m_end, kBlockSize - m_end, got)) {
            m_failed = true;
            return false;
        }
        if (got == 0) {
            m_atEnd = true;
            return false;
        }
        m_end += got;
    }
    return true;
}

DxfBinaryReader::Result DxfBinaryReader::lineOf(const char* text, size_t length, size_t consumed,
                                                const char*& line, size_t& size) {
    m_start += consumed;
    ++m_line;
    line = text;
    size = length;
    return Result::Line;
}

DxfBinaryReader::Result DxfBinaryReader::next(const char*& line, size_t& size) {
    m_offset = m_bufferOffset + m_start;
    m_valueFits = false;
    Result result = m_valueNext ? valueLine(line, size) : codeLine(line, size);
    if (result == Result::End && m_failed) {
        return Result::ReadError;
    }
    return result;
}

DxfBinaryReader::Result DxfBinaryReader::codeLine(const char*& line, size_t& size) {
    size_t length = m_shortCodes ? 1 : 2;
    if (!available(length)) {
        return Result::End;
    }
    unsigned code = byteAt(0);
    if (m_shortCodes && code == 255) {
        length = 3;
        if (!available(length)) {
            return Result::End;
        }
        code = byteAt(1) | unsigned(byteAt(2)) << 8;
    } else if (!m_shortCodes) {
        code |= unsigned(byteAt(1)) << 8;
    }
    // A code no release has is handed out all the same: the lines' reader refuses it.
    m_code = int(code);
    m_valueNext = true;
    // Its text is asked for only of a code no release has (codeText).
    return lineOf(m_number, 0, length, line, size);
}

DxfBinaryReader::Result DxfBinaryReader::valueLine(const char*& line, size_t& size) {
    const DxfValueType type = dxfValueType(m_code);
    if (type == DxfValueType::String || type == DxfValueType::Handle ||
        type == DxfValueType::Reference) {
        return textValue(line, size);
    }
    if (type == DxfValueType::Binary) {
        return binaryValue(line, size);
    }
    const size_t length = type == DxfValueType::Double  ? 8
                          : type == DxfValueType::Int64 ? 8
                          : type == DxfValueType::Int32 ? 4
                          : type == DxfValueType::Int16 ? 2
                                                        : 1;
    if (!available(length)) {
        return Result::End;
    }
    const uint64_t bits = littleEndian(m_buffer.get() + m_start, length);
    char* const end = m_number + sizeof m_number;
    std::to_chars_result written;
    switch (type) {
    case DxfValueType::Double:
        // An infinity or NaN comes out as "inf" or "nan", which the lines' reader
        // refuses as no number.
        written.ptr = writeReal(m_number, end, bits);
        m_valueFits = (bits & kExponentBits) != kExponentBits;
        break;
    case DxfValueType::Int16:
        written = std::to_chars(m_number, end, int16_t(bits));
        m_valueFits = true;
        break;
    case DxfValueType::Int32:
        written = std::to_chars(m_number, end, int32_t(bits));
        m_valueFits = true;
        break;
    case DxfValueType::Int64:
        written = std::to_chars(m_number, end, int64_t(bits));
        m_valueFits = true;
        break;
    default:
        written = std::to_chars(m_number, end, unsigned(bits));
        break;
    }
    m_valueNext = false;
    return lineOf(m_number, size_t(written.ptr - m_number), length, line, size);
}

DxfBinaryReader::Result DxfBinaryReader::textValue(const char*& line, size_t& size) {
    {
        // The usual text: its NUL in the block, no line feed before it.
        const char* from = m_buffer.get() + m_start;
        const size_t length = dxfLineFeedOrNul(from, m_end - m_start);
        if (length < m_end - m_start && from[length] == '\0' && length <= kDxfLineLimit) {
            m_valueNext = false;
            return lineOf(from, length, length + 1, line, size);
        }
    }
    size_t searched = 0;
    for (;;) {
        const char* from = m_buffer.get() + m_start;
        const size_t held = m_end - m_start;
        const char* nul = static_cast<const char*>(memchr(from + searched, '\0', held - searched));
        if (nul) {
            const size_t length = size_t(nul - from);
            if (length > kDxfLineLimit) {
                ++m_line;
                return Result::TooLong;
            }
            if (memchr(from, '\n', length)) {
                ++m_line;
                return Result::LineBreak;
            }
            m_valueNext = false;
            return lineOf(from, length, length + 1, line, size);
        }
        if (held > kDxfLineLimit) {
            ++m_line;
            return Result::TooLong;
        }
        searched = held;
        if (!available(held + 1)) {
            return Result::End;
        }
    }
}

DxfBinaryReader::Result DxfBinaryReader::binaryValue(const char*& line, size_t& size) {
    static const char kDigits[] = "0123456789ABCDEF";
    if (!available(1)) {
        return Result::End;
    }
    const size_t length = byteAt(0);
    if (!available(1 + length)) {
        return Result::End;
    }
    m_hex.clear();
    for (size_t at = 1; at <= length; ++at) {
        m_hex += kDigits[byteAt(at) >> 4];
        m_hex += kDigits[byteAt(at) & 15];
    }
    m_valueNext = false;
    m_valueFits = true;
    return lineOf(m_hex.data(), m_hex.size(), 1 + length, line, size);
}

unsigned long long dxfBinaryOffsetOfLine(DxfInputFile& file, unsigned long line) {
    if (!file.rewind()) {
        return 0;
    }
    DxfBinaryReader reader(file);
    const char* text = nullptr;
    size_t size = 0;
    while (reader.line() < line) {
        if (reader.next(text, size) != DxfBinaryReader::Result::Line) {
            break;
        }
    }
    return reader.offset();
}
