// Why a drawing file could not be written, in words a user reads on the command line.
#pragma once
#include <string>
#include <windows.h>

// A reason of the host's own, kept apart from the system's codes by the bit the
// system leaves to applications: the name is one of a device (device_names.h).
const DWORD kSaveErrorDeviceName = 0x20000000 | 1;

std::string saveFailureReason(DWORD error);
