// The colours of the indices 1 to 255 as the host paints them.
#pragma once
#include <windows.h>

#include <string>

// The swatch of an index from 1 to 255; white for any other number.
COLORREF IndexedColorSwatch(int colorIndex);
// How the colour list names an index it does not list by a name of its own
// ("Farbe 30"), Windows-1252.
std::string IndexedColorName(int colorIndex);
