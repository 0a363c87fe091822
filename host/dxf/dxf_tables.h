// The TABLES section of a release 2000 file: viewport, linetypes with their
// patterns, layers with every property, text style, views, coordinate systems,
// application names, dimension style and the block records.
#pragma once
#include "dxf/dxf_entity_walk.h"
#include "dxf/dxf_handles.h"
#include "dxf/dxf_source.h"
#include "dxf/dxf_stream.h"

#include <string>

extern const char kDxfTextStyle[];
extern const char kDxfDimensionStyle[];
// The application whose extended data carries a layer's description.
extern const char kDxfLayerDescriptionApp[];

// How the dimension style writes a measurement: to four decimals, without the
// zeros at their end. As the groups of the style's record, or with header as the
// header's variables of the same names.
void writeDimensionFormat(DxfStream& dxf, bool header);
// The text a reader makes of a measurement, a length or an angle in degrees, by
// that style.
std::string dimensionStyleText(double measurement);

void writeTables(DxfStream& dxf, const DxfDrawingSource& source, const DxfHandlePlan& handles,
                 const DxfExtents& extents);
