// OPEN's reading of a DXF file and the making of its drawing at the same time: the
// file is read on a thread of its own, and each entity is made as soon as it is
// read, while the reading goes on. What comes out is what drawingFromDxf makes of
// the file read whole: where the file turns out to hold something that the making
// could not know while it was read (tables or a header after the entities, an
// encoding only the whole file shows), the drawing is made anew from the document.
// A file that cannot be read fails as readDxfFile fails.
#pragma once
#include "dxfread/dxf_read_document.h"
#include "hostapi/database.h"

#include <memory>
#include <string>

// How the drawing is made: while the file is read, or after it was read whole.
enum class DxfOpening { WhileReading, AfterReading };

// The drawing of the file (read by name, named after path) and what the reader
// mended in it; null with failureLine set for a file that cannot be read.
std::unique_ptr<AcDbDatabase> openDxfDrawing(const std::string& name, const std::string& path,
                                             std::string& failureLine, DxfReadRepairs& repairs,
                                             DxfOpening opening = DxfOpening::WhileReading);
