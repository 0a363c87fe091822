/*
 * Turns a stream of ASCII DXF bytes into binary DXF. The bytes are cut into lines, the lines pair
 * up as a code and its value, and encode writes the pairs into a buffer that goes to the target in
 * large pieces. Until the width of the codes is known the pairs wait in m_held; decide settles it
 * once, puts out the sentinel and then the held pairs. What remains in the buffer leaves with
 * finish, which has to follow the last write.
 */
#include "dxfopen/dxf_binary_sink.h"
#include "core/text_format.h"
#include "dxfread/dxf_binary_reader.h"
#include "dxfread/dxf_group_codes.h"

#include <stdint.h>
#include <string.h>

namespace {
const size_t kPieceSize = 64 * 1024;
// A length byte holds no more.
const size_t kLongestChunk = 255;
const char kLastShortRelease[] = "AC1009";

void appendLittleEndian(std::string& out, uint64_t value, size_t count) {
    for (size_t at = 0; at < count; ++at) {
        out += char((value >> (8 * at)) & 0xFF);
    }
}
} // namespace

bool DxfBinarySink::write(const char* data, size_t size) {
    const char* end = data + size;
    while (data < end && !m_failed) {
        const char* lineEnd = static_cast<const char*>(memchr(data, '\n', size_t(end - data)));
        if (!lineEnd) {
            // The line goes on in the next call, so its beginning waits in m_carry.
            m_carry.append(data, size_t(end - data));
            break;
        }
        if (m_carry.empty()) {
            takeLine(data, size_t(lineEnd - data));
        } else {
            m_carry.append(data, size_t(lineEnd - data));
            takeLine(m_carry.data(), m_carry.size());
            m_carry.clear();
        }
        data = lineEnd + 1;
    }
    return !m_failed;
}

void DxfBinarySink::takeLine(const char* line, size_t size) {
    if (size > 0 && line[size - 1] == '\r') {
        --size;
    }
    if (!m_valueNext) {
        // An unreadable code still has its value line taken and dropped, or codes and values would
        // change places from here on.
        m_codeRead = parseDxfGroupCode(line, size, m_code);
        m_valueNext = true;
        return;
    }
    m_valueNext = false;
    if (m_codeRead) {
        takeGroup(m_code, line, size);
    }
}

void DxfBinarySink::takeGroup(int code, const char* value, size_t size) {
    if (m_decided) {
        encode(code, value, size);
        return;
    }
    m_held.emplace_back(code, std::string(value, size));
    const std::string& text = m_held.back().second;
    // The group after 9 $ACADVER is its value. Compared as text, AC1006 sorts before AC1009 and
    // AC1015 after it.
    if (m_versionNext && code != 9) {
        decide(withoutBlanksAround(text) <= kLastShortRelease);
    } else if (code == 0 && text == "ENDSEC") {
        // A section has ended without naming a version, so holding back more groups would gain
        // nothing.
        decide(true);
    }
    // The code is tested first because decide, which runs above for codes other than 9, empties
    // m_held, and text refers into it.
    m_versionNext = code == 9 && text == "$ACADVER";
}

void DxfBinarySink::decide(bool shortCodes) {
    m_decided = true;
    m_shortCodes = shortCodes;
    m_out.assign("AutoCAD Binary DXF\r\n\x1a", kDxfBinarySentinelSize - 1);
    m_out += '\0';
    for (const auto& group : m_held) {
        encode(group.first, group.second.data(), group.second.size());
    }
    m_held.clear();
}

// Binary data longer than a length byte holds goes into groups of that length.
void DxfBinarySink::encodeBinary(int code, const char* digits, size_t size) {
    while (size > 0 && (*digits == ' ' || *digits == '\t')) {
        ++digits;
        --size;
    }
    while (size > 0 && (digits[size - 1] == ' ' || digits[size - 1] == '\t')) {
        --size;
    }
    // Two digits make a byte: 600 digits become a group of 255 bytes from the first 510 and one of
    // 45 from the other 90.
    if (size > 2 * kLongestChunk) {
        for (size_t at = 0; at < size; at += 2 * kLongestChunk) {
            encodeBinary(code, digits + at,
                         size - at < 2 * kLongestChunk ? size - at : 2 * kLongestChunk);
        }
        return;
    }
    // Given a null value, encode writes the code and returns, so the length and the bytes can
    // follow here.
    encode(code, nullptr, 0);
    m_out += char(size / 2);
    for (size_t at = 0; at + 1 < size; at += 2) {
        m_out += char(dxfHexDigit(digits[at]) << 4 | dxfHexDigit(digits[at + 1]));
    }
    if (m_out.size() >= kPieceSize) {
        flush();
    }
}

void DxfBinarySink::encode(int code, const char* value, size_t size) {
    const DxfValueType type = dxfValueType(code);
    if (type == DxfValueType::Binary && value) {
        encodeBinary(code, value, size);
        return;
    }
    if (!m_shortCodes) {
        appendLittleEndian(m_out, unsigned(code), 2);
    } else if (code < 255) {
        m_out += char(code);
    } else {
        // Code 1000 becomes FF E8 03.
        m_out += '\xff';
        appendLittleEndian(m_out, unsigned(code), 2);
    }
    long long number = 0;
    switch (type) {
    case DxfValueType::Binary:
        // Its length and bytes follow (encodeBinary).
        return;
    case DxfValueType::String:
    case DxfValueType::Handle:
    case DxfValueType::Reference:
        m_out.append(value, size);
        m_out += '\0';
        break;
    case DxfValueType::Double: {
        const double real = parseDxfReal(value, size);
        uint64_t bits = 0;
        memcpy(&bits, &real, sizeof bits);
        appendLittleEndian(m_out, bits, 8);
        break;
    }
    default:
        parseDxfInteger(value, size, number);
        // The low bytes in two's complement: -1 as an Int16 is FF FF.
        appendLittleEndian(m_out, uint64_t(number),
                           type == DxfValueType::Int64   ? 8
                           : type == DxfValueType::Int32 ? 4
                           : type == DxfValueType::Int16 ? 2
                                                         : 1);
        break;
    }
    if (m_out.size() >= kPieceSize) {
        flush();
    }
}

void DxfBinarySink::flush() {
    if (!m_failed && !m_out.empty() && !m_target.write(m_out.data(), m_out.size())) {
        m_failed = true;
    }
    // Emptied after a failure too, so the buffer does not grow while nothing can be written.
    m_out.clear();
}

bool DxfBinarySink::finish() {
    if (!m_decided) {
        // Input with neither a version nor an ENDSEC, even no input, still gets its sentinel.
        decide(true);
    }
    flush();
    return !m_failed;
}
