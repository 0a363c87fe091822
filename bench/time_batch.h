// One batch of cycles timed as the figures of the benchmark take it.
#pragma once
#include "tests/support/stopwatch.h"

#include "inspect/host_view_core.h"

#include <vector>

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

// The two sides of a figure in rounds of one batch each; which side goes first
// alternates, so a drift in the machine's speed falls on both.
struct AlternatedRounds {
    std::vector<double> module;
    std::vector<double> floor;
    std::vector<double> ratios;
};

template <class ModuleCycle, class FloorCycle>
AlternatedRounds AlternateRounds(int rounds, int cycles, ModuleCycle moduleCycle,
                                 FloorCycle floorCycle, bool& ok) {
    AlternatedRounds result;
    for (int round = 0; round < rounds; ++round) {
        double m, f;
        if (round % 2 == 0) {
            m = TimeBatch(cycles, moduleCycle, ok);
            f = TimeBatch(cycles, floorCycle, ok);
        } else {
            f = TimeBatch(cycles, floorCycle, ok);
            m = TimeBatch(cycles, moduleCycle, ok);
        }
        result.module.push_back(m);
        result.floor.push_back(f);
        result.ratios.push_back(m / f);
    }
    return result;
}
