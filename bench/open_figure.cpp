/*
 * Measures the host's OPEN and SAVE of a large DXF drawing in time and memory, and sets them
 * against ezdxf's figures, the file sizes and a fixed bound. OpenAgainstEzdxf takes the memory
 * figures of the first OPEN and of the SAVE first, then the repeated timings, because a peak can
 * be told only while nothing larger has run in the process. For the binary file it therefore
 * starts this program again; that process runs OpenPeakInThisProcess and hands its peak back
 * through a small text file. A failed step clears ok but the run goes on, whereas missing input
 * files end it at once with measured false.
 */
#include "bench/open_figure.h"
#include "bench/beside_program.h"
#include "bench/figure_line.h"
#include "bench/process_memory.h"
#include "tests/support/stopwatch.h"

#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_drawing.h"

#include <windows.h>
#include <stdio.h>

#include <string>
#include <vector>

namespace {

const int kOpenRounds = 5;
// TimedOpen refuses any other count, so this has to match the drawing files that are opened.
const int kDrawingObjects = 100000;
const double kSpeedTarget = 50.0;
// An upper bound on the peak growth over the size of the file opened: 60 MB for a file of 20 MB
// gives 3.0 and is still met.
const double kMemoryTarget = 3.0;
// A binary file of the same drawing opens at least as fast as the text.
const double kBinaryTarget = 1.0;
// Written by the process started with --open-peak, read and deleted by the one that started it.
// Both find it in the program's folder.
const char kPeakFile[] = "oeffnen_spitze.txt";
// What the save test of 300,000 hatches allows a SAVE over the resident set
// before it (tests/sessions/dxf_save_test.cpp): the same for any drawing.
const size_t kSaveBoundBytes = 64u * 1024 * 1024;
const double kMegabyte = 1024.0 * 1024.0;

// Only seconds enters a verdict; the other values are printed beside it.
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
    // The words and their order are the format of the file; unless all four values are converted,
    // the figures count as missing.
    const bool read =
        fscanf(file, "seconds %lf first %lf peak_bytes %lf rounds %d", &figures.seconds,
               &figures.firstSeconds, &figures.peakBytes, &figures.rounds) == 4;
    fclose(file);
    DeleteFileA(path.c_str());
    return read && figures.seconds > 0 && figures.firstSeconds > 0;
}

double FileBytes(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        // Zero stands for a file that cannot be asked; the caller treats an empty file the same
        // way, which also keeps zero out of its divisions.
        return 0;
    }
    // The size comes in two halves of 32 bits, and the factor is 2 to the power of 32: high 1 and
    // low 5 make 4294967301 bytes.
    return double(data.nFileSizeHigh) * 4294967296.0 + double(data.nFileSizeLow);
}

// One OPEN from an empty working drawing, so that no old drawing is given back
// inside the timing.
bool TimedOpen(const std::string& drawing, double& seconds,
               bool (*open)(const char*) = hostOpenDrawingDxf) {
    hostNewDrawing();
    Stopwatch watch;
    const bool opened = open(drawing.c_str());
    // Set before the checks below, so that a caller has a time to record even when the OPEN is
    // then refused.
    seconds = watch.seconds();
    if (!opened) {
        fprintf(stderr, "OPEN failed: %s\n", hostLastOpenError());
        return false;
    }
    // An OPEN that reports success but brings in another number of objects would have timed
    // different work.
    if (hostEntityCount() != kDrawingObjects) {
        fprintf(stderr, "OPEN gave %d objects, not %d\n", hostEntityCount(), kDrawingObjects);
        return false;
    }
    return true;
}

// The peak of a first OPEN of the drawing in a process of its own (this program
// with --open-peak): the peak resident set only grows, so the peak of a second
// drawing cannot be told in a process that opened another before.
bool FirstOpenPeakInOwnProcess(const std::string& drawing, double& peakBytes) {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    // The quotes keep paths with spaces together; main takes this route only with exactly three
    // arguments.
    std::string command = std::string("\"") + program + "\" --open-peak \"" + drawing + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        fprintf(stderr, "the OPEN of %s in a process of its own did not start\n", drawing.c_str());
        return false;
    }
    // The peak file is complete only once the other process has ended.
    WaitForSingleObject(process.hProcess, INFINITE);
    // Starts as a failure, so an exit code that cannot be fetched is not taken for success.
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::string path = BesideProgram(kPeakFile);
    FILE* file = fopen(path.c_str(), "r");
    const bool read = file && fscanf(file, "peak_bytes %lf", &peakBytes) == 1;
    if (file) {
        fclose(file);
    }
    // Deleted whether or not it could be read, so that a later run does not find this peak.
    DeleteFileA(path.c_str());
    if (status != 0 || !read) {
        fprintf(stderr, "the OPEN of %s in a process of its own failed\n", drawing.c_str());
        return false;
    }
    return true;
}

// OPENs of the ASCII and the binary file, in turn (the one that goes first
// changes from round to round, so a drift in the machine's speed falls on both).
void AlternateOpens(const std::string& ascii, const std::string& binary,
                    std::vector<double>& asciiTimes, std::vector<double>& binaryTimes, bool& ok) {
    for (int round = 0; round < kOpenRounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            // Round 0 opens ASCII first, since (true == false) is false; round 1 opens binary
            // first. With five rounds ASCII leads three times and binary twice.
            const bool binaryTurn = (turn == 0) == (round % 2 == 1);
            double seconds = 0;
            ok = TimedOpen(binaryTurn ? binary : ascii, seconds) && ok;
            (binaryTurn ? binaryTimes : asciiTimes).push_back(seconds);
        }
    }
    hostNewDrawing();
}

} // namespace

// Runs in the process started by FirstOpenPeakInOwnProcess, which main sends here before it loads
// the module or writes presets. A nonzero return tells the starting process to discard the peak.
int OpenPeakInThisProcess(const char* drawing) {
    hostNewDrawing();
    const ProcessMemory before = CurrentProcessMemory();
    double seconds = 0;
    if (!TimedOpen(drawing, seconds)) {
        return 2;
    }
    const ProcessMemory after = CurrentProcessMemory();
    hostNewDrawing();
    FILE* file = fopen(BesideProgram(kPeakFile).c_str(), "w");
    if (!file) {
        return 2;
    }
    fprintf(file, "peak_bytes %.0f\n", double(PeakGrowth(before, after)));
    // Buffered output may fail to reach the disk only at closing, so the result of fclose decides
    // too.
    return fclose(file) == 0 ? 0 : 2;
}

OpenFigures OpenAgainstEzdxf(bool& ok) {
    const std::string drawing = BesideProgram("oeffnen_100000.dxf");
    const std::string binaryDrawing = BesideProgram("oeffnen_100000_binaer.dxf");
    EzdxfFigures ezdxf = {};
    const double fileBytes = FileBytes(drawing);
    const double binaryBytes = FileBytes(binaryDrawing);
    // The ezdxf figures are taken last because taking them deletes their file; a missing drawing
    // leaves them in place.
    if (fileBytes == 0 || binaryBytes == 0 || !TakeEzdxfFigures(ezdxf)) {
        fprintf(stderr, "no drawing or no ezdxf figures beside the program: make bench "
                        "writes them before each run\n");
        // ok stays as it was; main voids the run because measured is false.
        return OpenFigures{false, false};
    }

    // The first OPEN comes before any other large step of the process, so that the
    // peak since the start is this one's.
    hostNewDrawing();
    const ProcessMemory beforeOpen = CurrentProcessMemory();
    double firstSeconds = 0;
    // The call stands before ok, here and below, so that the step runs even after an earlier
    // failure.
    ok = TimedOpen(drawing, firstSeconds) && ok;
    const ProcessMemory afterOpen = CurrentProcessMemory();
    const double openPeak = double(PeakGrowth(beforeOpen, afterOpen));
    // Subtracted as doubles, so a process that shrank gives a negative figure and does not wrap
    // around.
    const double kept = double(afterOpen.privateBytes) - double(beforeOpen.privateBytes);

    const std::string saved = BesideProgram("oeffnen_100000_gespeichert.dxf");
    // The drawing just opened is still the working drawing and is what SAVE writes. Taking the
    // starting point now keeps its memory out of SAVE's figure.
    const ProcessMemory beforeSave = CurrentProcessMemory();
    Stopwatch saveWatch;
    const bool savedOk = hostSaveDrawingDxf(saved.c_str());
    const double saveSeconds = saveWatch.seconds();
    const ProcessMemory afterSave = CurrentProcessMemory();
    if (!savedOk) {
        fprintf(stderr, "SAVE failed: %s\n", hostLastSaveError());
        ok = false;
    }
    const double savedBytes = FileBytes(saved);
    DeleteFileA(saved.c_str());
    const double savePeak = double(PeakGrowth(beforeSave, afterSave));

    std::vector<double> times, binaryTimes;
    AlternateOpens(drawing, binaryDrawing, times, binaryTimes, ok);
    std::vector<double> wholeTimes;
    // Runs after the alternated rounds and not in turn with them; its figure is for the record and
    // enters no target.
    for (int round = 0; round < kOpenRounds; ++round) {
        double seconds = 0;
        ok = TimedOpen(drawing, seconds, hostOpenDrawingDxfReadWhole) && ok;
        wholeTimes.push_back(seconds);
    }
    hostNewDrawing();
    double binaryPeak = 0;
    ok = FirstOpenPeakInOwnProcess(binaryDrawing, binaryPeak) && ok;

    const double host = Median(times);
    const double binaryHost = Median(binaryTimes);
    // A ratio of times, so smaller is better: 0.09 s binary against 0.10 s ASCII gives 0.9 and
    // meets the target of 1.0. The speed below is the other way round, with the host's time as the
    // divisor.
    const double binarySpeed = binaryHost / host;
    const double binaryMemory = binaryPeak / binaryBytes;
    const double speed = ezdxf.seconds / host;
    const double memory = openPeak / fileBytes;
    const double save = savePeak / double(kSaveBoundBytes);
    // One buffer serves every line of output, so each text has to be printed before the next is
    // written.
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
    snprintf(detail, sizeof detail,
             "binary %.3f s, ASCII %.3f s (median of %d each, in turn); %.1f MB (target %.2f "
             "at most, %s)",
             binaryHost, host, kOpenRounds, binaryBytes / kMegabyte, kBinaryTarget,
             Verdict(binarySpeed <= kBinaryTarget));
    PrintFigure("OPEN of the binary DXF, against the ASCII:", detail, binarySpeed);
    snprintf(detail, sizeof detail,
             "host peak +%.1f MB, first OPEN in a process of its own (target %.2f, %s)",
             binaryPeak / kMegabyte, kMemoryTarget, Verdict(binaryMemory <= kMemoryTarget));
    PrintFigure("OPEN peak memory, binary, against its size:", detail, binaryMemory);
    const double whole = Median(wholeTimes);
    snprintf(detail, sizeof detail,
             "read whole, then made %.3f s, made while read %.3f s (median of %d each; for the "
             "record)",
             whole, host, kOpenRounds);
    PrintFigure("OPEN, the file read whole first:", detail, whole / host);
    // measured says only that the inputs were there; a step that failed on the way shows in ok.
    // All five targets have to hold, four as upper bounds and the speed as a lower one.
    return OpenFigures{true, speed >= kSpeedTarget && memory <= kMemoryTarget && save <= 1.0 &&
                                 binarySpeed <= kBinaryTarget && binaryMemory <= kMemoryTarget};
}
