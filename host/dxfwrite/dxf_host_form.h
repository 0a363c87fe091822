// The host's own form of an entity whose DXF form another reader draws alike but
// from which the host could not tell the entity again: a leader or a centre mark
// drawn as a block, a jogged radius saved as a radius, a construction line as a
// line, a quick, baseline or continued dimension as a linear one, a rectangle as
// a polyline, a long text as an MTEXT, the box of an MTEXT given from another
// corner than its upper left one. It is the entity's extended data of the
// application kDxfHostFormApp: the command's name (1000), its points (1010), its
// text in TEXT's form in chunks (1000). Other readers pass over it; the host's
// OPEN takes the entity back from it.
#pragma once
#include "dxfwrite/dxf_stream.h"
#include "inspect/host_view_drawing.h"

extern const char kDxfHostFormApp[];

// Whether the entity's DXF form holds all that the host's entity is.
bool dxfFormHoldsEntity(const HostEntityInfo& entity);

// The extended data, to follow the entity's last group.
void writeHostForm(DxfStream& dxf, const HostEntityInfo& entity);
