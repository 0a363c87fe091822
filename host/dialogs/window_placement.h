// Where the host puts a dialog when it opens.
#pragma once
#include <windows.h>

// Centres the window over its owner; a window without one over the host's window
// (its console), and without that in the work area of its screen.
void CenterOverOwner(HWND window);
