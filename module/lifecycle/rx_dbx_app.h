// The application base that answers the host's messages: the message table, the
// dynamic-linker requests at initialisation and the class records.
#pragma once
#include "hostapi/host_api.h"

class AcRxDbxApp {
public:
    // Maps a message code to its handler; codes without a handler answer 0.
    Adesk::Int32 HandleAppMessage(Adesk::Int32 code, void* packet);

    virtual Adesk::Int32 OnInitApp(void* packet);
    virtual Adesk::Int32 OnUnloadApp(void* packet);
    virtual Adesk::Int32 OnLoadDwg(void* packet);
    virtual Adesk::Int32 OnUnloadDwg(void* packet);
    virtual Adesk::Int32 OnInvkSubr(void* packet);
    virtual Adesk::Int32 OnCfg(void* packet);
    virtual Adesk::Int32 OnEnd(void* packet);
    virtual Adesk::Int32 OnQuit(void* packet);
    virtual Adesk::Int32 OnSave(void* packet);
    virtual Adesk::Int32 OnDependency(void* packet);
    virtual Adesk::Int32 OnNoDependency(void* packet);
    virtual Adesk::Int32 OnOleUnloadApp(void* packet);
    virtual Adesk::Int32 OnPreQuit(void* packet);
    virtual Adesk::Int32 OnInitDialog(void* packet);
    virtual Adesk::Int32 OnEndDialog(void* packet);
    virtual Adesk::Int32 OnNullMsg(void* packet);
    virtual void RegisterServers() = 0;

    HINSTANCE m_moduleInstance = nullptr;
    bool m_unlockAtInit = true;
    bool m_mdiAware = true;

protected:
    // The application object is a module-wide static and never deleted through a
    // base pointer.
    ~AcRxDbxApp() = default;

private:
    typedef Adesk::Int32 (AcRxDbxApp::*Handler)(void* packet);
    static const Handler kMessageTable[16];
};
