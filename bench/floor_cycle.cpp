#include "bench/floor_cycle.h"

#include "hostapi/database.h"
#include "hostapi/sysvars.h"

#include <windows.h>
#include <mbstring.h>
#include <string.h>

bool FloorCycle() {
    char path[MAX_PATH + 16] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    unsigned char* cut = _mbsrchr(reinterpret_cast<unsigned char*>(path), '\\');
    if (length == 0 || !cut) {
        return false;
    }
    strcpy(reinterpret_cast<char*>(cut), "\\clayer.ini");

    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path, &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);

    char name[512];
    char colour[512];
    GetPrivateProfileStringA("SchraffurLayer", "Layername", "", name, sizeof name, path);
    GetPrivateProfileStringA("SchraffurLayer", "Layerfarbe", "", colour, sizeof colour, path);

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
    const bool known = table->getAt(name, preset, false) == Acad::eOk;
    table->close();
    if (!known || drawing->setClayer(preset) != Acad::eOk) {
        return false;
    }
    // The command runs here; at its end the previous layer comes back.
    return drawing->setClayer(previous) == Acad::eOk && remembered[0] != '\0';
}
