// The process's memory as the system counts it. Under Wine PeakPagefileUsage is
// no peak (it falls again when memory is freed; it is the private bytes of the
// moment), while PeakWorkingSetSize is the true highest resident set since the
// process started: the peak of a step is taken from that, against the resident
// set before the step.
#pragma once
#include <windows.h>
#include <psapi.h>

struct ProcessMemory {
    size_t residentBytes;
    size_t peakResidentBytes;
    size_t privateBytes;
};

inline ProcessMemory CurrentProcessMemory() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return ProcessMemory{counters.WorkingSetSize, counters.PeakWorkingSetSize,
                         counters.PagefileUsage};
}

// The most the process held during a step it ran after before was taken: the
// peak since the start can only be higher, so this never understates the step.
inline size_t PeakGrowth(const ProcessMemory& before, const ProcessMemory& after) {
    return after.peakResidentBytes > before.residentBytes
               ? after.peakResidentBytes - before.residentBytes
               : 0;
}
