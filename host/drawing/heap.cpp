// The host heap: every block carries its size in front, so that the live byte
// count stays exact.
#include "hostapi/database.h"
#include "drawing/drawing_records.h"
#include "drawing/heap_text.h"

#include <stdlib.h>
#include <string.h>

namespace {
// Keeps the caller's block aligned as malloc's own.
const size_t kHeaderSize = 16;
} // namespace

void* AcHeapOperators::allocRawMem(size_t size) {
    unsigned char* block = static_cast<unsigned char*>(malloc(size + kHeaderSize));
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
    records.heapLiveBytes -= static_cast<long>(*reinterpret_cast<size_t*>(block));
    free(block);
}

char* copyOnHostHeap(const char* text) {
    size_t size = strlen(text) + 1;
    char* copy = static_cast<char*>(AcHeapOperators::allocRawMem(size));
    if (copy) {
        memcpy(copy, text, size);
    }
    return copy;
}
