// The walk over a block table record's entities.
#include "hostapi/block_table.h"
#include "hostapi/entity.h"
#include "drawing/database_impl.h"
#include "drawing/host_side.h"

namespace {
// Counted afresh on each call, so entities appended during a walk are reached too.
int entityCount(const AcDbBlockTableRecord* record) {
    return static_cast<int>(HostSide::contents(*record).entities.size());
}
} // namespace

// The iterator keeps a bare pointer and does not own the record, which must outlive it.
AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* record)
    : m_record(record), m_position(0) {}

AcDbBlockTableRecordIterator::~AcDbBlockTableRecordIterator() {}

// In an empty record a start at the end gives position -1 and one at the beginning gives 0 of 0;
// done() is true for both.
void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
    m_position = atBeginning ? 0 : entityCount(m_record) - 1;
}

bool AcDbBlockTableRecordIterator::done() const {
    return m_position < 0 || m_position >= entityCount(m_record);
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
    // Once past an end it stays there, whichever way it is stepped.
    if (done()) {
        return;
    }
    // With three entities, a step back from 0 gives -1 and a step forward from 2 gives 3, and
    // done() stops both there.
    m_position += forward ? 1 : -1;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
    if (done()) {
        return Acad::eOutOfRange;
    }
    id = HostSide::contents(*m_record).entities[m_position]->objectId();
    return Acad::eOk;
}

// The pointer is set only when the open succeeds, and the caller then has to close the entity. A
// refused open leaves the position alone, so the walk can still step on.
Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const {
    entity = nullptr;
    if (done()) {
        return Acad::eOutOfRange;
    }
    AcDbEntity* found = HostSide::contents(*m_record).entities[m_position];
    Acad::ErrorStatus status = HostSide::open(*found, mode);
    if (status == Acad::eOk) {
        entity = found;
    }
    return status;
}
