// The application base that adds the command records and the LISP functions.
#pragma once
#include "lifecycle/rx_dbx_app.h"

class AcRxArxApp : public AcRxDbxApp {
public:
    Adesk::Int32 OnInitApp(void* packet) override;
    Adesk::Int32 OnUnloadApp(void* packet) override;
    Adesk::Int32 OnLoadDwg(void* packet) override;
    Adesk::Int32 OnUnloadDwg(void* packet) override;
    Adesk::Int32 OnInvkSubr(void* packet) override;

protected:
    ~AcRxArxApp() = default;
};
