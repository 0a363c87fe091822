// The BLOCKS and ENTITIES sections of a release 2000 file: the two layout blocks,
// an anonymous block for each dimension and each entity drawn as parts, and every
// entity of the drawing in model space. next is the handle the next object takes.
#pragma once
#include "dxfwrite/dxf_entity_walk.h"
#include "dxfwrite/dxf_handles.h"
#include "dxfwrite/dxf_source.h"
#include "dxfwrite/dxf_stream.h"

// One entity as the entity of the block whose record is owner; one drawn as a block
// names its block (entity.block), which writeEntityBlock writes, in its record, with
// handles from next on.
void writeEntity(DxfStream& dxf, const PlacedEntity& entity, DxfHandle handle, DxfHandle owner);
void writeEntityBlock(DxfStream& dxf, const PlacedEntity& entity, DxfHandle record,
                      DxfHandle& next);

void writeBlocks(DxfStream& dxf, const DxfDrawingSource& source, const DxfHandlePlan& handles,
                 DxfHandle& next);
void writeEntities(DxfStream& dxf, const DxfDrawingSource& source, DxfHandle& next);
