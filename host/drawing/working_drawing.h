// The one drawing the user works in: made when hostcore loads, replaced by
// hostNewDrawing.
#pragma once
#include "hostapi/database.h"

AcDbDatabase* workingDrawing();
void replaceWorkingDrawing();
