// A drawing of many objects on many layers as a DXF file the host opens: the
// scene of the check's figures and of its test on a big drawing.
#pragma once
#include <string>

// Objects in turn a HATCH, a TEXT and a LINE, object i on layer "L<i % layers>"
// (five digits); layer L00000 is locked. The preset layers are not in it.
// False when the file could not be written.
bool WriteCheckDrawingFile(const std::string& path, int objects, int layers);

// The layer of object i, as the file names it.
std::string CheckDrawingLayer(int object, int layers);
