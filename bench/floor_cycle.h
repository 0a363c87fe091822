// The least work a preset command cycle needs: the Windows and host calls that
// switching to the hatch preset layer and back takes, made directly.
#pragma once

// Start and end of one hatch command without the module: program path, one file
// search, two profile reads, CLAYER, one layer look-up, two setClayer. False when
// a step failed (then the measurement would be of something else).
bool FloorCycle();

// Its steps, for floors that add to them.
// clayer.ini beside the running program into path (MAX_PATH + 16 bytes).
bool FloorInstallationPath(char* path);
// Whether the file is there, from its own attributes.
bool FloorFileFound(const char* path);
// The same by one search for the exact path.
bool FloorFileSearched(const char* path);
// The two profile reads of the hatch's name (into name, 512 bytes) and colour.
void FloorReadHatchValues(const char* path, char* name);
// CLAYER through a result buffer, the layer looked up, made current and the
// previous one made current again.
bool FloorSwitchAndBack(const char* layerName);
