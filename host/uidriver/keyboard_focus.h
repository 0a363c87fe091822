// Giving a window of the UI thread the keyboard focus so that the desktop's
// keyboard reaches it too.
#pragma once
#include <windows.h>

// The control of topLevel that had the focus last (null: topLevel itself) gets
// it again. The system's own focus is taken off and put back, because only a
// change of it reaches the desktop: a window manager may have given the desktop's
// focus to a window of its own when a box closed, while the system still holds
// the control as focused. False while topLevel cannot take it (hidden, disabled).
bool GiveKeyboardFocus(HWND topLevel, HWND control);
