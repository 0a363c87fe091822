// One batch of cycles timed as the figures of the benchmark take it.
#pragma once
#include "bench/stopwatch.h"

#include "inspect/host_view_core.h"

// Seconds per cycle of one batch; the transcript the module fills is cleared
// outside the timing, as a long session's host would trim it.
template <class Cycle> double TimeBatch(int cycles, Cycle cycle, bool& ok) {
    Stopwatch watch;
    for (int i = 0; i < cycles; ++i) {
        ok = cycle() && ok;
    }
    const double perCycle = watch.seconds() / cycles;
    hostClearTranscript();
    return perCycle;
}
