// Names the system gives to devices rather than files: a file name whose last
// part is one of them (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any
// case, with or without an extension) opens the device, so nothing is saved.
#pragma once
#include <string>

bool namesDevice(const std::string& path);
