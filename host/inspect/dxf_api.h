// Saving the working drawing as an ASCII DXF file (release 2000, which holds
// lineweights and plot flags and which every current CAD program reads), and the
// commands that do it.
#pragma once
#include "hostapi/host_api.h"

// Writes the working drawing to path: its linetypes, its layers with colour,
// frozen, off, locked, linetype, lineweight, plot flag and description, and every
// entity on its layer with the geometry of its points and text.
// An existing file is replaced only once the new one is complete. False when the
// file cannot be written or its name is one of a device (NUL, CON, COM1 ...);
// hostLastSaveError tells why.
HOST_API bool hostSaveDrawingDxf(const char* path);
HOST_API const char* hostLastSaveError();

// Adds SAVE, SAVEAS and DXFOUT to the host's commands (a second call does
// nothing). Each asks for a file name (".dxf" is added when it has no extension),
// refuses a device's name and, when that file exists, asks whether to replace it.
HOST_API void hostRegisterFileCommands();
