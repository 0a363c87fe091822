// The opening group codes every object of a release 2000 file starts with.
#pragma once
#include "dxf/dxf_stream.h"

#include <string>

// A table: its name, handle and the number of its records.
void beginTable(DxfStream& dxf, const char* name, unsigned handle, int entries);
// A record of the table owner, with the record's own subclass marker.
void beginTableRecord(DxfStream& dxf, const char* type, unsigned handle, unsigned owner,
                      const char* subclass);
// An entity of the block whose record is owner, on layer, with its class marker.
void beginEntity(DxfStream& dxf, const char* type, unsigned handle, unsigned owner,
                 const std::string& layer, const char* subclass);
