#include "bench/floor_cycle.h"

#include "hostapi/database.h"
#include "hostapi/sysvars.h"

#include <windows.h>
#include <mbstring.h>
#include <string.h>

bool FloorInstallationPath(char* path) {
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    unsigned char* cut = _mbsrchr(reinterpret_cast<unsigned char*>(path), '\\');
    if (length == 0 || !cut) {
        return false;
    }
    strcpy(reinterpret_cast<char*>(cut), "\\clayer.ini");
    return true;
}

// The least a test of the file's being there costs: its own attributes, as the
// module asks them, no search of its folder.
bool FloorFileFound(const char* path) {
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// A search of the file's folder, which alone tells a folder that cannot be read
// from one without the file, as the look-up of a project's file must.
bool FloorFileSearched(const char* path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path, &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);
    return true;
}

void FloorReadHatchValues(const char* path, char* name) {
    char colour[512];
    GetPrivateProfileStringA("SchraffurLayer", "Layername", "", name, 512, path);
    GetPrivateProfileStringA("SchraffurLayer", "Layerfarbe", "", colour, sizeof colour, path);
}

bool FloorSwitchAndBack(const char* layerName) {
    char remembered[256] = {};
    resbuf* rb = acutNewRb(RTSHORT);
    acedGetVar("CLAYER", rb);
    if (rb->restype == RTSTR && rb->resval.rstring) {
        strncpy(remembered, rb->resval.rstring, sizeof remembered - 1);
    }
    acutRelRb(rb);

    AcDbDatabase* drawing = acdbHostApplicationServices()->workingDatabase();
    const AcDbObjectId previous = drawing->clayer();
    AcDbLayerTable* table = nullptr;
    if (drawing->getSymbolTable(table, AcDb::kForWrite) != Acad::eOk) {
        return false;
    }
    AcDbObjectId preset;
    const bool known = table->getAt(layerName, preset, false) == Acad::eOk;
    table->close();
    if (!known || drawing->setClayer(preset) != Acad::eOk) {
        return false;
    }
    // The command runs here; at its end the previous layer comes back.
    return drawing->setClayer(previous) == Acad::eOk && remembered[0] != '\0';
}

bool FloorCycle() {
    char path[MAX_PATH + 16] = {};
    if (!FloorInstallationPath(path) || !FloorFileFound(path)) {
        return false;
    }
    char name[512];
    FloorReadHatchValues(path, name);
    return FloorSwitchAndBack(name);
}
