/*
 * Passes one message code to the entry point of each module the linker holds and ignores what they
 * return.
 */
#include "core/drawing_messages.h"
#include "core/dynamic_linker.h"
#include "hostapi/database.h"

void hostSendDrawingMessage(int code) {
    void* packet = s_pServices ? s_pServices->workingDatabase() : nullptr;
    HostDynamicLinker& linker = hostDynamicLinker();
    for (int i = 0; i < linker.count(); ++i) {
        linker.appAt(i)->entry(code, packet);
    }
}
