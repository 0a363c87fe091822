// The block table and its records, which hold the drawing's entities.
#include "hostapi/block_table.h"
#include "hostapi/entity.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_classes.h"
#include "drawing/host_side.h"

AcDbBlockTable::AcDbBlockTable() : m_index(new Index) {}

// Only the index goes here. The records it lists are deleted by the database, which does so before
// it deletes this table.
AcDbBlockTable::~AcDbBlockTable() {
    delete m_index;
}

AcRxClass* AcDbBlockTable::desc() {
    return drawingClass(kDrawingBlockTable);
}
AcRxClass* AcDbBlockTable::isA() const {
    return desc();
}

bool AcDbBlockTable::has(const char* name) const {
    return symbolIndexHas(*this, *m_index, name);
}

Acad::ErrorStatus AcDbBlockTable::getAt(const char* name, AcDbObjectId& id,
                                        bool getErasedRecord) const {
    return symbolIndexGetAt(*this, *m_index, name, id);
}

// Works in two stages: the name gives an id under the table's open rules, then the record itself
// is opened in the mode asked for. record stays null if either stage fails.
Acad::ErrorStatus AcDbBlockTable::getAt(const char* name, AcDbBlockTableRecord*& record,
                                        AcDb::OpenMode mode, bool openErasedRecord) const {
    record = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus status = getAt(name, id);
    if (status != Acad::eOk) {
        return status;
    }
    // The cast is unchecked and relies on this index holding ids of block table records only.
    AcDbBlockTableRecord* found = static_cast<AcDbBlockTableRecord*>(id.stub()->object);
    status = HostSide::open(*found, mode);
    if (status == Acad::eOk) {
        record = found;
    }
    return status;
}

AcDbBlockTableRecord::AcDbBlockTableRecord() : m_contents(new Contents) {}

AcDbBlockTableRecord::~AcDbBlockTableRecord() {
    // Appended entities belong to the record, so they are deleted before the list that names them.
    for (AcDbEntity* entity : m_contents->entities) {
        delete entity;
    }
    delete m_contents;
}

AcRxClass* AcDbBlockTableRecord::desc() {
    return drawingClass(kDrawingBlockTableRecord);
}
AcRxClass* AcDbBlockTableRecord::isA() const {
    return desc();
}

// The record must be open, in whichever mode, before it can be walked. The iterator is made with
// new and not remembered here, so the caller has to delete it.
Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator,
                                                    bool atBeginning, bool skipDeleted) const {
    iterator = nullptr;
    if (!HostSide::isResident(*this) || HostSide::openMode(*this) == AcDb::kNotOpen) {
        return Acad::eNotOpenForRead;
    }
    iterator = new AcDbBlockTableRecordIterator(this);
    iterator->start(atBeginning, skipDeleted);
    return Acad::eOk;
}

// On success the record takes over the entity and deletes it in its destructor; on a refusal the
// entity stays the caller's and id is untouched.
Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
    if (!HostSide::isResident(*this) || HostSide::openMode(*this) != AcDb::kForWrite) {
        return Acad::eNotOpenForWrite;
    }
    if (!entity) {
        return Acad::eNullObjectId;
    }
    // A resident entity already has an owner, and listing it a second time would get it deleted
    // twice.
    if (HostSide::isResident(*entity)) {
        return Acad::eAlreadyInDb;
    }
    AcDbDatabase* db = database();
    AcDbObjectId newId = HostSide::impl(*db).newId(db, entity);
    HostSide::setResident(*entity, db, newId);
    m_contents->entities.push_back(entity);
    // The entity is handed back open for write, so the caller has to close it after appending.
    HostSide::open(*entity, AcDb::kForWrite);
    id = newId;
    return Acad::eOk;
}
