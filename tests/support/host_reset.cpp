/*
 * Puts the host's state back through its own calls; the transcript goes after the new drawing,
 * with whatever that step printed.
 */
#include "tests/support/host_reset.h"

#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"

void ResetHost() {
    hostSetAbortEndsProcess(false);
    hostSetLineReader(nullptr, nullptr);
    hostSetWholeLineReader(nullptr, nullptr);
    hostClearInput();
    hostNewDrawing();
    hostResetCounters();
    hostClearTranscript();
    hostUiSetMode(kHostUiScript);
    hostUiClearRecords();
}
