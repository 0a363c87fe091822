// Reading a top-level window for the UI driver: what kind it is and what it shows.
#pragma once
#include <windows.h>

#include <string>

#include "inspect/ui_driver.h"

// A control id as the template gave it: an unnamed control is -1 whether its
// template stored the id in 16 or 32 bits.
int ControlId(HWND hControl);
std::string WindowText(HWND hWnd);
std::string ClassName(HWND hWnd);
// The direct child with this id that a user can see, or null. (The system's
// message box keeps the buttons it does not need, hidden.)
HWND FindControl(HWND hParent, int id);
bool IsShown(HWND hControl);
// True for the dialog class; message boxes use it too.
bool IsDialogWindowClass(HWND hWnd);

void SnapshotWindow(HWND hWnd, HostUiRecord& record);
