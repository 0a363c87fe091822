// A picture of a top-level window, frame included, saved as PNG.
#pragma once
#include <windows.h>

#include <string>

bool SaveWindowPicture(HWND hWnd, const std::string& pngPath);
