#include "bench/project_presets.h"

#include "bench/bench_drawing.h"
#include "bench/floor_cycle.h"
#include "tests/support/stopwatch.h"
#include "bench/time_batch.h"

#include "hostapi/database.h"
#include "hostapi/sysvars.h"
#include "inspect/dxf_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"

#include <windows.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

const int kRounds = 7;
const int kCyclesPerBatch = 500;
const double kTarget = 1.10;

std::string ProjectFolder() {
    const std::string installation = PresetFileBesideProgram();
    return installation.substr(0, installation.find_last_of('\\') + 1) + "projekt\\";
}

// The installation's file with Projektvorgaben=1, a complete project file, and a
// drawing of 10 layers that was saved into the project's folder.
bool MakeScene() {
    const std::string installation = PresetFileBesideProgram();
    WritePrivateProfileStringA("Optionen", "Projektvorgaben", "1", installation.c_str());
    const std::string folder = ProjectFolder();
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string project = folder + "clayer.ini";
    const char* const values[][3] = {
        {"SchraffurLayer", "Layername", "Schraffur"}, {"SchraffurLayer", "Layerfarbe", "3"},
        {"BemassungsLayer", "Layername", "Bem"},      {"BemassungsLayer", "Layerfarbe", "3"},
        {"TextLayer", "Layername", "Text"},           {"TextLayer", "Layerfarbe", "2"},
    };
    for (const auto& value : values) {
        WritePrivateProfileStringA(value[0], value[1], value[2], project.c_str());
    }
    if (!PrepareDrawing(10)) {
        return false;
    }
    hostRegisterFileCommands();
    hostPushInput((folder + "plan.dxf").c_str());
    const bool saved = hostRunCommand("SAVEAS") == kHostCommandEnded;
    hostClearInput();
    return saved && strcmp(hostCurrentLayerName(), "0") == 0;
}

void RemoveScene() {
    const std::string folder = ProjectFolder();
    DeleteFileA((folder + "clayer.ini").c_str());
    DeleteFileA((folder + "plan.dxf").c_str());
    RemoveDirectoryA(folder.c_str());
    WritePrivateProfileStringA("Optionen", nullptr, nullptr, PresetFileBesideProgram().c_str());
    hostNewDrawing();
}

bool ProjectCycle() {
    hostNotifyEditor(kHostEventCommandWillStart, "HATCH");
    const bool switched = strcmp(hostCurrentLayerName(), "Schraffur") == 0;
    hostNotifyEditor(kHostEventCommandEnded, "HATCH");
    return switched && strcmp(hostCurrentLayerName(), "0") == 0;
}

// A text system variable into buffer; false when the host has none of the name.
bool TextVariable(const char* name, char* buffer, size_t size) {
    resbuf* rb = acutNewRb(RTSHORT);
    acedGetVar(name, rb);
    const bool text = rb->restype == RTSTR && rb->resval.rstring;
    if (text) {
        strncpy(buffer, rb->resval.rstring, size - 1);
        buffer[size - 1] = '\0';
    }
    acutRelRb(rb);
    return text;
}

// The least work of the cycle with the look-up: the installation's file found and
// its option read, the drawing's folder asked for (DWGTITLED, DWGPREFIX), the
// project's file found and its two values read, then CLAYER, one layer look-up and
// two setClayer, as the floor of the plain cycle.
bool ProjectFloorCycle() {
    char installation[MAX_PATH + 16] = {};
    if (!FloorInstallationPath(installation) || !FloorFileFound(installation)) {
        return false;
    }
    char option[16];
    GetPrivateProfileStringA("Optionen", "Projektvorgaben", "", option, sizeof option,
                             installation);

    resbuf* titled = acutNewRb(RTSHORT);
    acedGetVar("DWGTITLED", titled);
    const bool hasFolder = titled->restype == RTSHORT && titled->resval.rint == 1;
    acutRelRb(titled);
    char project[MAX_PATH + 16] = {};
    if (!hasFolder || strcmp(option, "1") != 0 || !TextVariable("DWGPREFIX", project, MAX_PATH)) {
        return false;
    }
    strcat(project, "clayer.ini");
    if (!FloorFileSearched(project)) {
        return false;
    }
    char name[512];
    FloorReadHatchValues(project, name);
    return FloorSwitchAndBack(name);
}

} // namespace

double ProjectPresetsAgainstFloor(bool& ok) {
    if (!MakeScene()) {
        fprintf(stderr, "the project's scene could not be made\n");
        RemoveScene();
        ok = false;
        return 0.0;
    }
    // The first start names the project's file; the timed ones use it in silence.
    ok = ProjectCycle() && ProjectFloorCycle() && ok;
    const AlternatedRounds rounds =
        AlternateRounds(kRounds, kCyclesPerBatch, ProjectCycle, ProjectFloorCycle, ok);
    const std::vector<double>& module = rounds.module;
    const std::vector<double>& floor = rounds.floor;
    const std::vector<double>& ratios = rounds.ratios;
    RemoveScene();
    const double ratio = Median(ratios);
    printf("%-44s module %.2f us, floor %.2f us (target %.2f, %s)  ratio %.3f\n",
           "preset command cycle with a project file:", Median(module) * 1e6, Median(floor) * 1e6,
           kTarget, ratio <= kTarget ? "met" : "MISSED", ratio);
    fflush(stdout);
    return ratio;
}
