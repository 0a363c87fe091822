#include "lifecycle/morvane_app.h"

#include "hostapi/cmdline.h"
#include "lifecycle/command_reactor.h"

Adesk::Int32 CmorvaneApp::OnInitApp(void* packet) {
    AcRxArxApp::OnInitApp(packet);
    AddCommandReactor();
    acutPrintf("\nLAYERVORGABE geladen \n");
    return AcRx::kRetOK;
}

Adesk::Int32 CmorvaneApp::OnUnloadApp(void* packet) {
    AcRxArxApp::OnUnloadApp(packet);
    DeleteCommandReactor();
    return AcRx::kRetOK;
}

void CmorvaneApp::RegisterServers() {}
