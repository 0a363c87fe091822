// What the soak tests share: a clock, a median, one preset command cycle and the
// bound on the process's growth.
#pragma once
#include "tests/proof/proof_fixture.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace proof {

// Growth that a leak of a few dozen bytes per cycle would already exceed.
const size_t kMemoryBound = 4 * 1024 * 1024;

inline double Seconds() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Start and end of a hatch, ended, cancelled or failed in turn; true when the
// preset layer was current in between and the layer "0" is current afterwards.
inline bool PresetCycle(int i) {
    static const HostEditorEvent ends[] = {kHostEventCommandEnded, kHostEventCommandCancelled,
                                           kHostEventCommandFailed};
    hostNotifyEditor(kHostEventCommandWillStart, "HATCH");
    const bool switched = CurrentLayer() == "Schraffur";
    hostNotifyEditor(ends[i % 3], "HATCH");
    return switched && CurrentLayer() == "0";
}

} // namespace proof
