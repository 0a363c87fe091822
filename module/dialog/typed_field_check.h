// What the user typed into a field of the preset dialog, judged before anything is
// stored: a blank layer name and a colour text that names no colour are refused.
#pragma once
#include <string>

// The colour index 1 to 255 that a typed colour text names (decimal digits, blanks
// around them allowed); 0 when it names none.
int TypedColorIndex(const std::string& text);

// The warnings, naming the row by its label ("Bemassung"). Texts in Windows-1252.
std::string BlankLayerNameText(const char* rowLabel);
std::string RefusedColorText(const char* rowLabel, const std::string& typed);

// True when the name holds nothing but blanks, or nothing at all.
bool IsBlankLayerName(const std::string& name);
