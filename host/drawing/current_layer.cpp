/*
 * Opens the current layer for read, copies its name while the record is open, then closes it
 * again.
 */
#include "drawing/current_layer.h"
#include "drawing/working_drawing.h"

bool readCurrentLayerName(std::string& name) {
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, workingDrawing()->clayer(), AcDb::kForRead) != Acad::eOk) {
        return false;
    }
    const char* text = nullptr;
    layer->getName(text);
    name = text;
    layer->close();
    return true;
}
