// The groups of a binary DXF file handed out as the lines an ASCII file of the
// same drawing holds: a group code line (empty: its code comes as a number, code()),
// then its value line, so that everything after the lines reads both forms alike. The file starts
// with its sentinel; a group is its code (one byte in release 12 and before, 255 and two bytes for
// a larger code; two bytes from release 13 on, little-endian) and its value as the code's kind
// says: text ending in a NUL, a double of 8 bytes, whole numbers of 2, 4 or 8 bytes, a byte for 0
// or 1 (290 to 299), a length byte and as many bytes for binary data. Numbers come out as decimal
// text (a double as a decimal of up to six places where that is exactly it, else in the shortest
// form that gives the same double back), binary data as hexadecimal digits, text as its bytes.
#pragma once
#include "dxfread/dxf_input_file.h"
#include "dxfread/dxf_line_reader.h"

#include <memory>
#include <stddef.h>
#include <string>

// "AutoCAD Binary DXF", CR LF, SUB, NUL.
const size_t kDxfBinarySentinelSize = 22;
bool isDxfBinarySentinel(const char* data, size_t size);

class DxfBinaryReader {
public:
    // The file from its start.
    explicit DxfBinaryReader(DxfInputFile& file);
    DxfBinaryReader(const DxfBinaryReader&) = delete;
    DxfBinaryReader& operator=(const DxfBinaryReader&) = delete;

    // Line: a code or value line, valid until the next call. End: the file ends
    // before the next line is whole (between groups or inside a value). TooLong: a
    // text of more than kDxfLineLimit bytes before its NUL. LineBreak: a text with a
    // line feed in it, which the same drawing as text cannot hold, nor a save of
    // it give back.
    using Result = DxfLineReader::Result;
    Result next(const char*& line, size_t& size);

    // The number the line last handed out (or refused) would have in an ASCII file.
    unsigned long line() const { return m_line; }
    // The byte of the file where that line's code or value starts; after End, where
    // what was cut short starts.
    unsigned long long offset() const { return m_offset; }
    // The code of the code line last handed out, as a number; the line itself is
    // handed out empty, its text is this number's.
    int code() const { return m_code; }
    // Whether the value line last handed out is of its code's kind as it stands: a
    // number, finite, or binary data (not a text, a handle or a 0 or 1, which the
    // file may hold wrongly).
    bool valueFits() const { return m_valueFits; }

private:
    bool available(size_t count) { return m_end - m_start >= count || readOn(count); }
    bool readOn(size_t count);
    unsigned char byteAt(size_t at) const { return (unsigned char)m_buffer[m_start + at]; }
    Result codeLine(const char*& line, size_t& size);
    Result valueLine(const char*& line, size_t& size);
    Result textValue(const char*& line, size_t& size);
    Result binaryValue(const char*& line, size_t& size);
    Result lineOf(const char* text, size_t length, size_t consumed, const char*& line,
                  size_t& size);

    DxfInputFile& m_file;
    std::unique_ptr<char[]> m_buffer;
    size_t m_start = 0;
    size_t m_end = 0;
    unsigned long long m_bufferOffset = 0;
    bool m_atEnd = false;
    bool m_failed = false;
    bool m_shortCodes = false;
    bool m_valueNext = false;
    bool m_valueFits = false;
    int m_code = 0;
    unsigned long m_line = 0;
    unsigned long long m_offset = 0;
    char m_number[64];
    std::string m_hex;
};

// The byte where line (as line() counts) of a binary file starts: the file is read
// again from its start up to there. Past the last line, where the file ends or
// what was cut short starts.
unsigned long long dxfBinaryOffsetOfLine(DxfInputFile& file, unsigned long line);
