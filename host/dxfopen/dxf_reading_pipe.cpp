/*
 * Two growing counters and four flags that only go from false to true carry the hand-over: each
 * side stores its data first, then the counter or flag with release, and the other loads that with
 * acquire before touching the data. After entitiesBegin, entityRead and next work the ring until
 * ended publishes the rest.
 */
#include "dxfopen/dxf_reading_pipe.h"

#include "dxfread/dxf_own_thread.h"

DxfReadingPipe::DxfReadingPipe() : m_places(new Place[kPlaces]) {}

void DxfReadingPipe::entitiesBegin(const DxfReadDocument& document) {
    m_document = &document;
    m_tables = dxfTablesOf(document);
    m_begun.store(true, std::memory_order_release);
}

void DxfReadingPipe::entityRead(uint32_t index, const DxfObject& object) {
    const uint32_t written = m_writtenHere;
    DxfWaiting waiting;
    while (written - m_takenSeen == kPlaces) {
        m_takenSeen = m_taken.load(std::memory_order_acquire);
        if (written - m_takenSeen != kPlaces) {
            break;
        }
        // Looked at only when the ring is full, so after a stop entities are still stored until
        // then and dropped from there on.
        if (m_stopped.load(std::memory_order_acquire)) {
            return;
        }
        waiting.once();
    }
    m_places[written % kPlaces] = Place{index, object};
    m_writtenHere = written + 1;
    // At 1024 written, 512 are published. At a full ring of 4096 it is 3584, so the taker has
    // entities to take and the wait above can end.
    if (m_writtenHere % kRun == 0 && m_writtenHere > kRun) {
        m_written.store(m_writtenHere - kRun, std::memory_order_release);
    }
}

void DxfReadingPipe::documentEnds() {
    m_failed.store(true, std::memory_order_release);
    if (!m_begun.load(std::memory_order_acquire)) {
        return;
    }
    // Holds the reading thread until the making one has called stop, itself or through next, since
    // it may still be using the document.
    DxfWaiting waiting;
    while (!m_stopped.load(std::memory_order_acquire)) {
        waiting.once();
    }
}

void DxfReadingPipe::stop() {
    m_stopped.store(true, std::memory_order_release);
}

void DxfReadingPipe::ended() {
    // The held-back run must be published before m_ended, as next trusts the count it reads after
    // seeing that flag.
    m_written.store(m_writtenHere, std::memory_order_release);
    m_ended.store(true, std::memory_order_release);
}

bool DxfReadingPipe::waitForEntities() {
    DxfWaiting waiting;
    while (!m_begun.load(std::memory_order_acquire)) {
        if (m_ended.load(std::memory_order_acquire)) {
            // It may have begun just before it ended.
            return m_begun.load(std::memory_order_acquire);
        }
        waiting.once();
    }
    return true;
}

bool DxfReadingPipe::next(uint32_t& index, DxfObject& object) {
    const uint32_t taken = m_taken.load(std::memory_order_relaxed);
    DxfWaiting waiting;
    if (m_failed.load(std::memory_order_acquire)) {
        stop();
        return false;
    }
    while (m_writtenSeen == taken) {
        m_writtenSeen = m_written.load(std::memory_order_acquire);
        if (m_writtenSeen != taken) {
            break;
        }
        if (m_failed.load(std::memory_order_acquire)) {
            stop();
            return false;
        }
        if (m_ended.load(std::memory_order_acquire)) {
            // The last run may have been published between the two loads, so the count is read
            // once more before giving up.
            m_writtenSeen = m_written.load(std::memory_order_acquire);
            if (m_writtenSeen != taken) {
                break;
            }
            return false;
        }
        waiting.once();
    }
    const Place& place = m_places[taken % kPlaces];
    index = place.index;
    object = place.object;
    if (m_count++ == 0) {
        m_firstIndex = index;
    }
    // Only after the copy, since this frees the place for overwriting.
    m_taken.store(taken + 1, std::memory_order_release);
    return true;
}
