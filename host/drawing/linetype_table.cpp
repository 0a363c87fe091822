// The linetype table.
#include "hostapi/database.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_classes.h"
#include "drawing/layer_names.h"
#include "drawing/host_side.h"

AcDbLinetypeTable::AcDbLinetypeTable() : m_index(new Index) {}

AcDbLinetypeTable::~AcDbLinetypeTable() {
    delete m_index;
}

AcRxClass* AcDbLinetypeTable::desc() {
    return drawingClass(kDrawingLinetypeTable);
}
AcRxClass* AcDbLinetypeTable::isA() const {
    return desc();
}

bool AcDbLinetypeTable::has(const char* name) const {
    return symbolIndexHas(*this, *m_index, name);
}

Acad::ErrorStatus AcDbLinetypeTable::getAt(const char* name, AcDbObjectId& id,
                                           bool getErasedRecord) const {
    return symbolIndexGetAt(*this, *m_index, name, id);
}

// Takes over the record only when it returns true. The refusals come before any change, so after
// false the record is still the caller's to delete. The linetype table must already be open for
// write.
bool AcDbDatabase::Impl::addLinetype(AcDbLinetypeTableRecord* record) {
    if (HostSide::openMode(*linetypes) != AcDb::kForWrite || !record ||
        HostSide::isResident(*record)) {
        return false;
    }
    const char* name = nullptr;
    record->getName(name);
    std::string key = layerNameKey(name);
    HostSide::LinetypeIndex* index = &HostSide::index(*linetypes);
    if (!isAcceptableLayerName(name) || index->byKey.count(key)) {
        return false;
    }
    AcDbDatabase* db = linetypes->database();
    AcDbObjectId id = newId(db, record);
    // Unlike a layer added to its table, the record is not opened here, so the caller has nothing
    // to close.
    HostSide::setResident(*record, db, id);
    index->byKey.emplace(std::move(key), id);
    // Goes with the map entry above: one finds a linetype by name, the other keeps the order of
    // adding.
    index->inOrder.push_back(record);
    return true;
}
