// The command line and alerts.
#pragma once
#include "hostapi/host_api.h"

// Appends to the command-line transcript; returns the count of characters.
HOST_API int acutPrintf(const char* format, ...);
// An alert box with the host's own caption; returns when the user has closed it.
HOST_API int acedAlert(const char* message);
