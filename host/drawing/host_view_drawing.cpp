// The drawing part of the inspection API.
#include "inspect/host_view_drawing.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_name.h"
#include "drawing/drawing_records.h"
#include "drawing/record_info.h"
#include "drawing/layer_names.h"
#include "drawing/model_space.h"
#include "drawing/working_drawing.h"
#include "drawing/host_side.h"
#include "drawing/undo_history.h"

#include <string>

namespace {
// Looked up afresh on each call, because hostNewDrawing replaces the working drawing and a
// reference kept across that would point into the old one.
HostSide::DatabaseImpl& drawingImpl() {
    return HostSide::impl(*workingDrawing());
}

// Leaves out 0 and 256, which stand for ByBlock and ByLayer: a layer needs a colour of its own.
bool validColorIndex(int index) {
    return index >= 1 && index <= 255;
}

// Runs change on the named layer while it is open for write; false when there is
// no such layer, it cannot be opened, or change refuses.
template <class Change> bool changeLayer(const char* name, Change change) {
    AcDbLayerTableRecord* layer = drawingImpl().layerByName(name);
    if (!layer || HostSide::open(*layer, AcDb::kForWrite) != Acad::eOk) {
        return false;
    }
    // The result is held back until the layer is closed. Returning it directly would leave the
    // layer open for write, and every later open of it would be refused.
    bool changed = change(*layer);
    layer->close();
    return changed;
}
} // namespace

// The heap, open object and result buffer counts run on across drawings; only the colour index
// starts again at -1.
void hostNewDrawing() {
    replaceWorkingDrawing();
    drawingRecords().lastColorIndexGiven = -1;
}

int hostOpenObjectCount() {
    return drawingRecords().openObjects;
}

bool hostDrawingModified() {
    return drawingImpl().modified;
}

// The text lives in a static string, so the pointer is good until the next call, which overwrites
// it. A drawing that keeps no file has nothing to lose and gives an empty text.
const char* hostDrawingSaveLacks() {
    static std::string lacked;
    lacked = drawingImpl().kept ? drawingImpl().kept->lackedOnSave() : std::string();
    return lacked.c_str();
}

const char* hostDrawingPath() {
    static std::string path;
    path = drawingPath(*workingDrawing());
    return path.c_str();
}

long hostHeapAllocCount() {
    return drawingRecords().heapAllocs;
}
long hostHeapFreeCount() {
    return drawingRecords().heapFrees;
}
// The difference is exact because allocRawMem counts only blocks it could deliver and freeRawMem
// does not count a null pointer.
long hostHeapLiveCount() {
    return drawingRecords().heapAllocs - drawingRecords().heapFrees;
}
// Sums the sizes callers asked for; the 16-byte header in front of each block is not included.
long hostHeapLiveBytes() {
    return drawingRecords().heapLiveBytes;
}
int hostResultBufferLiveCount() {
    return static_cast<int>(drawingRecords().liveResultBuffers.size());
}
int hostLastColorIndexGiven() {
    return drawingRecords().lastColorIndexGiven;
}

int hostLayerCount() {
    return static_cast<int>(HostSide::index(*drawingImpl().table).inOrder.size());
}

bool hostGetLayerInfo(const char* name, HostLayerInfo* info) {
    const AcDbLayerTableRecord* layer = drawingImpl().layerByName(name);
    if (!layer || !info) {
        return false;
    }
    fillLayerInfo(*workingDrawing(), *layer, info);
    return true;
}

// Indexes run from 0 to hostLayerCount() - 1 in the table's inOrder list; a negative index, one
// past the end or a null info gives false.
bool hostGetLayerInfoAt(int index, HostLayerInfo* info) {
    const auto& layers = HostSide::index(*drawingImpl().table).inOrder;
    if (index < 0 || index >= static_cast<int>(layers.size()) || !info) {
        return false;
    }
    fillLayerInfo(*workingDrawing(), *layers[index], info);
    return true;
}

// Gives an empty text, not null, when the current layer's id finds no record.
const char* hostCurrentLayerName() {
    const AcDbLayerTableRecord* current = drawingImpl().layerById(workingDrawing()->clayer());
    const char* name = "";
    if (current) {
        current->getName(name);
    }
    return name;
}

bool hostCreateLayer(const char* name, int colorIndex) {
    if (!validColorIndex(colorIndex)) {
        return false;
    }
    AcDbLayerTable* table = nullptr;
    if (workingDrawing()->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) {
        return false;
    }
    // The new record belongs to this function until add() accepts it. A null name is passed on as
    // an empty one.
    AcDbLayerTableRecord* layer = new AcDbLayerTableRecord;
    layer->setName(name ? name : "");
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    layer->setColor(color);
    bool added = table->add(layer) == Acad::eOk;
    if (added) {
        // Once added, the record is the table's and may only be closed; a refused one is still
        // held here and must be deleted. The table is closed on both paths, or it would stay open
        // for write.
        layer->close();
    } else {
        delete layer;
    }
    table->close();
    return added;
}

// The current layer is a setting of the drawing, so the layer itself is not opened for write as in
// the setters below.
bool hostSetCurrentLayer(const char* name) {
    const AcDbLayerTableRecord* layer = drawingImpl().layerByName(name);
    return layer && workingDrawing()->setClayer(layer->objectId()) == Acad::eOk;
}

bool hostSetLayerFrozen(const char* name, bool frozen) {
    return changeLayer(name, [frozen](AcDbLayerTableRecord& layer) {
        // Freezing can be refused by the layer, so its status decides the result. Switching off
        // and locking below report no status and count as done once the layer could be opened.
        return layer.setIsFrozen(frozen) == Acad::eOk;
    });
}

bool hostSetLayerOff(const char* name, bool off) {
    return changeLayer(name, [off](AcDbLayerTableRecord& layer) {
        layer.setIsOff(off);
        return true;
    });
}

bool hostSetLayerLocked(const char* name, bool locked) {
    return changeLayer(name, [locked](AcDbLayerTableRecord& layer) {
        layer.setIsLocked(locked);
        return true;
    });
}

bool hostSetLayerColor(const char* name, int colorIndex) {
    if (!validColorIndex(colorIndex)) {
        return false;
    }
    return changeLayer(name, [colorIndex](AcDbLayerTableRecord& layer) {
        AcCmColor color;
        color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
        layer.setColor(color);
        return true;
    });
}

bool hostSetLayerLinetype(const char* name, const char* linetype) {
    // The linetype must already be in the drawing; one it lacks gives false and is not loaded
    // here. It is checked first, so the layer is not opened in vain.
    const AcDbLinetypeTableRecord* record = drawingImpl().linetypeByName(linetype);
    if (!record) {
        return false;
    }
    AcDbObjectId id = record->objectId();
    return changeLayer(name, [id](AcDbLayerTableRecord& layer) {
        return layer.setLinetypeObjectId(id) == Acad::eOk;
    });
}

bool hostSetLayerLineweight(const char* name, int lineweight) {
    return changeLayer(name, [lineweight](AcDbLayerTableRecord& layer) {
        // The number is cast unchecked, and setLineWeight decides whether it is a weight the layer
        // may have.
        return layer.setLineWeight(static_cast<AcDb::LineWeight>(lineweight)) == Acad::eOk;
    });
}

bool hostSetLayerPlottable(const char* name, bool plottable) {
    return changeLayer(name, [plottable](AcDbLayerTableRecord& layer) {
        return layer.setIsPlottable(plottable) == Acad::eOk;
    });
}

bool hostSetLayerDescription(const char* name, const char* description) {
    return changeLayer(name, [description](AcDbLayerTableRecord& layer) {
        return layer.setDescription(description) == Acad::eOk;
    });
}

int hostEntityCount() {
    return static_cast<int>(modelSpaceEntities().size());
}

// The index is a position in the current model space list, so it should not be kept across changes
// to the drawing.
bool hostGetEntityInfo(int index, HostEntityInfo* info) {
    const auto& entities = modelSpaceEntities();
    if (index < 0 || index >= static_cast<int>(entities.size()) || !info) {
        return false;
    }
    fillEntityInfo(*entities[index], info);
    return true;
}

// The undo figures come from the working drawing's own history, so after hostNewDrawing they
// describe the new drawing.
int hostUndoStepCount() {
    return drawingImpl().undo->undoableSteps();
}

int hostRedoStepCount() {
    return drawingImpl().undo->redoableSteps();
}

size_t hostUndoBytes() {
    return drawingImpl().undo->bytes();
}

size_t hostUndoObjectCount() {
    return drawingImpl().undo->objects();
}
