// What every entity has: its layer, and the rule that a locked layer keeps what
// is on it.
#include "hostapi/entity.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_classes.h"
#include "drawing/host_side.h"
#include "drawing/small_blocks.h"

#include <new>
#include <stdio.h>

// Data::operator new hands its size straight to takeSmallBlock and has no malloc path beside it,
// so a Data that outgrows the largest small block has to stop the build here.
static_assert(sizeof(HostSide::EntityData) <= kSmallBlockLargest, "an entity's data is a small block");

void* AcDbEntity::Data::operator new(size_t size) {
    void* block = takeSmallBlock(size);
    if (!block) {
        throw std::bad_alloc();
    }
    return block;
}

// The size must be the one the block was taken with, because giveSmallBlock is told it rather than
// reading it from the block.
void AcDbEntity::Data::operator delete(void* block, size_t size) {
    if (block) {
        giveSmallBlock(block, size);
    }
}

AcDbEntity::AcDbEntity() : m_data(new Data) {}

AcDbEntity::~AcDbEntity() {
    delete m_data;
}

AcRxClass* AcDbEntity::desc() {
    return drawingClass(kDrawingEntity);
}
AcRxClass* AcDbEntity::isA() const {
    return desc();
}

AcDbObjectId AcDbEntity::layerId() const {
    return m_data->layer;
}

// The entity stores only the layer's id, so the name is looked up on each call. Outside a
// database, or when the id finds no record, the answer is an empty text, not null.
const char* AcDbEntity::layer() const {
    const AcDbDatabase* db = database();
    const AcDbLayerTableRecord* record =
        db ? HostSide::impl(*db).layerById(m_data->layer) : nullptr;
    const char* name = "";
    if (record) {
        record->getName(name);
    }
    return name;
}

Acad::ErrorStatus AcDbEntity::setLayer(const char* layerName) {
    if (!isWriteEnabled()) {
        return Acad::eNotOpenForWrite;
    }
    AcDbDatabase* db = database();
    if (!db) {
        return Acad::eNotInDatabase;
    }
    if (!layerName) {
        return Acad::eInvalidInput;
    }
    const AcDbLayerTableRecord* target = HostSide::impl(*db).layerByName(layerName);
    if (!target) {
        return Acad::eInvalidLayer;
    }
    // The lock rules live in the overload that takes an id, so both ways of setting a layer obey
    // them.
    return setLayer(target->objectId());
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId) {
    if (!isWriteEnabled()) {
        return Acad::eNotOpenForWrite;
    }
    AcDbDatabase* db = database();
    if (!db) {
        return Acad::eNotInDatabase;
    }
    if (layerId.isNull()) {
        return Acad::eNullObjectId;
    }
    const HostSide::DatabaseImpl& drawing = HostSide::impl(*db);
    const AcDbLayerTableRecord* target = drawing.layerById(layerId);
    if (!target || target->database() != db) {
        return Acad::eInvalidLayer;
    }
    // The layer being left is tested before the target. An entity on a locked layer therefore gets
    // eOnLockedLayer even when the target is that same layer.
    const AcDbLayerTableRecord* current = drawing.layerById(m_data->layer);
    if (current && current->isLocked()) {
        return Acad::eOnLockedLayer;
    }
    if (target->isLocked()) {
        return Acad::eTargetLayerLocked;
    }
    m_data->layer = layerId;
    return Acad::eOk;
}

// A handle is drawn from the database's counter when it is first asked for, then kept. With
// nextHandle at 0x2F the entity gets "2F" and the counter moves to 0x30. Outside a database
// nothing is stored, so a later call can still assign one.
const char* AcDbEntity::handle() const {
    if (m_data->handle.empty()) {
        AcDbDatabase* db = database();
        if (!db) {
            return "";
        }
        // Sixteen hex digits hold the largest 64-bit number; the seventeenth char is the closing
        // null.
        char text[17];
        snprintf(text, sizeof text, "%llX", HostSide::impl(*db).nextHandle++);
        m_data->handle = text;
        m_data->handleIsOwn = true;
    }
    return m_data->handle.c_str();
}
