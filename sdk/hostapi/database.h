// The drawing database: objects, the layer table and its records, the host heap
// and the working database.
#pragma once
#include "hostapi/rxclass.h"
#include "hostapi/colors.h"

namespace AcDb {
enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };
}

// Objects of the drawing live on the host heap.
class HOST_API AcHeapOperators {
public:
    static void* allocRawMem(size_t size);
    static void freeRawMem(void* memory);

    static void* operator new(size_t size) { return allocRawMem(size); }
    static void operator delete(void* memory) { freeRawMem(memory); }
};

struct AcDbStub; // the host's handle of one database-resident object

class HOST_API AcDbObjectId {
public:
    AcDbObjectId() : m_stub(nullptr) {}
    explicit AcDbObjectId(AcDbStub* stub) : m_stub(stub) {}
    bool isNull() const { return m_stub == nullptr; }
    void setNull() { m_stub = nullptr; }
    bool operator==(const AcDbObjectId& other) const { return m_stub == other.m_stub; }
    bool operator!=(const AcDbObjectId& other) const { return m_stub != other.m_stub; }
    AcDbStub* stub() const { return m_stub; }
    static const AcDbObjectId kNull;

private:
    AcDbStub* m_stub;
};

class AcDbDatabase;

class HOST_API AcDbObject : public AcRxObject, public AcHeapOperators {
public:
    ~AcDbObject() override;
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    AcDbObjectId objectId() const;
    AcDbDatabase* database() const;
    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    // Ends the current open. An object that is not database-resident was never
    // opened: closing it returns eNotInDatabase and leaves it alone (the caller
    // still owns it and deletes it).
    Acad::ErrorStatus close();

    // Host side only.
    AcDbObject();
    AcDb::OpenMode openMode() const { return m_openMode; }
    bool isResident() const { return m_database != nullptr; }
    void hostSetResident(AcDbDatabase* database, AcDbObjectId id);
    void hostSetOpenMode(AcDb::OpenMode mode) { m_openMode = mode; }
    // Opens a resident object: any number of reads together, one write alone.
    Acad::ErrorStatus hostOpen(AcDb::OpenMode mode);

private:
    AcDbDatabase* m_database;
    AcDbObjectId m_id;
    AcDb::OpenMode m_openMode;
    int m_readers;
};

class HOST_API AcDbSymbolTableRecord : public AcDbObject {
public:
    ~AcDbSymbolTableRecord() override;
    static AcRxClass* desc();
    AcRxClass* isA() const override;
    Acad::ErrorStatus getName(const char*& name) const;
    Acad::ErrorStatus setName(const char* name);

protected:
    AcDbSymbolTableRecord();

private:
    char* m_name;
};

class HOST_API AcDbLayerTableRecord : public AcDbSymbolTableRecord {
public:
    AcDbLayerTableRecord();
    ~AcDbLayerTableRecord() override;
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    bool isFrozen() const;
    Acad::ErrorStatus setIsFrozen(bool frozen);
    bool isOff() const;
    void setIsOff(bool off);
    bool VPDFLT() const;
    void setVPDFLT(bool frozenInNewViewports);
    bool isLocked() const;
    void setIsLocked(bool locked);
    AcCmColor color() const;
    // The host accepts the indexes 1 to 255; any other leaves the colour as it was.
    void setColor(const AcCmColor& color);

private:
    bool m_frozen;
    bool m_off;
    bool m_vpdflt;
    bool m_locked;
    AcCmColor m_color;
};

class HOST_API AcDbSymbolTable : public AcDbObject {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

protected:
    AcDbSymbolTable();
};

class HOST_API AcDbLayerTable : public AcDbSymbolTable {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    // Names are compared without regard to case.
    bool has(const char* name) const;
    Acad::ErrorStatus getAt(const char* name, AcDbObjectId& id, bool getErasedRecord = false) const;
    // The table takes the record only when it accepts the name; then the record is
    // database-resident and open for write until closed. A refused record stays the
    // caller's.
    Acad::ErrorStatus add(AcDbLayerTableRecord* record);
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbLayerTableRecord* record);

    // Host side only.
    AcDbLayerTable();
    ~AcDbLayerTable() override;
    struct Index;
    Index* hostIndex() const { return m_index; }

private:
    Index* m_index;
};

class HOST_API AcDbDatabase : public AcRxObject {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    // Opens the layer table: a read fails while it is open for write, a write
    // fails while it is open at all. On failure table is null.
    Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode);
    // Makes the layer current; a frozen layer or an id that names no layer is refused.
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);
    AcDbObjectId clayer() const;

    // Host side only.
    AcDbDatabase();
    ~AcDbDatabase() override;
    struct Impl;
    Impl* hostImpl() const { return m_impl; }

private:
    Impl* m_impl;
};

class HOST_API AcDbHostApplicationServices : public AcRxObject {
public:
    virtual AcDbDatabase* workingDatabase() const;
    // Host side only.
    void hostSetWorkingDatabase(AcDbDatabase* database) { m_working = database; }

private:
    AcDbDatabase* m_working = nullptr;
};

// Opens a database-resident object by its id, under the same rules as every open;
// on failure object is null.
HOST_API Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id,
                                          AcDb::OpenMode mode);
// The same for a given kind of object: an object of another kind is not opened.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode) {
    object = nullptr;
    AcDbObject* opened = nullptr;
    Acad::ErrorStatus status = acdbOpenObject(opened, id, mode);
    if (status != Acad::eOk) {
        return status;
    }
    if (!opened->isKindOf(T::desc())) {
        opened->close();
        return Acad::eNotThatKindOfClass;
    }
    object = static_cast<T*>(opened);
    return Acad::eOk;
}

// The host's application services; the drawing the user works in is its working
// database.
extern HOST_API AcDbHostApplicationServices* s_pServices;
inline AcDbHostApplicationServices* acdbHostApplicationServices() {
    return s_pServices;
}
