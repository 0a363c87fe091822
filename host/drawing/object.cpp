// Database objects and their opens.
#include "hostapi/database.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_changes.h"
#include "drawing/drawing_classes.h"
#include "drawing/drawing_records.h"
#include "drawing/host_side.h"

const AcDbObjectId AcDbObjectId::kNull;

AcDbObject::AcDbObject() : m_database(nullptr), m_id(), m_openMode(AcDb::kNotOpen), m_readers(0) {}

// An object destroyed while open takes its own opens off the shared count: one per reader, or one
// for a writer. Otherwise the count would stay above zero and UndoHistory would refuse each later
// undo and redo.
AcDbObject::~AcDbObject() {
    if (m_openMode != AcDb::kNotOpen) {
        drawingRecords().openObjects -= m_openMode == AcDb::kForRead ? m_readers : 1;
    }
}

AcRxClass* AcDbObject::desc() {
    return drawingClass(kDrawingObject);
}
AcRxClass* AcDbObject::isA() const {
    return desc();
}

AcDbObjectId AcDbObject::objectId() const {
    return m_id;
}
AcDbDatabase* AcDbObject::database() const {
    return m_database;
}

// An object that is not yet in a drawing belongs to whoever made it, who may
// read and change it freely.
bool AcDbObject::isReadEnabled() const {
    return !HostSide::isResident(*this) || m_openMode != AcDb::kNotOpen;
}
bool AcDbObject::isWriteEnabled() const {
    return !HostSide::isResident(*this) || m_openMode == AcDb::kForWrite;
}

// Allows many readers or one writer, never both. Each successful open adds one to openObjects and
// is matched by one close(); a refused open changes nothing.
Acad::ErrorStatus HostSide::open(AcDbObject& object, AcDb::OpenMode mode) {
    if (!isResident(object)) {
        return Acad::eNotInDatabase;
    }
    // Tested before the mode asked for, so a writer shuts out readers as well as a second writer.
    if (object.m_openMode == AcDb::kForWrite) {
        return Acad::eWasOpenForWrite;
    }
    if (mode == AcDb::kForWrite) {
        if (object.m_openMode == AcDb::kForRead) {
            return Acad::eWasOpenForRead;
        }
        object.m_openMode = AcDb::kForWrite;
        noteOpenForWrite(object);
    } else if (mode == AcDb::kForRead || mode == AcDb::kForNotify) {
        // A notify open is counted as a plain read from here on.
        object.m_openMode = AcDb::kForRead;
        ++object.m_readers;
    } else {
        return Acad::eInvalidInput;
    }
    ++drawingRecords().openObjects;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::close() {
    if (!HostSide::isResident(*this)) {
        return Acad::eNotInDatabase;
    }
    if (m_openMode == AcDb::kNotOpen) {
        return Acad::eWasNotOpen;
    }
    // Only readers are counted down here. With three of them, two closes return early and leave
    // the object open for read; the third brings m_readers to 0 and falls through to the reset
    // below.
    if (m_openMode == AcDb::kForRead && --m_readers > 0) {
        --drawingRecords().openObjects;
        return Acad::eOk;
    }
    if (m_openMode == AcDb::kForWrite && m_database) {
        noteClosedAfterWrite(*this);
        markDrawingChanged(HostSide::impl(*m_database));
    }
    m_readers = 0;
    m_openMode = AcDb::kNotOpen;
    --drawingRecords().openObjects;
    return Acad::eOk;
}
