// The inspection's save of the working drawing, which QUIT's Ja uses as well.
#include "inspect/dxf_api.h"
#include "drawing/working_drawing.h"
#include "dxf/drawing_save.h"
#include "dxf/save_failure.h"

#include <new>
#include <string>
#include <windows.h>

namespace {
struct LastSave {
    std::string text;
    bool refused = false;
    DrawingWritten written;
};

// One record for the whole process, which the getters below read until the next save.
LastSave& lastSave() {
    static LastSave last;
    return last;
}
} // namespace

bool hostSaveDrawingDxf(const char* path) {
    LastSave& last = lastSave();
    // Reset first, so that a save that is refused, fails or runs out of memory reports no counts
    // from the one before.
    last.refused = false;
    last.written = DrawingWritten();
    try {
        const DrawingSaveResult result = saveDrawingFile(
            *workingDrawing(), path ? path : "", SavedFile::kItsFile, last.text, &last.written);
        last.refused = result == DrawingSaveResult::kRefused;
        return result == DrawingSaveResult::kSaved;
    } catch (const std::bad_alloc&) {
        last.text = saveFailureReason(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
}

const char* hostLastSaveError() {
    // The pointer leads into the kept text, so the caller must copy it before the next save
    // changes it.
    return lastSave().text.c_str();
}

bool hostLastSaveRefused() {
    return lastSave().refused;
}

int hostLastSavedLayerCount() {
    return lastSave().written.layers;
}

int hostLastSavedEntityCount() {
    return lastSave().written.entities;
}
