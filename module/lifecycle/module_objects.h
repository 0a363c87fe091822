// The module-wide objects; they live in dll_entry.cpp, once per module.
#pragma once
#include "lifecycle/extension_module.h"
#include "lifecycle/morvane_app.h"

extern CmorvaneApp theModuleApp;
extern ExtensionModuleState extensionModule;
extern Adesk::UInt32 apiVersionState;
