// dxfread_timing FILE: reads FILE with the reader and prints the time it took, the
// peak of the process's private memory over its start, and the file's size; the
// figures of a large drawing against ezdxf.readfile are taken with it by hand.
#include "dxfread/dxf_read_file.h"

#include <stdio.h>
#include <windows.h>
#include <psapi.h>

namespace {
SIZE_T peakPrivateBytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakPagefileUsage;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "dxfread_timing FILE\n");
        return 2;
    }
    const SIZE_T before = peakPrivateBytes();
    LARGE_INTEGER start, end, frequency;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    std::string failure;
    std::unique_ptr<DxfReadDocument> document = readDxfFile(argv[1], failure);
    QueryPerformanceCounter(&end);
    if (!document) {
        printf("%s\n", failure.c_str());
        return 1;
    }
    const double seconds = double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
    printf("%.3f s, %u groups, %u entities, peak memory %.1f MB over the start\n", seconds,
           document->groups().size(), document->entities().count,
           double(peakPrivateBytes() - before) / (1024.0 * 1024.0));
    return 0;
}
