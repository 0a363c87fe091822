// The host heap: every block carries its size in front, so that the live byte
// count stays exact and a block is given back where it came from.
#include "hostapi/database.h"
#include "drawing/drawing_records.h"
#include "drawing/heap_text.h"
#include "drawing/small_blocks.h"

#include <stdlib.h>
#include <string.h>

namespace {
// Keeps the caller's block aligned as malloc's own.
const size_t kHeaderSize = 16;

bool isSmall(size_t size) {
    return size <= kSmallBlockLargest - kHeaderSize;
}
} // namespace

void* AcHeapOperators::allocRawMem(size_t size) {
    unsigned char* block = static_cast<unsigned char*>(
        isSmall(size) ? takeSmallBlock(size + kHeaderSize) : malloc(size + kHeaderSize));
    if (!block) {
        return nullptr;
    }
    *reinterpret_cast<size_t*>(block) = size;
    DrawingRecords& records = drawingRecords();
    ++records.heapAllocs;
    records.heapLiveBytes += static_cast<long>(size);
    return block + kHeaderSize;
}

void AcHeapOperators::freeRawMem(void* memory) {
    if (!memory) {
        return;
    }
    unsigned char* block = static_cast<unsigned char*>(memory) - kHeaderSize;
    DrawingRecords& records = drawingRecords();
    ++records.heapFrees;
    const size_t size = *reinterpret_cast<size_t*>(block);
    records.heapLiveBytes -= static_cast<long>(size);
    if (isSmall(size)) {
        giveSmallBlock(block, size + kHeaderSize);
    } else {
        free(block);
    }
}

char* copyOnHostHeap(const char* text) {
    size_t size = strlen(text) + 1;
    char* copy = static_cast<char*>(AcHeapOperators::allocRawMem(size));
    if (copy) {
        memcpy(copy, text, size);
    }
    return copy;
}
