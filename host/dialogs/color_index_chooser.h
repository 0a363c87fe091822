// The choice of any colour index from 1 to 255: a grid of swatches and the number
// of the chosen one, which can also be typed.
#pragma once
#include <windows.h>

enum {
    kChooserGridId = 1001,
    kChooserNumberId = 1002,
};

// Runs the choice modally over the owner, starting at the given index (none when
// it is no index 1 to 255); the chosen index, or 0 when the user cancelled.
int ChooseColorIndex(HWND owner, int startIndex);
