/*
 * Pairs the framework's initialisation and termination of the extension module through one flag,
 * so a detach after a failed or missing attach does nothing.
 */
#include "lifecycle/extension_module.h"

void AttachExtensionModule(ExtensionModuleState& state, HMODULE module) {
    if (state.attached) {
        return;
    }
    state.attached = AfxInitExtensionModule(state.record, module);
    if (state.attached) {
        // The chain owns the entry and deletes it at AfxTermExtensionModule.
        new CDynLinkLibrary(state.record);
    }
}

void DetachExtensionModule(ExtensionModuleState& state) {
    if (!state.attached) {
        return;
    }
    AfxTermExtensionModule(state.record, FALSE);
    state.attached = FALSE;
}
