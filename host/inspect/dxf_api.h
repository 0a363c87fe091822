// Saving the working drawing as a DXF file, and the commands that do it: a drawing
// made in the shell as ASCII DXF of release 2000 (the first release that holds
// lineweights and plot flags), an opened one back in its file's release and form
// (ASCII or binary).
#pragma once
#include "hostapi/host_api.h"

// Writes the working drawing to path: its linetypes, its layers with colour,
// frozen, off, locked, linetype, lineweight, plot flag and description, and every
// entity on its layer with the geometry of its points and text.
// An existing file is replaced only once the new one is complete, and kept beside
// it under its name with the extension .bak. It refuses what SAVE refuses (a name that is no .dxf,
// a folder, a read-only file, any name for a drawing whose file cannot be written back whole). The
// drawing counts as unchanged after it, as after a save into its own file (QUIT's Ja), though it
// keeps its name. False when the file cannot be written, its name is one of a device (NUL, CON,
// COM1 ...) or it was refused; hostLastSaveError tells why, of a refusal (hostLastSaveRefused) as
// the whole line SAVE says.
HOST_API bool hostSaveDrawingDxf(const char* path);
HOST_API const char* hostLastSaveError();
HOST_API bool hostLastSaveRefused();
// The layers and entities the last hostSaveDrawingDxf that saved put into the file.
HOST_API int hostLastSavedLayerCount();
HOST_API int hostLastSavedEntityCount();

// Adds SAVE, SAVEAS and DXFOUT to the host's commands (a second call does
// nothing). Each asks for a file name (".dxf" is added when it has no extension),
// refuses a device's name and, when that file exists, asks whether to replace it.
HOST_API void hostRegisterFileCommands();
