/*
 * Times the opening of one DXF file in the host against figures another program left in a text
 * file, then sets the memory peak against the file's size and the growth during a save against a
 * fixed bound. The order matters: the first open is measured for memory, the save works on the
 * drawing that open left loaded, and the repeated opens for the median come last. Missing input
 * ends the run before any open, while a failed open or save clears ok and the remaining steps
 * still run and print.
 */
#include "bench/open_figure.h"
#include "bench/beside_program.h"
#include "bench/figure_line.h"
#include "bench/process_memory.h"
#include "bench/stopwatch.h"

#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_drawing.h"

#include <windows.h>
#include <stdio.h>

#include <string>
#include <vector>

namespace {

const int kOpenRounds = 5;
const int kDrawingObjects = 100000;
// A lower limit, unlike the memory target: 10 s for ezdxf against 0.4 s for the host gives 25 and
// meets it.
const double kSpeedTarget = 20.0;
// An upper limit in multiples of the file's size: a file of 20 MB allows a peak growth of 60 MB.
const double kMemoryTarget = 3.0;
// What the save test of 300,000 hatches allows a SAVE over the resident set
// before it (tests/sessions/dxf_save_test.cpp): the same for any drawing.
const size_t kSaveBoundBytes = 64u * 1024 * 1024;
const double kMegabyte = 1024.0 * 1024.0;

// Only seconds decides a target; the other fields go into the printed detail.
struct EzdxfFigures {
    double seconds;
    double firstSeconds;
    double peakBytes;
    int rounds;
};

// The figures bench/ezdxf_readfile.py took just before this run. They are removed
// once read, so that a later run without that step cannot show them as its own.
bool TakeEzdxfFigures(EzdxfFigures& figures) {
    const std::string path = BesideProgram("ezdxf_readfile.txt");
    FILE* file = fopen(path.c_str(), "r");
    if (!file) {
        return false;
    }
    // The words must match in this order and all four numbers must convert; a partly read line
    // counts as no figures.
    const bool read =
        fscanf(file, "seconds %lf first %lf peak_bytes %lf rounds %d", &figures.seconds,
               &figures.firstSeconds, &figures.peakBytes, &figures.rounds) == 4;
    // Closed before the delete, since Windows would refuse to delete a file still held open by
    // fopen. The delete follows even when the text did not parse.
    fclose(file);
    DeleteFileA(path.c_str());
    return read && figures.seconds > 0 && figures.firstSeconds > 0;
}

// Returns 0 for a file that cannot be queried as well as for an empty one; the caller treats both
// as no drawing, which also keeps 0 out of its later division.
double FileBytes(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        return 0;
    }
    // The high half counts units of 2^32 bytes: high 1 and low 1073741824 make 5368709120.
    return double(data.nFileSizeHigh) * 4294967296.0 + double(data.nFileSizeLow);
}

// One OPEN from an empty working drawing, so that no old drawing is given back
// inside the timing.
bool TimedOpen(const std::string& drawing, double& seconds) {
    hostNewDrawing();
    Stopwatch watch;
    const bool opened = hostOpenDrawingDxf(drawing.c_str());
    // Stored before the checks, so the caller gets a time even from an open that failed.
    seconds = watch.seconds();
    if (!opened) {
        fprintf(stderr, "OPEN failed: %s\n", hostLastOpenError());
        return false;
    }
    // An open that reports success but yields another number of objects would time different work,
    // so it counts as failed.
    if (hostEntityCount() != kDrawingObjects) {
        fprintf(stderr, "OPEN gave %d objects, not %d\n", hostEntityCount(), kDrawingObjects);
        return false;
    }
    return true;
}

} // namespace

OpenFigures OpenAgainstEzdxf(bool& ok) {
    const std::string drawing = BesideProgram("oeffnen_100000.dxf");
    EzdxfFigures ezdxf = {};
    const double fileBytes = FileBytes(drawing);
    // The size is tested first, so without a drawing the figures file is neither read nor deleted.
    if (fileBytes == 0 || !TakeEzdxfFigures(ezdxf)) {
        fprintf(stderr, "no drawing or no ezdxf figures beside the program: make bench "
                        "writes them before each run\n");
        // ok stays as it was; the first false, for measured, is what tells the caller that nothing
        // was taken.
        return OpenFigures{false, false};
    }

    // The first OPEN comes before any other large step of the process, so that the
    // peak since the start is this one's.
    hostNewDrawing();
    const ProcessMemory beforeOpen = CurrentProcessMemory();
    double firstSeconds = 0;
    // The call stands left of && so that it runs even when ok is already false; the same holds in
    // the rounds below.
    ok = TimedOpen(drawing, firstSeconds) && ok;
    const ProcessMemory afterOpen = CurrentProcessMemory();
    const double openPeak = double(PeakGrowth(beforeOpen, afterOpen));
    // Converted before subtracting, so that a drop in private memory shows as a negative number.
    const double kept = double(afterOpen.privateBytes) - double(beforeOpen.privateBytes);

    const std::string saved = BesideProgram("oeffnen_100000_gespeichert.dxf");
    // A new baseline after the open, so that the save is not charged with the memory the loaded
    // drawing already holds.
    const ProcessMemory beforeSave = CurrentProcessMemory();
    Stopwatch saveWatch;
    const bool savedOk = hostSaveDrawingDxf(saved.c_str());
    const double saveSeconds = saveWatch.seconds();
    const ProcessMemory afterSave = CurrentProcessMemory();
    if (!savedOk) {
        fprintf(stderr, "SAVE failed: %s\n", hostLastSaveError());
        ok = false;
    }
    // The size has to be read before the file is deleted.
    const double savedBytes = FileBytes(saved);
    DeleteFileA(saved.c_str());
    const double savePeak = double(PeakGrowth(beforeSave, afterSave));

    std::vector<double> times;
    for (int round = 0; round < kOpenRounds; ++round) {
        double seconds = 0;
        ok = TimedOpen(drawing, seconds) && ok;
        times.push_back(seconds);
    }
    hostNewDrawing();

    const double host = Median(times);
    const double speed = ezdxf.seconds / host;
    const double memory = openPeak / fileBytes;
    // A share of the bound: a growth of 48 MB against 64 MB gives 0.75, and up to 1.0 is met.
    const double save = savePeak / double(kSaveBoundBytes);
    char detail[320];
    snprintf(detail, sizeof detail,
             "host %.3f s, ezdxf %.2f s (median of %d and %d reads); first read host %.3f s, "
             "ezdxf %.2f s: %.1f; %.1f MB (target %.0f, %s)",
             host, ezdxf.seconds, kOpenRounds, ezdxf.rounds, firstSeconds, ezdxf.firstSeconds,
             ezdxf.firstSeconds / firstSeconds, fileBytes / kMegabyte, kSpeedTarget,
             Verdict(speed >= kSpeedTarget));
    PrintFigure("OPEN of 100000 objects, ezdxf against host:", detail, speed);
    snprintf(detail, sizeof detail,
             "host peak +%.1f MB (process %.1f MB), kept +%.1f MB, ezdxf peak +%.1f MB "
             "(target %.2f, %s)",
             openPeak / kMegabyte, double(afterOpen.peakResidentBytes) / kMegabyte,
             kept / kMegabyte, ezdxf.peakBytes / kMegabyte, kMemoryTarget,
             Verdict(memory <= kMemoryTarget));
    PrintFigure("OPEN peak memory against the file's size:", detail, memory);
    snprintf(detail, sizeof detail,
             "peak +%.1f MB at most, %.2f s, %.1f MB written (target 1.00 of %.0f MB, %s)",
             savePeak / kMegabyte, saveSeconds, savedBytes / kMegabyte,
             double(kSaveBoundBytes) / kMegabyte, Verdict(save <= 1.0));
    PrintFigure("SAVE of the opened drawing, against bound:", detail, save);
    // The first value says that figures were taken, the second that all three targets were met; a
    // failed step shows in ok instead.
    return OpenFigures{true, speed >= kSpeedTarget && memory <= kMemoryTarget && save <= 1.0};
}
