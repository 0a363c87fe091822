// The least work a preset command cycle needs: the Windows and host calls that
// switching to the hatch preset layer and back takes, made directly.
#pragma once

// Start and end of one hatch command without the module: program path, one file
// search, two profile reads, CLAYER, one layer look-up, two setClayer. False when
// a step failed (then the measurement would be of something else).
bool FloorCycle();
