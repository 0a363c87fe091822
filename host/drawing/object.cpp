// Database objects and their opens.
#include "hostapi/database.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_classes.h"
#include "drawing/drawing_records.h"

const AcDbObjectId AcDbObjectId::kNull;

AcDbObject::AcDbObject() : m_database(nullptr), m_id(), m_openMode(AcDb::kNotOpen), m_readers(0) {}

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
    return !isResident() || m_openMode != AcDb::kNotOpen;
}
bool AcDbObject::isWriteEnabled() const {
    return !isResident() || m_openMode == AcDb::kForWrite;
}

void AcDbObject::hostSetResident(AcDbDatabase* database, AcDbObjectId id) {
    m_database = database;
    m_id = id;
}

Acad::ErrorStatus AcDbObject::hostOpen(AcDb::OpenMode mode) {
    if (!isResident()) {
        return Acad::eNotInDatabase;
    }
    if (m_openMode == AcDb::kForWrite) {
        return Acad::eWasOpenForWrite;
    }
    if (mode == AcDb::kForWrite) {
        if (m_openMode == AcDb::kForRead) {
            return Acad::eWasOpenForRead;
        }
        m_openMode = AcDb::kForWrite;
    } else if (mode == AcDb::kForRead || mode == AcDb::kForNotify) {
        m_openMode = AcDb::kForRead;
        ++m_readers;
    } else {
        return Acad::eInvalidInput;
    }
    ++drawingRecords().openObjects;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::close() {
    if (!isResident()) {
        return Acad::eNotInDatabase;
    }
    if (m_openMode == AcDb::kNotOpen) {
        return Acad::eWasNotOpen;
    }
    if (m_openMode == AcDb::kForRead && --m_readers > 0) {
        --drawingRecords().openObjects;
        return Acad::eOk;
    }
    if (m_openMode == AcDb::kForWrite && m_database) {
        m_database->hostImpl()->modified = true;
    }
    m_readers = 0;
    m_openMode = AcDb::kNotOpen;
    --drawingRecords().openObjects;
    return Acad::eOk;
}
