/*
 * Puts the host's separate counters and records back through one call.
 */
#include "emulator/core/counters.h"
#include "emulator/host_view_core.h"

void hostResetCounters() {
    resetClassCounters();
    resetAbortRecords();
    resetEditorCounters();
    resetLispCounters();
    resetAlertCounters();
    resetLoaderRecords();
}
