/*
 * Handles fatal aborts: acrx_abort formats the message, counts and stores it, prints it and then
 * ends the process. With hostSetAbortEndsProcess(false) it returns to its caller instead, and the
 * stored record can be read.
 */
#include "core/counters.h"
#include "core/text_format.h"
#include "core/transcript.h"
#include "inspect/host_view_core.h"
#include "hostapi/rxclass.h"

#include <stdio.h>
#include <string>
#include <windows.h>

namespace {
struct AbortState {
    bool endsProcess = true;
    int count = 0;
    std::string lastMessage;
};

AbortState& state() {
    static AbortState aborts;
    return aborts;
}

const UINT kAbortExitCode = 3;
} // namespace

void acrx_abort(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string message = formatTextV(format, args);
    va_end(args);
    AbortState& aborts = state();
    ++aborts.count;
    aborts.lastMessage = message;
    hostPrint(("\n" + message + "\n").c_str());
    if (aborts.endsProcess) {
        // ExitProcess does not itself flush stdio buffers, so output still waiting there could be
        // lost.
        fflush(stdout);
        ExitProcess(kAbortExitCode);
    }
}

void hostSetAbortEndsProcess(bool ends) {
    state().endsProcess = ends;
}

int hostAbortCount() {
    return state().count;
}

const char* hostLastAbortMessage() {
    return state().lastMessage.c_str();
}

// Clears the records but keeps the endsProcess setting.
void resetAbortRecords() {
    state().count = 0;
    state().lastMessage.clear();
}
