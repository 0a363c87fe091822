// The module as an extension module of the framework: while attached, its
// resources are found through the framework's resource chain.
#pragma once
#include "mfc/afxdllx.h"

struct ExtensionModuleState {
    BOOL attached;
    AFX_EXTENSION_MODULE record;
};

// Does nothing when attached already. Otherwise initialises the record for the
// module and, when that succeeds, enters the module into the resource chain; a
// failure only leaves the attached flag clear.
void AttachExtensionModule(ExtensionModuleState& state, HMODULE module);
// Takes the module out of the resource chain when it is attached.
void DetachExtensionModule(ExtensionModuleState& state);
