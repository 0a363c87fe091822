// The lines of a file, one at a time, read in large blocks: LF or CR LF ends a
// line, the last line may lack its end. A line is handed out without its end and
// stays valid until the next one is asked for.
#pragma once
#include "dxfread/dxf_input_file.h"

#include <memory>
#include <stddef.h>
#include <string>

// The longest line a DXF file may hold, without its end.
const size_t kDxfLineLimit = 64 * 1024;

// Where the first line feed or NUL stands among the available bytes, or available
// when there is none: both looked for in one pass, 16 bytes at a time, since most
// lines and texts are a few bytes long. The bytes after the available ones, up to
// kDxfScanPadding of them, must be readable (a block is allocated with them).
const size_t kDxfScanPadding = 16;
size_t dxfLineFeedOrNul(const char* from, size_t available);

class DxfLineReader {
public:
    explicit DxfLineReader(DxfInputFile& file);
    DxfLineReader(const DxfLineReader&) = delete;
    DxfLineReader& operator=(const DxfLineReader&) = delete;

    // LineBreak: a binary file's text holds a line end, which no line can
    // (dxf_binary_reader.h).
    enum class Result { Line, End, TooLong, NulByte, LineBreak, ReadError };
    Result next(const char*& line, size_t& size);

    // The number of the line last handed out (or refused), from 1.
    unsigned long line() const { return m_line; }
    // The first bytes of the file, before any line was taken; fewer at its end.
    bool peek(const char*& data, size_t& size);

private:
    bool fill();

    DxfInputFile& m_file;
    std::unique_ptr<char[]> m_buffer;
    size_t m_start = 0;
    size_t m_end = 0;
    bool m_atEnd = false;
    bool m_failed = false;
    std::string m_carry;
    unsigned long m_line = 0;
};
