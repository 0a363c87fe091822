// The name of the working drawing, as DWGNAME, DWGPREFIX and DWGTITLED give it: the
// file it was opened from or saved under, or the name a new drawing is offered to
// be saved under.
#pragma once
#include "hostapi/database.h"

#include <string>

extern const char kNewDrawingName[];

// The file name without its folder ("Plan.dxf").
std::string drawingFileName(const AcDbDatabase& drawing);
// The folder with a closing backslash; of a new drawing the current folder.
std::string drawingFolder(const AcDbDatabase& drawing);
// The whole path of an opened drawing; of a new one its name alone.
std::string drawingPath(const AcDbDatabase& drawing);
// Whether the drawing has a file of its own (it was opened or saved).
bool drawingTitled(const AcDbDatabase& drawing);
// The path made full, as the system resolves it; the path itself when it cannot.
std::string fullPathOf(const std::string& path);
// The drawing is the file at path from now on (SAVE, SAVEAS); a relative path is
// taken from the current folder.
void nameDrawing(AcDbDatabase& drawing, const std::string& path);
