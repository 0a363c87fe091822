// A small application for the host's loader tests. What it does is chosen when it
// is built:
//   PROBE_API_VERSION   the answer to a first handshake call (default R16)
//   PROBE_UNLOCK        1: unlocks itself at kInitAppMsg (default 1)
//   PROBE_INIT_RESULT   what kInitAppMsg answers (default kRetOK)
//   PROBE_KEEPS_COMMAND 1: leaves its command registered at unload
//   PROBE_ABORTS        1: kInitAppMsg ends in acrx_abort
// Like a real module, it adds a reactor to the editor from its static
// initialisation, and prints every message it gets on the command line.
#include "hostapi/commands.h"
#include "hostapi/cmdline.h"
#include "hostapi/database.h"
#include "hostapi/editor.h"
#include "hostapi/rxclass.h"

#include <stdio.h>
#include <string>

#ifndef PROBE_API_VERSION
#define PROBE_API_VERSION ACRX_API_VERSION_R16
#endif
#ifndef PROBE_UNLOCK
#define PROBE_UNLOCK 1
#endif
#ifndef PROBE_INIT_RESULT
#define PROBE_INIT_RESULT AcRx::kRetOK
#endif
#ifndef PROBE_KEEPS_COMMAND
#define PROBE_KEEPS_COMMAND 0
#endif
#ifndef PROBE_ABORTS
#define PROBE_ABORTS 0
#endif

namespace {
HINSTANCE theInstance = nullptr;
Adesk::UInt32 theVersionState = 0;

class ProbeReactor : public AcEditorReactor {
public:
    void commandWillStart(const char* name) override { acutPrintf("\nProbe: Start %s", name); }
    void commandEnded(const char* name) override { acutPrintf("\nProbe: Ende %s", name); }
};

AcEditor* editor() {
    return acrxSysRegistryEntry<AcEditor>(ACRX_EDITOR_OBJ);
}

ProbeReactor* makeReactor() {
    ProbeReactor* reactor = new ProbeReactor;
    if (AcEditor* host = editor()) {
        host->addReactor(reactor);
    }
    return reactor;
}

ProbeReactor* theReactor = makeReactor();

void probeCommand() {
    acutPrintf("\nProbebefehl l\xe4uft.");
}

// Shows the answer's bytes as the command got them: a byte above 0x7F as <XX>.
void probeTextCommand() {
    char answer[512];
    if (acedGetString(1, "\nText: ", answer, sizeof answer) != RTNORM) {
        return;
    }
    std::string shown;
    for (const char* at = answer; *at; ++at) {
        unsigned char byte = (unsigned char)*at;
        char hex[8];
        snprintf(hex, sizeof hex, "<%02X>", byte);
        shown += byte < 0x80 ? std::string(1, *at) : std::string(hex);
    }
    acutPrintf("\nProbe erhielt: [%s]", shown.c_str());
}

Adesk::Int32 initApp(void* packet) {
    acutPrintf("\nProbe: kInitAppMsg");
#if PROBE_ABORTS
    acrx_abort("Class mismatch (%s)", "Probe");
#endif
    AcRxDynamicLinker* linker = acrxSysRegistryEntry<AcRxDynamicLinker>(ACRX_DYNAMIC_LINKER_OBJ);
#if PROBE_UNLOCK
    linker->unlockApplication(packet);
#endif
    linker->registerAppMDIAware(packet);
    acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK)
        ->addCommand("PROBEGRP", "PROBECMD", "Probelokal", ACRX_CMD_MODAL, probeCommand, nullptr,
                     -1, theInstance, nullptr);
    acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK)
        ->addCommand("PROBEGRP", "PROBETEXT", "Probetext", ACRX_CMD_MODAL, probeTextCommand,
                     nullptr, -1, theInstance, nullptr);
    // One of the two commands says what it does; the other is left to the host.
    acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK)
        ->setCommandDescription("PROBEGRP", "PROBECMD", "Probebefehl mit eigener Zeile");
    return PROBE_INIT_RESULT;
}

Adesk::Int32 unloadApp() {
    acutPrintf("\nProbe: kUnloadAppMsg");
#if !PROBE_KEEPS_COMMAND
    acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK)->removeCmd("PROBEGRP", "PROBECMD");
    acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK)->removeCmd("PROBEGRP", "PROBETEXT");
    if (AcEditor* host = editor()) {
        host->removeReactor(theReactor);
    }
    delete theReactor;
    theReactor = nullptr;
#endif
    return AcRx::kRetOK;
}

const char* drawingNote(void* packet) {
    return packet && packet == acdbHostApplicationServices()->workingDatabase() ? "Zeichnung"
                                                                                : "ohne Zeichnung";
}
} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        theInstance = instance;
    }
    return TRUE;
}

extern "C" __declspec(dllexport) Adesk::Int32 acrxEntryPoint(Adesk::Int32 message, void* packet) {
    switch (message) {
    case AcRx::kInitAppMsg:
        return initApp(packet);
    case AcRx::kUnloadAppMsg:
        return unloadApp();
    case AcRx::kLoadDwgMsg:
        acutPrintf("\nProbe: kLoadDwgMsg (%s)", drawingNote(packet));
        return AcRx::kRetOK;
    case AcRx::kUnloadDwgMsg:
        acutPrintf("\nProbe: kUnloadDwgMsg (%s)", drawingNote(packet));
        return AcRx::kRetOK;
    default:
        return AcRx::kRetOK;
    }
}

// The same scheme as a real module, so the host sees both kinds of call: a first
// call answers the version, later ones the state mixed with the value.
extern "C" __declspec(dllexport) Adesk::UInt32 acrxGetApiVersion(Adesk::UInt32 value) {
    Adesk::UInt32 answer;
    if (theVersionState == 0) {
        answer = PROBE_API_VERSION;
        theVersionState = value ^ PROBE_API_VERSION;
    } else {
        theVersionState ^= value;
        answer = theVersionState;
    }
    if (value == 0) {
        theVersionState = 0;
    }
    return answer;
}

// The handshake state: back at zero once the host has closed the handshake with a
// call with 0.
extern "C" __declspec(dllexport) Adesk::UInt32 probeVersionState() {
    return theVersionState;
}
