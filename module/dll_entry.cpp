// The DLL entry, the exported functions and the module-wide objects.
#include "host/acui.h"
#include "module/api_version.h"
#include "module/module_objects.h"
#include "reactor/dorq_command_reactor.h"

#include <new>

CmorvaneApp theModuleApp;
// Created at load, before the process attach: the reactor hears the editor from
// the module's first moment on.
AcEditorReactor* theCommandReactor = new (std::nothrow) DorqCommandReactor(true);
ExtensionModuleState extensionModule = {};
Adesk::UInt32 apiVersionState = 0;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        theModuleApp.m_moduleInstance = instance;
        AttachExtensionModule(extensionModule, instance);
        InitAcUiDLL();
        break;
    case DLL_PROCESS_DETACH:
        // The reactor belongs to the unload message; a detach without one leaves it.
        DetachExtensionModule(extensionModule);
        break;
    default:
        break;
    }
    return TRUE;
}

extern "C" Adesk::Int32 acrxEntryPoint(Adesk::Int32 message, void* packet) {
    return theModuleApp.HandleAppMessage(message, packet);
}

extern "C" Adesk::UInt32 acrxGetApiVersion(Adesk::UInt32 value) {
    return AnswerApiVersion(apiVersionState, value);
}

extern "C" void _SetacrxPtp(void*) {}
