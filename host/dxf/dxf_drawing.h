// The working drawing as the text of a DXF file, written to sink as it is made.
// False when the sink refused a write.
#pragma once
#include "dxfwrite/dxf_stream.h"

bool writeDrawingDxf(DxfSink& sink);
