// The opening group codes every object of a release 2000 file starts with.
#pragma once
#include "dxfwrite/dxf_stream.h"

#include <string>

// A table: its name, handle and the number of its records.
void beginTable(DxfStream& dxf, const char* name, DxfHandle handle, int entries);
// A table without records.
void writeEmptyTable(DxfStream& dxf, const char* name, DxfHandle handle);
// A record of the table owner, with the record's own subclass marker.
void beginTableRecord(DxfStream& dxf, const char* type, DxfHandle handle, DxfHandle owner,
                      const char* subclass);
// An entity's layer and what it has of its own rather than by layer.
struct DxfEntityLook {
    DxfEntityLook(const std::string& layerName) : layer(layerName) {}
    DxfEntityLook(const char* layerName) : layer(layerName) {}
    std::string layer;
    bool hasColor = false;
    int colorIndex = 0;
    std::string linetype; // empty by layer
    bool hasLineweight = false;
    int lineweight = 0;
};

// An entity of the block whose record is owner, on its layer, with its own colour,
// linetype and lineweight if it has them, and its class marker.
void beginEntity(DxfStream& dxf, const char* type, DxfHandle handle, DxfHandle owner,
                 const DxfEntityLook& look, const char* subclass);

// The BLOCK that opens a block of the record's (flags: 1 for an anonymous block)
// and the ENDBLK that closes it.
void beginBlock(DxfStream& dxf, const std::string& name, int flags, DxfHandle record,
                DxfHandle handle);
void endBlock(DxfStream& dxf, DxfHandle record, DxfHandle handle);
