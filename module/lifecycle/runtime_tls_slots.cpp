// Thread-local storage slots of the run-time libraries linked into the module.
//
// The thread and C++ run-time libraries are linked in statically, and each takes a
// thread-local storage slot from the process when the module is loaded but never
// gives it back. A process has about a thousand slots: a host that loads and unloads
// the module that often would run out of them and abort. The module therefore routes
// its own code's slot allocations through a recorder and frees what it recorded as
// the very last step of its unload.
#include <windows.h>
#include <stdlib.h>

namespace {

const int kMaxSlots = 16;
DWORD takenSlots[kMaxSlots];
int takenCount = 0;

DWORD WINAPI RecordingTlsAlloc() {
    // Looked up at every call: a function-local static would need the run time's
    // guarded initialisation, which itself may ask for a slot.
    typedef DWORD(WINAPI * TlsAllocFunction)();
    TlsAllocFunction realTlsAlloc = reinterpret_cast<TlsAllocFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "TlsAlloc")));
    const DWORD slot = realTlsAlloc ? realTlsAlloc() : TLS_OUT_OF_INDEXES;
    if (slot != TLS_OUT_OF_INDEXES && takenCount < kMaxSlots) {
        takenSlots[takenCount++] = slot;
    }
    return slot;
}

void FreeTakenSlots() {
    for (int i = 0; i < takenCount; ++i) {
        TlsFree(takenSlots[i]);
    }
    takenCount = 0;
}

// Constructed before every other static object of the module, so its exit handler
// runs after every other one, when nothing of the module uses a slot any more.
struct FreeSlotsAtUnload {
    FreeSlotsAtUnload() { atexit(FreeTakenSlots); }
};
__attribute__((init_priority(101))) FreeSlotsAtUnload freeSlotsAtUnload;

} // namespace

// The module's import entry for TlsAlloc: every call of TlsAlloc made by code linked
// into the module goes through this pointer, which the loader does not overwrite
// because the module defines it itself.
extern "C" DWORD(WINAPI* moduleTlsAllocEntry)() __asm__("__imp__TlsAlloc@0");
DWORD(WINAPI* moduleTlsAllocEntry)() = RecordingTlsAlloc;
