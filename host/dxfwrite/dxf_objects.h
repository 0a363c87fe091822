// The CLASSES and OBJECTS sections of a release 2000 file: the classes of the
// objects that are no part of the format's fixed set, the root dictionary with
// the group dictionary, the layouts of model and paper space and the plot style
// every layer names.
#pragma once
#include "dxfwrite/dxf_stream.h"

// The handles of the objects section and of the block records its layouts name.
struct DxfObjectHandles {
    DxfHandle root;
    DxfHandle groups;
    DxfHandle layouts;
    DxfHandle modelLayout;
    DxfHandle paperLayout;
    DxfHandle plotStyles;
    DxfHandle normalPlotStyle;
    DxfHandle modelSpaceRecord;
    DxfHandle paperSpaceRecord;
};
// Those of the host's own files (dxf_handles.h).
extern const DxfObjectHandles kDxfFixedObjectHandles;

void writeClasses(DxfStream& dxf);
void writeObjects(DxfStream& dxf, const DxfObjectHandles& handles = kDxfFixedObjectHandles);
