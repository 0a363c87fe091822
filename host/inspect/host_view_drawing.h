// The host's inspection interface for the drawing: the calls that set up the
// working drawing and show what became of it.
#pragma once
#include "hostapi/host_api.h"

#include <stddef.h>

// ---- The drawing ----------------------------------------------------------------
// Replaces the working drawing with a fresh one that has only the layer "0"
// (colour 7, current). Pointers into the old drawing are void afterwards.
HOST_API void hostNewDrawing();
// Objects of the drawing that are open now (tables and records; a read counts
// once per open). Anything above zero after a command is a leak of an open.
HOST_API int hostOpenObjectCount();
// Whether the working drawing changed since it was made, opened or last saved.
HOST_API bool hostDrawingModified();
// The full path of the file the working drawing was opened from, or of a new
// drawing the name it is offered to be saved under ("Zeichnung.dxf").
HOST_API const char* hostDrawingPath();
// What a save of the working drawing would lose of the file it was read from, so
// that it is refused, in words that begin a sentence "... gingen verloren"; empty when the save
// writes that file back whole, and for a drawing not read from a file.
HOST_API const char* hostDrawingSaveLacks();

// ---- Host heap and result buffers -------------------------------------------------
HOST_API long hostHeapAllocCount();
HOST_API long hostHeapFreeCount();
HOST_API long hostHeapLiveCount();
HOST_API long hostHeapLiveBytes();
HOST_API int hostResultBufferLiveCount();
// The index last handed to AcCmColor::setColorIndex, accepted or not; -1 when none
// since the drawing was made.
HOST_API int hostLastColorIndexGiven();

// ---- Layers ---------------------------------------------------------------------
struct HostLayerInfo {
    char name[256];
    int colorIndex;
    bool frozen;
    bool off;
    bool locked;
    bool vpdflt;
    bool current;
    char linetype[256]; // the name of its linetype record
    int lineweight;     // hundredths of a millimetre, -3 for the default
    bool plottable;
    char description[256];
};
HOST_API int hostLayerCount();
// By name (without regard to case) or by position in the order of creation;
// false when there is no such layer.
HOST_API bool hostGetLayerInfo(const char* name, HostLayerInfo* info);
HOST_API bool hostGetLayerInfoAt(int index, HostLayerInfo* info);
HOST_API const char* hostCurrentLayerName();
// These follow the drawing's own rules (a refused name, colour or freeze gives
// false) and fail while the module holds the layer or its table open.
HOST_API bool hostCreateLayer(const char* name, int colorIndex);
HOST_API bool hostSetCurrentLayer(const char* name);
HOST_API bool hostSetLayerFrozen(const char* name, bool frozen);
HOST_API bool hostSetLayerOff(const char* name, bool off);
HOST_API bool hostSetLayerLocked(const char* name, bool locked);
HOST_API bool hostSetLayerColor(const char* name, int colorIndex);
// The linetype must be in the drawing (load it first); the lineweight one of the
// standard values or -3; the description at most 255 bytes.
HOST_API bool hostSetLayerLinetype(const char* name, const char* linetype);
HOST_API bool hostSetLayerLineweight(const char* name, int lineweight);
HOST_API bool hostSetLayerPlottable(const char* name, bool plottable);
HOST_API bool hostSetLayerDescription(const char* name, const char* description);

// ---- Linetypes ------------------------------------------------------------------
#define HOST_LINETYPE_MAX_DASHES 12
struct HostLinetypeInfo {
    char name[256];
    char description[256];
    int dashCount;
    double dashes[HOST_LINETYPE_MAX_DASHES]; // + dash, - gap, 0 dot, drawing units
    double patternLength;
};
// Continuous is always the first; loaded ones follow in the order of loading.
HOST_API int hostLinetypeCount();
HOST_API bool hostGetLinetypeInfo(const char* name, HostLinetypeInfo* info);
HOST_API bool hostGetLinetypeInfoAt(int index, HostLinetypeInfo* info);
// Loads from the host's own linetype file, as AcDbDatabase::loadLineTypeFile does.
HOST_API bool hostLoadLinetype(const char* name);
// The full path of the host's own linetype file.
HOST_API const char* hostLinetypeFilePath();

// ---- Entities -------------------------------------------------------------------
#define HOST_ENTITY_MAX_POINTS 8
struct HostEntityInfo {
    char kind[32]; // the command that made it: "LINE", "TEXT", "DIMLINEAR" ...
    char layer[256];
    int pointCount;
    double x[HOST_ENTITY_MAX_POINTS];
    double y[HOST_ENTITY_MAX_POINTS];
    // The whole text, however long, held by the drawing: valid until the drawing
    // next changes. Never null; empty for an entity without text.
    const char* text;
    // Of an entity read from a file: its DXF type ("DIMENSION") and its handle
    // ("2F"); empty for what the host's commands drew.
    char dxfType[32];
    char handle[17];
    // What it has of its own rather than by layer; a zeroed info has none.
    bool hasColor;
    int colorIndex;     // 0 by block, 1 to 255
    char linetype[256]; // a linetype's name or "ByBlock"; empty by layer
    bool hasLineweight;
    int lineweight; // hundredths of a millimetre, -2 by block, -3 the default
};
HOST_API int hostEntityCount();
HOST_API bool hostGetEntityInfo(int index, HostEntityInfo* info);

// ---- The host's drawing commands ---------------------------------------------------
// Adds BHATCH, HATCH, the dimension commands, QLEADER, LEADER, MLEADER, MTEXT,
// TEXT, LINE, XLINE, RAY, CIRCLE, RECTANG, -LAYER, LAYLIST, CLAYER, ENTLIST,
// LIST, U, UNDO and REDO to the host's commands; a second call does nothing.
HOST_API void hostRegisterDrawingCommands();

// ---- Undo -----------------------------------------------------------------------
// The working drawing's steps, one per command that changed it: those U can undo
// now, and those undone that REDO can bring back.
HOST_API int hostUndoStepCount();
HOST_API int hostRedoStepCount();
// What the steps keep beyond the drawing itself: bytes, and the objects whose
// changes they hold (each entity, layer and linetype changed or made, and the
// current layer, once per step).
HOST_API size_t hostUndoBytes();
HOST_API size_t hostUndoObjectCount();
