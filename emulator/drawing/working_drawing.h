// The one drawing the user works in: made when hostcore loads, replaced by
// hostNewDrawing.
#pragma once
#include "host/database.h"

AcDbDatabase* workingDrawing();
void replaceWorkingDrawing();
