// The small blocks of the drawing's records (its objects, their data, the host
// heap's small texts): taken from chunks of 256 KB and, once given back, kept on a
// free list of their size for the next block of that size. The system's heap under
// Wine takes some 100 ns a block, and a drawing of 100,000 objects has several
// blocks an object; its chunks are also grown a page range at a time with a call
// into the system that every other thread of the process pays for. The chunks stay
// with the process, for the blocks of the next drawing. Any thread may take and give.
#pragma once
#include <stddef.h>

// Blocks of at most this many bytes come from here; larger ones from the heap.
const size_t kSmallBlockLargest = 256;

// A block of size bytes (1 to kSmallBlockLargest), aligned to 16; null when the
// system has no memory left. Given back with the same size.
void* takeSmallBlock(size_t size);
void giveSmallBlock(void* block, size_t size);
