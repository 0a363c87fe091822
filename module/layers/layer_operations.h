// Operations on the layers of the working drawing. Each call opens what it needs
// and closes it again before it returns; nothing is kept between calls.
#pragma once
#include <string>

// Creates the layer (thawed, on, unlocked, the colour's low 16 bits as its index)
// unless the drawing has it; then prints "\nLayer schon vorhanden !" instead.
void EnsureLayer(const char* layerName, int colorIndex);
// True when the layer was found and became current; otherwise nothing changes.
bool MakeLayerCurrent(const char* layerName);
// The current layer's name as CLAYER gives it; empty when the host gives no text.
std::string GetCurrentLayerName();
