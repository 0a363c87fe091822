// The layer properties and linetypes of the working drawing, as the DXF file
// writes them.
#pragma once
#include "inspect/host_view_drawing.h"

// The layer at index with its linetype, lineweight, plot flag and description.
bool dxfLayerAt(int index, HostLayerInfo& layer);
// The drawing's linetypes, Continuous the first.
int dxfLinetypeCount();
bool dxfLinetypeAt(int index, HostLinetypeInfo& linetype);
