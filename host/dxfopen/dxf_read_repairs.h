// What the reader mended in an opened file, in the words of the line that OPEN
// prints after its count.
#pragma once
#include "dxfread/dxf_read_document.h"

#include <string>

// "; beim Lesen ergänzt: 3 Kennungen, 27 Kopfvariablen, 1 Tabellenkopf", each kind of repair
// with its count; empty when nothing was mended.
std::string dxfRepairsText(const DxfReadRepairs& repairs);
