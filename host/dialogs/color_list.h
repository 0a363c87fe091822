// The colour box's list: its entries in list order.
#pragma once
#include <windows.h>

struct ColorListEntry {
    const char* name; // Windows-1252
    unsigned short colorIndex;
    COLORREF swatch;
    bool isIndexedColor; // false for "by layer" and "by block", which have no colour of their own
};

extern const ColorListEntry kColorList[];
extern const int kColorListSize;

// The colour index that text names (decimal, blanks around it allowed), or -1 when
// the text is no colour index from 0 to 256.
int ColorIndexFromText(const char* text);
