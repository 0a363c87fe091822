#include "hostapi/database.h"

// The sdk's slot for the host's application services lies in core, below the
// drawing: the loader hands its drawing to a module through it, and the drawing
// fills it in when its session is made.
AcDbHostApplicationServices* s_pServices = nullptr;
