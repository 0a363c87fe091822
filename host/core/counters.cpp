/*
 * Starts the counting afresh by running the resets of six areas in turn.
 */
#include "core/counters.h"
#include "inspect/host_view_core.h"

void hostResetCounters() {
    resetClassCounters();
    resetAbortRecords();
    resetEditorCounters();
    resetLispCounters();
    resetAlertCounters();
    resetLoaderRecords();
}
