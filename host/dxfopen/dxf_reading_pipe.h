// The entities of a file handed from the thread that reads it to the one that makes
// the drawing, one by one as they are read, in file order: a ring of a fixed number
// of places, written by the reading thread alone and taken by the making one alone.
// Either waits while the ring is full or empty; the making thread may stop taking,
// after which the reading one drops what it would hand over and reads on to the end.
#pragma once
#include "dxfopen/drawing_from_dxf.h"
#include "dxfread/dxf_document_builder.h"

#include <atomic>
#include <memory>

class DxfReadingPipe : public DxfEntityListener {
public:
    DxfReadingPipe();
    DxfReadingPipe(const DxfReadingPipe&) = delete;
    DxfReadingPipe& operator=(const DxfReadingPipe&) = delete;

    // The reading thread's side; ended() once the reading is over, however it ended.
    void entitiesBegin(const DxfReadDocument& document) override;
    void entityRead(uint32_t index, const DxfObject& object) override;
    void documentEnds() override;
    void ended();

    // The making thread's side. Whether the entities began (false: the reading
    // ended before them); then the document and its tables as they were then.
    bool waitForEntities();
    const DxfReadDocument& document() const { return *m_document; }
    const DxfTablesRead& tables() const { return m_tables; }
    // The next entity; false once the reading has ended and all were taken, or
    // once it failed. The document is not to be read after that.
    bool next(uint32_t& index, DxfObject& object);
    // How many were handed over, and the index of the first.
    uint32_t handedOver() const { return m_count; }
    uint32_t firstIndex() const { return m_firstIndex; }
    // The making thread takes no more and reads the document no more.
    void stop();

private:
    struct Place {
        uint32_t index;
        DxfObject object;
    };
    static const uint32_t kPlaces = 4096;
    static const uint32_t kRun = 512;

    std::unique_ptr<Place[]> m_places;
    // Counts of places written and taken since the start, each changed by one
    // thread only, on lines of memory of their own; each thread reads the other's
    // count only when the one it read last says the ring is full or empty, so that
    // the line goes back and forth between the processors seldom.
    //
    // The reading thread hands entities over in runs of kRun, each once the next
    // run is read as well: the making thread then reads groups written a while
    // before, never near the lines of memory the reading thread is writing, which
    // would have to go back to it (with what the processor fetched ahead of them).
    alignas(64) std::atomic<uint32_t> m_written{0};
    uint32_t m_writtenHere = 0;
    uint32_t m_takenSeen = 0;
    alignas(64) std::atomic<uint32_t> m_taken{0};
    uint32_t m_writtenSeen = 0;
    alignas(64) char m_apart = 0;
    std::atomic<bool> m_begun{false};
    std::atomic<bool> m_ended{false};
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_failed{false};
    // Written before m_begun, read after it.
    const DxfReadDocument* m_document = nullptr;
    DxfTablesRead m_tables;
    // The making thread's.
    uint32_t m_count = 0;
    uint32_t m_firstIndex = 0;
};
