// A read file made into a drawing of its own: its linetypes, its layers with every
// property the host models, the entities of model space on their layers, the
// current layer of $CLAYER; the read document goes with it, kept whole.
#pragma once
#include "dxfread/dxf_read_document.h"
#include "hostapi/database.h"

#include <memory>
#include <string>

// A new drawing, not the working one, named after the file at path.
std::unique_ptr<AcDbDatabase> drawingFromDxf(std::unique_ptr<DxfReadDocument> document,
                                             const std::string& path);
