#include "lifecycle/morvane_app.h"

#include "hostapi/cmdline.h"
#include "hostapi/editor.h"
#include "lifecycle/module_objects.h"

namespace {

AcEditor* HostEditor() {
    return acrxSysRegistryEntry<AcEditor>(ACRX_EDITOR_OBJ);
}

} // namespace

Adesk::Int32 CmorvaneApp::OnInitApp(void* packet) {
    AcRxArxApp::OnInitApp(packet);
    // Without a reactor there is nothing to hand the editor.
    if (theCommandReactor) {
        if (AcEditor* editor = HostEditor()) {
            editor->addReactor(theCommandReactor);
        }
    }
    acutPrintf("\nBefehl: LAYERVORGABE geladen \n");
    return AcRx::kRetOK;
}

Adesk::Int32 CmorvaneApp::OnUnloadApp(void* packet) {
    AcRxArxApp::OnUnloadApp(packet);
    if (theCommandReactor) {
        if (AcEditor* editor = HostEditor()) {
            editor->removeReactor(theCommandReactor);
        }
        delete theCommandReactor;
        // A second unload message must not delete the reactor again.
        theCommandReactor = nullptr;
    }
    return AcRx::kRetOK;
}

void CmorvaneApp::RegisterServers() {}
