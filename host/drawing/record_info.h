// A drawing's layers, linetypes and entities as the plain values of the inspection interface,
// for the inspection itself and for a writer of the drawing's file.
#pragma once
#include "drawing/database_impl.h"
#include "inspect/host_view_drawing.h"

void fillLayerInfo(const AcDbDatabase& drawing, const AcDbLayerTableRecord& layer,
                   HostLayerInfo* info);
void fillLinetypeInfo(const AcDbLinetypeTableRecord& linetype, HostLinetypeInfo* info);
void fillEntityInfo(const AcDbEntity& entity, HostEntityInfo* info);
