/*
 * Serves blocks in 16 size classes, the multiples of 16 bytes up to 256. A request first pops the
 * free list of its class and only when that is empty cuts a new block from the current chunk;
 * giving a block back pushes it onto the same list. One spin lock guards the lists and the chunk
 * position together.
 */
#include "drawing/small_blocks.h"

#include <atomic>
#include <emmintrin.h>
#include <stdlib.h>

namespace {
const size_t kStep = 16;
const size_t kClasses = kSmallBlockLargest / kStep;
const size_t kChunkSize = 256 * 1024;

// The link lies in the freed block's own first bytes, so a free list needs no memory besides the
// blocks.
struct FreeBlock {
    FreeBlock* next;
};

class SmallBlocks {
public:
    void* take(size_t size) {
        // Rounds up to a class: 1 to 16 bytes give index 0, 17 gives 1 and 256 gives 15, the last
        // entry of m_free.
        const size_t index = (size + kStep - 1) / kStep - 1;
        Lock lock(m_busy);
        FreeBlock* block = m_free[index];
        if (block) {
            m_free[index] = block->next;
            return block;
        }
        const size_t bytes = (index + 1) * kStep;
        if (m_left < bytes) {
            // The rest of the chunk before is too small for this size; it is used no more.
            m_next = static_cast<char*>(_aligned_malloc(kChunkSize, kStep));
            if (!m_next) {
                // With nothing left, the next call asks for a chunk again instead of cutting from
                // the null pointer.
                m_left = 0;
                return nullptr;
            }
            m_left = kChunkSize;
        }
        void* taken = m_next;
        m_next += bytes;
        m_left -= bytes;
        return taken;
    }

    void give(void* block, size_t size) {
        // The size must fall in the class it was taken from: 40 and 48 both give index 2, but a
        // larger class would later hand this block out as longer than it is.
        const size_t index = (size + kStep - 1) / kStep - 1;
        Lock lock(m_busy);
        FreeBlock* freed = static_cast<FreeBlock*>(block);
        freed->next = m_free[index];
        m_free[index] = freed;
    }

private:
    // Held only for a few instructions, so waited for by spinning.
    class Lock {
    public:
        explicit Lock(std::atomic_flag& busy) : m_busy(busy) {
            while (m_busy.test_and_set(std::memory_order_acquire)) {
                pause();
            }
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock() { m_busy.clear(std::memory_order_release); }

    private:
        __attribute__((target("sse2"))) static void pause() { _mm_pause(); }
        std::atomic_flag& m_busy;
    };

    std::atomic_flag m_busy = ATOMIC_FLAG_INIT;
    FreeBlock* m_free[kClasses] = {};
    char* m_next = nullptr;
    size_t m_left = 0;
};

// Never destroyed: records may be given back while the process ends.
SmallBlocks& smallBlocks() {
    static SmallBlocks* blocks = new SmallBlocks;
    return *blocks;
}
} // namespace

void* takeSmallBlock(size_t size) {
    return smallBlocks().take(size);
}

void giveSmallBlock(void* block, size_t size) {
    smallBlocks().give(block, size);
}
