// Symbol tables and the layer table.
#include "hostapi/database.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_classes.h"
#include "drawing/layer_names.h"
#include "drawing/host_side.h"

AcDbSymbolTable::AcDbSymbolTable() {}

AcRxClass* AcDbSymbolTable::desc() {
    return drawingClass(kDrawingSymbolTable);
}
AcRxClass* AcDbSymbolTable::isA() const {
    return desc();
}

AcDbLayerTable::AcDbLayerTable() : m_index(new Index) {}

AcDbLayerTable::~AcDbLayerTable() {
    delete m_index;
}

AcRxClass* AcDbLayerTable::desc() {
    return drawingClass(kDrawingLayerTable);
}
AcRxClass* AcDbLayerTable::isA() const {
    return desc();
}

bool AcDbLayerTable::has(const char* name) const {
    return symbolIndexHas(*this, *m_index, name);
}

Acad::ErrorStatus AcDbLayerTable::getAt(const char* name, AcDbObjectId& id,
                                        bool getErasedRecord) const {
    return symbolIndexGetAt(*this, *m_index, name, id);
}

Acad::ErrorStatus AcDbLayerTable::add(AcDbLayerTableRecord* record) {
    AcDbObjectId id;
    return add(id, record);
}

// Puts a new record into the drawing under a fresh id. The checks come before the first change, so
// a refused record still belongs to the caller and id is not touched. After success the record is
// open for write, and the caller has to close it.
Acad::ErrorStatus AcDbLayerTable::add(AcDbObjectId& id, AcDbLayerTableRecord* record) {
    if (!HostSide::isResident(*this) || HostSide::openMode(*this) != AcDb::kForWrite) {
        return Acad::eNotOpenForWrite;
    }
    if (!record) {
        return Acad::eNullObjectId;
    }
    if (HostSide::isResident(*record)) {
        return Acad::eAlreadyInDb;
    }
    const char* name = nullptr;
    record->getName(name);
    if (!isAcceptableLayerName(name)) {
        return Acad::eInvalidSymbolTableName;
    }
    std::string key = layerNameKey(name);
    // The key comes from layerNameKey, which disregards case, so a layer "WALLS" is refused where
    // "Walls" exists.
    if (m_index->byKey.count(key)) {
        return Acad::eDuplicateRecordName;
    }
    AcDbDatabase* db = database();
    AcDbObjectId newId = HostSide::impl(*db).newId(db, record);
    // Has to come before the open below, because HostSide::open refuses an object that is not
    // resident.
    HostSide::setResident(*record, db, newId);
    m_index->byKey.emplace(std::move(key), newId);
    // The map serves lookup by name and this list keeps the order of adding; a record must go into
    // both.
    m_index->inOrder.push_back(record);
    HostSide::open(*record, AcDb::kForWrite);
    id = newId;
    return Acad::eOk;
}
