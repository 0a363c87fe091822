// The scene every figure is taken in: the preset file beside the program and a
// drawing that has the hatch preset layer already.
#pragma once
#include <string>

// The file of that name in the folder of the running program.
std::string FileBesideProgram(const char* name);
// clayer.ini in the folder of the running program.
std::string PresetFileBesideProgram();
void WriteHatchPresets();
// With present, a section [Befehle] of six entries, the last of which maps MLEADER
// to the hatch layer, so a mapped start reads them all; without, none.
void WriteCommandMap(bool present);
void RemovePresets();

// A fresh working drawing of exactly layerCount layers: "0", the preset layer
// "Schraffur" and numbered fillers; "0" is current. False when the host refused one.
bool PrepareDrawing(int layerCount);
