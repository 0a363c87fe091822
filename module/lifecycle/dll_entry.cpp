// The DLL entry, the exported functions and the module-wide objects.
#include "hostapi/acui.h"
#include "lifecycle/api_version.h"
#include "lifecycle/module_objects.h"

CmorvaneApp theModuleApp;
ExtensionModuleState extensionModule = {};
Adesk::UInt32 apiVersionState = 0;

// The run-time library's reserve for exceptions thrown when the heap is exhausted;
// the library takes it at every load of the module and only gives it back here.
namespace __gnu_cxx {
void __freeres();
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        theModuleApp.m_moduleInstance = instance;
        AttachExtensionModule(extensionModule, instance);
        InitAcUiDLL();
        break;
    case DLL_PROCESS_DETACH:
        // The reactor belongs to the unload message; a detach without one leaves it.
        DetachExtensionModule(extensionModule);
        // Freed by FreeLibrary (not at process exit): without this every load and
        // unload would cost the host some 19 KB for good.
        if (!reserved) {
            __gnu_cxx::__freeres();
        }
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
