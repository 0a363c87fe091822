// The CLASSES and OBJECTS sections of a release 2000 file: the classes of the
// objects that are no part of the format's fixed set, the root dictionary with
// the group dictionary, the layouts of model and paper space and the plot style
// every layer names.
#pragma once
#include "dxf/dxf_stream.h"

void writeClasses(DxfStream& dxf);
void writeObjects(DxfStream& dxf);
