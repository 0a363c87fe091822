// An entity of a read file as one of the host's entities: the class and the kind
// of the host's command that draws that type (a DIMENSION by its dimension type),
// else the DXF type itself; its handle, points and text, the text plain. An entity
// the host saved in its own form as well is that form's entity again.
#pragma once
#include "dxfread/dxf_read_document.h"
#include "hostapi/entity.h"

// A new entity, not yet in a drawing, without its layer.
AcDbEntity* entityFromDxf(const DxfReadDocument& document, const DxfObject& object);
