// Whether two groups hold the same value, the one of a text DXF file, the other of
// a binary one (or both of either form): numbers as the numbers they are, so that
// "0.0" and "0", "  62" and "62" are the same, the rest byte for byte.
#pragma once
#include "dxfread/dxf_group_store.h"

bool sameDxfValue(const DxfGroup& a, const DxfGroup& b);
