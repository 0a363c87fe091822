// A drawing as the text of a release 2000 (AC1015) ASCII DXF file, written to
// sink as it is made: header, classes, tables, blocks, entities, objects. The
// drawing is walked a few times rather than held, so the memory it takes does not
// grow with the drawing. False when the sink refused a write.
#pragma once
#include "dxfwrite/dxf_source.h"
#include "dxfwrite/dxf_stream.h"

bool writeDxfDocument(DxfSink& sink, const DxfDrawingSource& source);
