#include "emulator/core/counters.h"
#include "emulator/inspect_core.h"

void hostResetCounters() {
    resetClassCounters();
    resetAbortRecords();
    resetEditorCounters();
    resetLispCounters();
    resetAlertCounters();
    resetLoaderRecords();
}
