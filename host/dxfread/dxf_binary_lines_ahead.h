// The lines of a binary DXF file (dxf_binary_reader.h), read on a thread of its
// own a stretch ahead of the one who takes them: turning a binary file's numbers
// into the text of their lines costs about as much as storing the groups, so the
// two go on side by side. What is handed out is exactly what the reader gives, in
// the same order, with the same ends and failures.
#pragma once
#include "dxfread/dxf_binary_reader.h"
#include "dxfread/dxf_own_thread.h"

#include <atomic>
#include <memory>
#include <stdint.h>

class DxfBinaryLinesAhead {
public:
    // The file from its start; it is read until its lines end, fail, or this ends.
    explicit DxfBinaryLinesAhead(DxfInputFile& file);
    DxfBinaryLinesAhead(const DxfBinaryLinesAhead&) = delete;
    DxfBinaryLinesAhead& operator=(const DxfBinaryLinesAhead&) = delete;
    ~DxfBinaryLinesAhead();

    using Result = DxfBinaryReader::Result;
    // As DxfBinaryReader::next: the line is valid until the next call.
    Result next(const char*& line, size_t& size);
    unsigned long line() const { return m_line; }
    int code() const { return m_code; }
    bool valueFits() const { return m_valueFits; }

private:
    // A line as the reading thread hands it over, its bytes after it.
    struct Record {
        uint32_t size;
        int32_t code;
        uint32_t line;
        uint8_t result;
        uint8_t valueFits;
        uint16_t unused;
    };
    // A piece holds at least the longest line with its record; the pieces go round.
    static const size_t kPieceSize = 128 * 1024;
    static_assert(kPieceSize >= sizeof(Record) + kDxfLineLimit + 4, "a line fits a piece");
    static const unsigned kPieces = 4;
    struct alignas(64) Piece {
        // The bytes filled, given by the reading thread; 0 while the piece is the
        // reading thread's to fill.
        std::atomic<uint32_t> filled{0};
    };

    void read(DxfInputFile& file);
    char* bytesOf(unsigned piece) { return m_bytes.get() + size_t(piece) * kPieceSize; }

    std::unique_ptr<char[]> m_bytes;
    Piece m_pieces[kPieces];
    alignas(64) std::atomic<bool> m_stop{false};
    // The taker's place: its piece, where in it, how much the piece holds.
    alignas(64) unsigned m_piece = 0;
    uint32_t m_at = 0;
    uint32_t m_held = 0;
    bool m_ended = false;
    Result m_endResult = Result::End;
    unsigned long m_line = 0;
    int m_code = 0;
    bool m_valueFits = false;
    // Last, so that it starts when everything it uses is there, and is waited for
    // before any of it goes.
    DxfOwnThread m_thread;
};
