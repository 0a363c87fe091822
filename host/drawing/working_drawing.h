// The one drawing the user works in: made when hostcore loads, replaced by
// hostNewDrawing or by a drawing opened from a file.
#pragma once
#include "hostapi/database.h"

#include <memory>

AcDbDatabase* workingDrawing();
void replaceWorkingDrawing();
// The drawing becomes the working drawing; the one before it is deleted.
void installWorkingDrawing(std::unique_ptr<AcDbDatabase> drawing);
