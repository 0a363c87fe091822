// What the soak tests share: a clock, a median, one preset command cycle and the
// bound on the process's growth.
#pragma once
#include "tests/support/module_fixture.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace scene {

inline double Seconds() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart) / double(frequency.QuadPart);
}

// Processor time of the calling thread: unlike the wall clock it does not grow
// when other programs share the machine.
inline double ThreadSeconds() {
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user)) {
        return 0.0;
    }
    auto seconds = [](const FILETIME& t) {
        return double((ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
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

} // namespace scene
