// Measures the real module in the host against the least work its job
// needs. The two sides of a figure run alternately in the same process, several
// rounds; each side's figure is the median over the rounds. OPEN against ezdxf is
// the exception: ezdxf's side runs in Python before the program (open_figure.h).
#include "bench/beside_program.h"
#include "bench/bench_drawing.h"
#include "bench/figure_line.h"
#include "bench/check_figures.h"
#include "bench/folder_figures.h"
#include "bench/floor_cycle.h"
#include "bench/project_presets.h"
#include "bench/open_figure.h"
#include "tests/support/stopwatch.h"
#include "bench/time_batch.h"

#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"

#include <windows.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

const int kRounds = 7;
const int kCyclesPerBatch = 500;
const int kLoadCyclesPerBatch = 20;
const double kFloorTarget = 1.10;
const double kLayerCountTarget = 1.20;

std::string ModuleBesideProgram() {
    return BesideProgram("Dorqmorvane.arx");
}

// A command that switches to the hatch layer, started and ended.
bool SwitchCycle(const char* command) {
    hostNotifyEditor(kHostEventCommandWillStart, command);
    const bool switched = strcmp(hostCurrentLayerName(), "Schraffur") == 0;
    hostNotifyEditor(kHostEventCommandEnded, command);
    return switched && strcmp(hostCurrentLayerName(), "0") == 0;
}

bool ModuleCycle() {
    return SwitchCycle("HATCH");
}

bool MappedCycle() {
    return SwitchCycle("MLEADER");
}

bool OrdinaryCycle() {
    hostNotifyEditor(kHostEventCommandWillStart, "LINE");
    hostNotifyEditor(kHostEventCommandEnded, "LINE");
    return strcmp(hostCurrentLayerName(), "0") == 0;
}

std::string Micro(const char* label, double seconds) {
    char text[64];
    snprintf(text, sizeof text, "%s %.2f us", label, seconds * 1e6);
    return text;
}

std::string Milli(const char* label, double seconds) {
    char text[64];
    snprintf(text, sizeof text, "%s %.3f ms", label, seconds * 1e3);
    return text;
}

// Figure 1: the module's cycle against the floor, in a drawing of 10 layers.
double ModuleAgainstFloor(bool& ok) {
    ok = PrepareDrawing(10) && ok;
    TimeBatch(kCyclesPerBatch / 4, ModuleCycle, ok);
    TimeBatch(kCyclesPerBatch / 4, FloorCycle, ok);
    const AlternatedRounds rounds =
        AlternateRounds(kRounds, kCyclesPerBatch, ModuleCycle, FloorCycle, ok);
    const std::vector<double>& module = rounds.module;
    const std::vector<double>& floor = rounds.floor;
    const std::vector<double>& ratios = rounds.ratios;
    const double ratio = Median(ratios);
    char target[64];
    snprintf(target, sizeof target, "(target %.2f, %s)", kFloorTarget,
             Verdict(ratio <= kFloorTarget));
    PrintFigure("preset command cycle, module against floor:",
                Micro("module", Median(module)) + ", " + Micro("floor", Median(floor)) + " " +
                    target,
                ratio);
    return ratio;
}

// Figure 2: the module's cycle in drawings of 10, 1,000 and 100,000 layers. A
// drawing is built anew (untimed) before each batch; the order of the sizes turns
// from round to round.
double LayerCounts(bool& ok) {
    const int sizes[] = {10, 1000, 100000};
    std::vector<double> times[3];
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        double roundTimes[3] = {};
        for (int step = 0; step < 3; ++step) {
            const int which = (round + step) % 3;
            ok = PrepareDrawing(sizes[which]) && ok;
            TimeBatch(kCyclesPerBatch / 10, ModuleCycle, ok);
            roundTimes[which] = TimeBatch(kCyclesPerBatch, ModuleCycle, ok);
            times[which].push_back(roundTimes[which]);
        }
        ratios.push_back(roundTimes[2] / roundTimes[0]);
    }
    const double ratio = Median(ratios);
    char target[64];
    snprintf(target, sizeof target, "(target %.2f, %s)", kLayerCountTarget,
             Verdict(ratio <= kLayerCountTarget));
    PrintFigure("preset command cycle, 100000 against 10 layers:",
                Micro("10 layers", Median(times[0])) + ", " +
                    Micro("1000 layers", Median(times[1])) + ", " +
                    Micro("100000 layers", Median(times[2])) + " " + target,
                ratio);
    return ratio;
}

// Figure 3, for the record: commands outside the fixed table. A command mapped in
// [Befehle] and an ordinary command (LINE) with the section, and LINE without it,
// each against the fixed preset cycle of the same rounds.
void CommandsOutsideTheTable(bool& ok) {
    ok = PrepareDrawing(10) && ok;
    std::vector<double> fixed, mapped, lineWith, lineWithout, mappedRatios;
    for (int round = 0; round < kRounds; ++round) {
        WriteCommandMap(true);
        const double f = TimeBatch(kCyclesPerBatch, ModuleCycle, ok);
        const double m = TimeBatch(kCyclesPerBatch, MappedCycle, ok);
        const double with = TimeBatch(kCyclesPerBatch, OrdinaryCycle, ok);
        WriteCommandMap(false);
        const double without = TimeBatch(kCyclesPerBatch, OrdinaryCycle, ok);
        fixed.push_back(f);
        mapped.push_back(m);
        lineWith.push_back(with);
        lineWithout.push_back(without);
        mappedRatios.push_back(m / f);
    }
    PrintFigure("command mapped in [Befehle], against HATCH:",
                Micro("MLEADER", Median(mapped)) + ", " + Micro("HATCH", Median(fixed)) +
                    " (for the record)",
                Median(mappedRatios));
    PrintFigure("ordinary command LINE, with [Befehle]:",
                Micro("with", Median(lineWith)) + ", " + Micro("without", Median(lineWithout)) +
                    " (for the record)",
                Median(lineWith) / Median(lineWithout));
}

bool LoadCycle() {
    const std::string module = ModuleBesideProgram();
    return hostLoadApp(module.c_str()) && hostUnloadApp(module.c_str());
}

// Only maps the file: what any load of a DLL of this size costs at the least.
bool MapCycle() {
    HMODULE image =
        LoadLibraryExA(ModuleBesideProgram().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return image && FreeLibrary(image);
}

// Figure 4, for the record: load, initialise, unload and free against mapping
// the same file as data.
void LoadUnload(bool& ok) {
    std::vector<double> load, map, ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double l = TimeBatch(kLoadCyclesPerBatch, LoadCycle, ok);
        const double m = TimeBatch(kLoadCyclesPerBatch, MapCycle, ok);
        load.push_back(l);
        map.push_back(m);
        ratios.push_back(l / m);
    }
    PrintFigure("load, initialise, unload and free:",
                Milli("module", Median(load)) + ", " + Milli("mapping as data", Median(map)) +
                    " (for the record)",
                Median(ratios));
}

} // namespace

int main(int argc, char** argv) {
    // --check takes only the figures of checking and tidying a drawing: the quick
    // loop while working on the check.
    const bool checkOnly = argc == 2 && strcmp(argv[1], "--check") == 0;
    // --folder takes only the figure of a folder of drawings.
    const bool folderOnly = argc == 2 && strcmp(argv[1], "--folder") == 0;
    hostSetAbortEndsProcess(false);
    hostUiInstall();
    hostUiSetMode(kHostUiScript);
    hostUiClearRecords();
    if (argc == 3 && strcmp(argv[1], "--open-peak") == 0) {
        return OpenPeakInThisProcess(argv[2]);
    }
    WriteHatchPresets();

    bool ok = true;
    const std::string module = ModuleBesideProgram();
    if (!hostLoadApp(module.c_str())) {
        fprintf(stderr, "the module did not load: %s\n", hostLastLoadError());
        RemovePresets();
        return 2;
    }
    hostClearTranscript();
    if (folderOnly) {
        const bool folderMet = FolderFigure(ok);
        hostUnloadApp(module.c_str());
        RemovePresets();
        return !ok ? 2 : folderMet ? 0 : 1;
    }
    OpenFigures open{false, false};
    double floorRatio = 0, layerRatio = 0, projectRatio = 0;
    if (!checkOnly) {
        // First, while the process has had no larger step whose peak would hide OPEN's.
        open = OpenAgainstEzdxf(ok);
        hostClearTranscript();
        floorRatio = ModuleAgainstFloor(ok);
        layerRatio = LayerCounts(ok);
        CommandsOutsideTheTable(ok);
        projectRatio = ProjectPresetsAgainstFloor(ok);
    }
    const bool checkMet = CheckFigures(ok);
    const bool folderMet = checkOnly || FolderFigure(ok);
    hostUnloadApp(module.c_str());
    if (!checkOnly) {
        LoadUnload(ok);
    }
    RemovePresets();

    // A window or a failed cycle means the figures measured something else.
    if (!ok || (!checkOnly && !open.measured) || hostUiWindowCount() != 0 ||
        hostOpenObjectCount() != 0) {
        fprintf(stderr, "a cycle failed or a window opened: the figures are void\n");
        return 2;
    }
    if (checkOnly) {
        return checkMet ? 0 : 1;
    }
    if (projectRatio > kFloorTarget) {
        return 1;
    }
    return floorRatio <= kFloorTarget && layerRatio <= kLayerCountTarget && open.targetsMet &&
                   checkMet && folderMet
               ? 0
               : 1;
}
