// Texts the drawing's objects keep: copies on the host heap.
#pragma once

// A copy of text on the host heap, or null when the heap has no room.
char* copyOnHostHeap(const char* text);
