// Opening a DXF file as the working drawing, and the commands that do it.
#pragma once
#include "hostapi/host_api.h"

// Reads the file into a new drawing and, only when that succeeded, makes it the
// working drawing: the loaded modules get kUnloadDwgMsg for the old drawing and
// kLoadDwgMsg for the new one. False, with the working drawing untouched, when the
// file cannot be read; hostLastOpenError gives the reader's line.
HOST_API bool hostOpenDrawingDxf(const char* path);
// The same with the file read whole before its drawing is made, on one thread, where
// hostOpenDrawingDxf makes the drawing while it reads the file on another: the two
// give the same drawing, the same line and the same errors.
HOST_API bool hostOpenDrawingDxfReadWhole(const char* path);
HOST_API const char* hostLastOpenError();

// Adds OPEN and DXFIN to the host's commands (a second call does nothing). Each
// asks first, when the drawing has changes that were not saved, whether to
// discard them, then for the file name (".dxf" is added when it has none).
HOST_API void hostRegisterOpenCommands();
