/*
 * Extends the base handlers with the command and LISP tables. Commands come and go with the
 * application messages, LISP functions with the drawing messages.
 */
#include "lifecycle/rx_arx_app.h"

#include "lifecycle/link_tables.h"

Adesk::Int32 AcRxArxApp::OnInitApp(void* packet) {
    AcRxDbxApp::OnInitApp(packet);
    // The process attach has already set the instance, which null local names are loaded through.
    AddCommandRecords(ModuleCommandTable(), m_moduleInstance);
    return AcRx::kRetOK;
}

Adesk::Int32 AcRxArxApp::OnUnloadApp(void* packet) {
    AcRxDbxApp::OnUnloadApp(packet);
    RemoveCommandRecords(ModuleCommandTable());
    return AcRx::kRetOK;
}

Adesk::Int32 AcRxArxApp::OnLoadDwg(void*) {
    DefineLispFunctions(ModuleLispTable(), m_moduleInstance);
    return AcRx::kRetOK;
}

Adesk::Int32 AcRxArxApp::OnUnloadDwg(void*) {
    UndefineLispFunctions(ModuleLispTable(), m_moduleInstance);
    return AcRx::kRetOK;
}

Adesk::Int32 AcRxArxApp::OnInvkSubr(void*) {
    InvokeLispFunction(ModuleLispTable());
    return AcRx::kRetOK;
}
