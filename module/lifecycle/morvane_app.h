// The module's application object: adds its reactor to the host editor and
// announces itself at initialisation, takes the reactor away at unload.
#pragma once
#include "lifecycle/rx_arx_app.h"

class CmorvaneApp : public AcRxArxApp {
public:
    Adesk::Int32 OnInitApp(void* packet) override;
    Adesk::Int32 OnUnloadApp(void* packet) override;
    void RegisterServers() override;
};
