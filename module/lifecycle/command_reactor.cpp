#include "lifecycle/command_reactor.h"

#include "reactor/dorq_command_reactor.h"

#include <new>

// Created at load, before the process attach: the reactor hears the editor from
// the module's first moment on.
AcEditorReactor* theCommandReactor = new (std::nothrow) DorqCommandReactor(true);

namespace {

AcEditor* HostEditor() {
    return acrxSysRegistryEntry<AcEditor>(ACRX_EDITOR_OBJ);
}

} // namespace

void AddCommandReactor() {
    // Without a reactor there is nothing to hand the editor.
    if (!theCommandReactor) {
        return;
    }
    if (AcEditor* editor = HostEditor()) {
        editor->addReactor(theCommandReactor);
    }
}

void DeleteCommandReactor() {
    if (!theCommandReactor) {
        return;
    }
    if (AcEditor* editor = HostEditor()) {
        editor->removeReactor(theCommandReactor);
    }
    delete theCommandReactor;
    // A second unload message must not delete the reactor again.
    theCommandReactor = nullptr;
}
