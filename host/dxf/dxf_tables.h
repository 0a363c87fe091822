// The TABLES section of a release 2000 file: viewport, linetypes with their
// patterns, layers with every property, text style, views, coordinate systems,
// application names, dimension style and the block records.
#pragma once
#include "dxf/dxf_entity_walk.h"
#include "dxf/dxf_handles.h"
#include "dxf/dxf_source.h"
#include "dxf/dxf_stream.h"

extern const char kDxfTextStyle[];
extern const char kDxfDimensionStyle[];
// The application whose extended data carries a layer's description.
extern const char kDxfLayerDescriptionApp[];

void writeTables(DxfStream& dxf, const DxfDrawingSource& source, const DxfHandlePlan& handles,
                 const DxfExtents& extents);
