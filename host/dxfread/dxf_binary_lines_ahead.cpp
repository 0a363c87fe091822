/*
 * Runs a binary DXF reader on its own thread and passes its lines on through a ring of pieces,
 * each line packed as a record followed by its bytes. A piece's filled count is the hand-over:
 * nonzero gives the piece to the taker, zero gives it back to the reading thread. An end or
 * failure travels as the last record, and the taker keeps it for later calls.
 */
#include "dxfread/dxf_binary_lines_ahead.h"

#include <string.h>

DxfBinaryLinesAhead::DxfBinaryLinesAhead(DxfInputFile& file)
    : m_bytes(new char[kPieceSize * kPieces]), m_thread([this, &file] { read(file); }) {
    if (!m_thread.started()) {
        // Without a thread of its own (the system has no more) the file reads as
        // one that cannot be read.
        m_ended = true;
        m_endResult = Result::ReadError;
    }
}

DxfBinaryLinesAhead::~DxfBinaryLinesAhead() {
    // Looked at only while the reading waits for a piece to come free, so free pieces may still be
    // filled before the join returns.
    m_stop.store(true, std::memory_order_release);
    m_thread.join();
}

void DxfBinaryLinesAhead::read(DxfInputFile& file) {
    DxfBinaryReader reader(file);
    // A line read that did not fit into the piece before goes first into the next.
    bool pending = false;
    Result result = Result::End;
    const char* text = nullptr;
    size_t size = 0;
    for (unsigned piece = 0;; piece = (piece + 1) % kPieces) {
        DxfWaiting waiting;
        while (m_pieces[piece].filled.load(std::memory_order_acquire) != 0) {
            if (m_stop.load(std::memory_order_acquire)) {
                return;
            }
            waiting.once();
        }
        char* const bytes = bytesOf(piece);
        uint32_t filled = 0;
        for (;;) {
            if (!pending) {
                result = reader.next(text, size);
            }
            Record record = {};
            record.result = uint8_t(result);
            record.line = uint32_t(reader.line());
            record.code = reader.code();
            record.valueFits = reader.valueFits();
            record.size = result == Result::Line ? uint32_t(size) : 0;
            const uint32_t taken = sizeof record + ((record.size + 3) & ~3u);
            if (filled + taken > kPieceSize) {
                // The reader is not asked again until this line is stored, so text, line() and
                // code() still belong to it in the next piece.
                pending = true;
                break;
            }
            pending = false;
            memcpy(bytes + filled, &record, sizeof record);
            if (record.size) {
                memcpy(bytes + filled + sizeof record, text, record.size);
            }
            filled += taken;
            if (result != Result::Line) {
                m_pieces[piece].filled.store(filled, std::memory_order_release);
                return;
            }
        }
        m_pieces[piece].filled.store(filled, std::memory_order_release);
    }
}

DxfBinaryLinesAhead::Result DxfBinaryLinesAhead::next(const char*& line, size_t& size) {
    if (m_ended) {
        return m_endResult;
    }
    if (m_at == m_held) {
        // Done a call late because the line last handed out points into the piece. On the first
        // call m_held is 0 and there is nothing to return.
        if (m_held != 0) {
            // The piece taken is given back for the reading to fill again.
            m_pieces[m_piece].filled.store(0, std::memory_order_release);
            m_piece = (m_piece + 1) % kPieces;
        }
        DxfWaiting waiting;
        uint32_t held = 0;
        while ((held = m_pieces[m_piece].filled.load(std::memory_order_acquire)) == 0) {
            waiting.once();
        }
        m_held = held;
        m_at = 0;
    }
    Record record;
    const char* const bytes = bytesOf(m_piece);
    memcpy(&record, bytes + m_at, sizeof record);
    m_at += sizeof record;
    // Set before the result is looked at, so that line() gives the refused line's number after
    // TooLong.
    m_line = record.line;
    m_code = record.code;
    m_valueFits = record.valueFits != 0;
    const Result result = Result(record.result);
    if (result != Result::Line) {
        m_ended = true;
        m_endResult = result;
        return result;
    }
    line = bytes + m_at;
    size = record.size;
    m_at += (record.size + 3) & ~3u;
    return result;
}
