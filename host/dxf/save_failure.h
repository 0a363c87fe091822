// Why a drawing file could not be written, in words a user reads on the command line.
#pragma once
#include <string>
#include <windows.h>

std::string saveFailureReason(DWORD error);
