// The host's user-interface library.
#pragma once
#include "hostapi/host_api.h"

// Initialises the host's UI library for the calling module; call at process attach.
HOST_API BOOL InitAcUiDLL();
