// An entity of a read file as one of the host's entities: the class and the kind
// of the host's command that draws that type (a DIMENSION by its dimension type),
// else the DXF type itself; its handle, points, text (plain) and its own colour,
// linetype and lineweight. An entity the host saved in its own form as well is that
// form's entity again.
#pragma once
#include "drawing/host_side.h"
#include "dxfread/dxf_read_document.h"
#include "hostapi/entity.h"

// A new entity for the drawing, not yet in it, without its layer. An object without
// a handle of its own gets the drawing's next one.
AcDbEntity* entityFromDxf(const DxfReadDocument& document, const DxfObject& object,
                          HostSide::DatabaseImpl& drawing);
