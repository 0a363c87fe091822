// The reads and writes of a whole small file through its handle (held by the
// sdk's one owner, win32/unique_handle.h).
#pragma once
#include "win32/unique_handle.h"

#include <string>
#include <windows.h>

// All bytes of the file from its start; false when they cannot be read whole.
bool ReadAllBytes(HANDLE file, std::string* bytes);
// The file's content made exactly these bytes; false (with the system's error left
// for GetLastError) when any of them could not be written.
bool WriteAllBytes(HANDLE file, const std::string& bytes);
