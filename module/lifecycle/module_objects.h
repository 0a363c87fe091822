// The module-wide objects; they live in dll_entry.cpp, once per module.
#pragma once
#include "hostapi/editor.h"
#include "lifecycle/extension_module.h"
#include "lifecycle/morvane_app.h"

extern CmorvaneApp theModuleApp;
// Owned by the module from load to unload; null while there is none.
extern AcEditorReactor* theCommandReactor;
extern ExtensionModuleState extensionModule;
extern Adesk::UInt32 apiVersionState;
