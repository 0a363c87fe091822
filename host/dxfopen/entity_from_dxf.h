// An entity of a read file as one of the host's entities: the class and the kind
// of the host's command that draws that type (a DIMENSION by its dimension type),
// else the DXF type itself; its handle, points, text (plain) and its own colour,
// linetype and lineweight. An entity the host saved in its own form as well is that
// form's entity again.
#pragma once
#include "drawing/host_side.h"
#include "dxfread/dxf_read_document.h"
#include "hostapi/entity.h"

// A new entity for the drawing, not yet in it, without its layer, with the handle
// its group 5 holds; of one without, the handle is left empty (the reader gives such
// objects theirs once the whole file is read: drawing_from_dxf.h).
AcDbEntity* entityFromDxf(const DxfReadDocument& document, const DxfObject& object,
                          HostSide::DatabaseImpl& drawing);

// As "%llX" writes it.
std::string dxfHexHandle(unsigned long long handle);
