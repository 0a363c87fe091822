/*
 * Turns a host message code into a call of the matching virtual handler. Initialisation makes the
 * linker requests, then registers servers and classes; unload removes the classes again. The
 * remaining handlers only answer kRetOK, as defaults that a derived application overrides where it
 * has work to do.
 */
#include "lifecycle/rx_dbx_app.h"

#include "lifecycle/link_tables.h"

// Indexed by the message code, kNullMsg (0) to kEndDialogMsg (15).
const AcRxDbxApp::Handler AcRxDbxApp::kMessageTable[16] = {
    &AcRxDbxApp::OnNullMsg,      &AcRxDbxApp::OnInitApp,    &AcRxDbxApp::OnUnloadApp,
    &AcRxDbxApp::OnLoadDwg,      &AcRxDbxApp::OnUnloadDwg,  &AcRxDbxApp::OnInvkSubr,
    &AcRxDbxApp::OnCfg,          &AcRxDbxApp::OnEnd,        &AcRxDbxApp::OnQuit,
    &AcRxDbxApp::OnSave,         &AcRxDbxApp::OnDependency, &AcRxDbxApp::OnNoDependency,
    &AcRxDbxApp::OnOleUnloadApp, &AcRxDbxApp::OnPreQuit,    &AcRxDbxApp::OnInitDialog,
    &AcRxDbxApp::OnEndDialog,
};

Adesk::Int32 AcRxDbxApp::HandleAppMessage(Adesk::Int32 code, void* packet) {
    // Negative codes fall outside the table as well as codes above 15.
    const Adesk::UInt32 index = static_cast<Adesk::UInt32>(code);
    // The unsigned index lets one comparison cover both ends: 15 passes, 16 does not, and -1 has
    // become 0xffffffff.
    if (index >= sizeof(kMessageTable) / sizeof(kMessageTable[0])) {
        return AcRx::kRetOK;
    }
    // Calling through a pointer to a virtual member still dispatches on the object's type. Code 1
    // on a CmorvaneApp therefore runs its own OnInitApp, which calls down through AcRxArxApp to
    // this class, and the derived classes need no table.
    return (this->*kMessageTable[index])(packet);
}

Adesk::Int32 AcRxDbxApp::OnInitApp(void* packet) {
    // The two requests are independent, and each is skipped when the registry has no dynamic
    // linker.
    if (m_unlockAtInit) {
        if (auto* linker = acrxSysRegistryEntry<AcRxDynamicLinker>(ACRX_DYNAMIC_LINKER_OBJ)) {
            linker->unlockApplication(packet);
        }
    }
    if (m_mdiAware) {
        if (auto* linker = acrxSysRegistryEntry<AcRxDynamicLinker>(ACRX_DYNAMIC_LINKER_OBJ)) {
            linker->registerAppMDIAware(packet);
        }
    }
    RegisterServers();
    RegisterClassRecords(ModuleClassTable());
    return AcRx::kRetOK;
}

Adesk::Int32 AcRxDbxApp::OnUnloadApp(void*) {
    UnregisterClassRecords(ModuleClassTable());
    return AcRx::kRetOK;
}

Adesk::Int32 AcRxDbxApp::OnLoadDwg(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnUnloadDwg(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnInvkSubr(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnCfg(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnEnd(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnQuit(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnSave(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnDependency(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnNoDependency(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnOleUnloadApp(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnPreQuit(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnInitDialog(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnEndDialog(void*) {
    return AcRx::kRetOK;
}
Adesk::Int32 AcRxDbxApp::OnNullMsg(void*) {
    return AcRx::kRetOK;
}
