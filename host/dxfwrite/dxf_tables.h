// The TABLES section of a release 2000 file: viewport, linetypes with their
// patterns, layers with every property, text style, views, coordinate systems,
// application names, dimension style and the block records.
#pragma once
#include "dxfcodes/dxf_record_codes.h"
#include "dxfwrite/dxf_entity_walk.h"
#include "dxfwrite/dxf_handles.h"
#include "dxfwrite/dxf_source.h"
#include "dxfwrite/dxf_stream.h"

#include <string>

extern const char kDxfTextStyle[];
extern const char kDxfDimensionStyle[];

// How the dimension style writes a measurement: to four decimals, without the
// zeros at their end. As the groups of the style's record, or with header as the
// header's variables of the same names.
void writeDimensionFormat(DxfStream& dxf, bool header);
// The text a reader makes of a measurement, a length or an angle in degrees, by
// that style.
std::string dimensionStyleText(double measurement);

// The flags of the layer (kDxfLayer.flags): others (the bits of a record as read)
// with the layer's own bits in place; and its colour group.
int dxfLayerFlags(const HostLayerInfo& layer, int others);
int dxfLayerColor(const HostLayerInfo& layer);

// A record of the table owner with every property; plotStyle 0 names none.
void writeLayerRecord(DxfStream& dxf, const HostLayerInfo& layer, DxfHandle handle, DxfHandle owner,
                      DxfHandle plotStyle);
void writeLinetypeRecord(DxfStream& dxf, const HostLinetypeInfo& linetype, DxfHandle handle,
                         DxfHandle owner);
// A linetype without dashes (ByBlock, ByLayer).
void writePlainLinetypeRecord(DxfStream& dxf, const char* name, DxfHandle handle, DxfHandle owner);
// The text style and the dimension style kDxfTextStyle and kDxfDimensionStyle.
void writeTextStyleRecord(DxfStream& dxf, DxfHandle handle, DxfHandle owner);
void writeDimensionStyleRecord(DxfStream& dxf, DxfHandle handle, DxfHandle owner,
                               DxfHandle textStyle);
void writeAppIdRecord(DxfStream& dxf, const char* name, DxfHandle handle, DxfHandle owner);
// A block's record; layout 0 for a block that is no layout.
void writeBlockRecord(DxfStream& dxf, const std::string& name, DxfHandle handle, DxfHandle owner,
                      DxfHandle layout);
// The extended data that carries a layer's description.
void writeLayerDescription(DxfStream& dxf, const std::string& description);

void writeTables(DxfStream& dxf, const DxfDrawingSource& source, const DxfHandlePlan& handles,
                 const DxfExtents& extents);
