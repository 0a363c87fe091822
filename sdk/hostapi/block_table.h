// The block table of a drawing, its model-space record and the iterator over the
// entities a record holds.
#pragma once
#include "hostapi/database.h"

class AcDbEntity;
class AcDbBlockTableRecordIterator;

// The name of the block that holds the drawing's entities.
#define ACDB_MODEL_SPACE "*Model_Space"

// A block: its name (the symbol table record's) and its entities in the order they
// were drawn. The model space keeps its name.
class HOST_API AcDbBlockTableRecord : public AcDbSymbolTableRecord {
public:
    ~AcDbBlockTableRecord() override;
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    // An iterator over the record's entities, at the first (or with atBeginning
    // false at the last) of them; the caller deletes it, before the record closes.
    // eNotOpenForRead unless the record is open; iterator is then null.
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;

    // Takes a new entity onto the end of the record, which must be open for write;
    // the entity is then database-resident and open for write until closed. A
    // refused entity stays the caller's.
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);

private:
    friend class HostSide;
    AcDbBlockTableRecord();
    struct Contents;
    Contents* m_contents;
};

class HOST_API AcDbBlockTable : public AcDbSymbolTable {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    // Names are compared without regard to case.
    bool has(const char* name) const;
    Acad::ErrorStatus getAt(const char* name, AcDbObjectId& id, bool getErasedRecord = false) const;
    // Opens the record of that name under the open rules; on failure record is
    // null: eKeyNotFound for a name the table lacks, or what the open returns.
    Acad::ErrorStatus getAt(const char* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                            bool openErasedRecord = false) const;

    ~AcDbBlockTable() override;

private:
    friend class HostSide;
    AcDbBlockTable();
    struct Index;
    Index* m_index;
};

// Walks the entities of one block table record. Entities drawn while it walks are
// met when it reaches them.
class HOST_API AcDbBlockTableRecordIterator : public AcHeapOperators {
public:
    ~AcDbBlockTableRecordIterator();
    AcDbBlockTableRecordIterator(const AcDbBlockTableRecordIterator&) = delete;
    AcDbBlockTableRecordIterator& operator=(const AcDbBlockTableRecordIterator&) = delete;

    // Goes to the first entity, or with atBeginning false to the last.
    void start(bool atBeginning = true, bool skipDeleted = true);
    // True once it has gone past either end.
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    // eOutOfRange when done.
    Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
    // Opens the entity it stands at under the open rules; on failure entity is
    // null: eOutOfRange when done, or what the open returns.
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                bool openErasedEntity = false) const;
    const AcDbBlockTableRecord* blockTableRecord() const { return m_record; }

private:
    // The record makes its iterators.
    friend class AcDbBlockTableRecord;
    explicit AcDbBlockTableRecordIterator(const AcDbBlockTableRecord* record);

    const AcDbBlockTableRecord* m_record;
    int m_position;
};
