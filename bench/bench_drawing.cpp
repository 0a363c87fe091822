/*
 * Sets up and removes what the measured cycles run in: an ini file in the program's folder and a
 * working drawing filled up to a given number of layers. Both writers and the delete take their
 * path from one function, so they act on the same file; the command map is a section added to or
 * dropped from it without touching the presets. The drawing is independent of that file and can be
 * rebuilt for another size at any time.
 */
#include "bench/bench_drawing.h"

#include "inspect/host_view_drawing.h"

#include <windows.h>
#include <stdio.h>

std::string FileBesideProgram(const char* name) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    folder.erase(folder.find_last_of('\\') + 1);
    return folder + name;
}

std::string PresetFileBesideProgram() {
    return FileBesideProgram("clayer.ini");
}

void WriteHatchPresets() {
    const std::string path = PresetFileBesideProgram();
    WritePrivateProfileStringA("SchraffurLayer", "Layername", "Schraffur", path.c_str());
    WritePrivateProfileStringA("SchraffurLayer", "Layerfarbe", "3", path.c_str());
    WritePrivateProfileStringA("BemassungsLayer", "Layername", "Bem", path.c_str());
    WritePrivateProfileStringA("BemassungsLayer", "Layerfarbe", "3", path.c_str());
    WritePrivateProfileStringA("TextLayer", "Layername", "Text", path.c_str());
    WritePrivateProfileStringA("TextLayer", "Layerfarbe", "2", path.c_str());
}

void WriteCommandMap(bool present) {
    const std::string path = PresetFileBesideProgram();
    // Removing the section leaves the file with exactly the hatch presets.
    WritePrivateProfileStringA("Befehle", nullptr, nullptr, path.c_str());
    if (!present) {
        return;
    }
    const char* const entries[][2] = {
        {"DIMARC", "BemassungsLayer"}, {"DIMJOGGED", "BemassungsLayer"},
        {"X*", "TextLayer"},           {"RAY", "TextLayer"},
        {"CIRCLE", "TextLayer"},       {"MLEADER", "SchraffurLayer"},
    };
    for (const auto& entry : entries) {
        WritePrivateProfileStringA("Befehle", entry[0], entry[1], path.c_str());
    }
}

void RemovePresets() {
    DeleteFileA(PresetFileBesideProgram().c_str());
}

bool PrepareDrawing(int layerCount) {
    hostNewDrawing();
    if (!hostCreateLayer("Schraffur", 3)) {
        return false;
    }
    char name[32];
    // Counts on from the layers already there: with two present and layerCount 10, the fillers are
    // Fuell000002 to Fuell000009.
    for (int i = hostLayerCount(); i < layerCount; ++i) {
        snprintf(name, sizeof name, "Fuell%06d", i);
        // Keeps the colour within 1 to 255: i = 254 gives 255, i = 255 starts again at 1.
        if (!hostCreateLayer(name, 1 + i % 255)) {
            return false;
        }
    }
    // A layerCount below the number already present skips the loop and comes out false here.
    return hostLayerCount() == layerCount;
}
