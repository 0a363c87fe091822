// The drawing database: objects, the layer table and its records, the host heap
// and the working database. What only the host does with them (make a database
// and its tables, make an object resident, open it) is its own friend's, out of a
// plug-in's reach.
#pragma once
#include "hostapi/rxclass.h"
#include "hostapi/colors.h"

namespace AcDb {
enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };

// A lineweight in hundredths of a millimetre: one of the standard values, or one of
// the three that stand for another object's weight or the drawing's default.
enum LineWeight {
    kLnWt000 = 0,
    kLnWt005 = 5,
    kLnWt009 = 9,
    kLnWt013 = 13,
    kLnWt015 = 15,
    kLnWt018 = 18,
    kLnWt020 = 20,
    kLnWt025 = 25,
    kLnWt030 = 30,
    kLnWt035 = 35,
    kLnWt040 = 40,
    kLnWt050 = 50,
    kLnWt053 = 53,
    kLnWt060 = 60,
    kLnWt070 = 70,
    kLnWt080 = 80,
    kLnWt090 = 90,
    kLnWt100 = 100,
    kLnWt106 = 106,
    kLnWt120 = 120,
    kLnWt140 = 140,
    kLnWt158 = 158,
    kLnWt200 = 200,
    kLnWt211 = 211,
    kLnWtByLayer = -1,
    kLnWtByBlock = -2,
    kLnWtByLwDefault = -3,
};

// The standard weights, ascending: what a layer may have besides kLnWtByLwDefault.
inline constexpr LineWeight kStandardLineWeights[] = {
    kLnWt000, kLnWt005, kLnWt009, kLnWt013, kLnWt015, kLnWt018, kLnWt020, kLnWt025,
    kLnWt030, kLnWt035, kLnWt040, kLnWt050, kLnWt053, kLnWt060, kLnWt070, kLnWt080,
    kLnWt090, kLnWt100, kLnWt106, kLnWt120, kLnWt140, kLnWt158, kLnWt200, kLnWt211,
};

// The longest layer description the host keeps, in bytes of the system code page.
inline constexpr size_t kMaxLayerDescriptionLength = 255;
} // namespace AcDb

// The name of the linetype every drawing has and no one can remove.
#define ACDB_CONTINUOUS_LINETYPE "Continuous"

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
class AcDbBlockTable; // hostapi/block_table.h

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

protected:
    AcDbObject();

private:
    friend class HostSide;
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

    // A new record has the drawing's continuous linetype once it is in a drawing.
    AcDbObjectId linetypeObjectId() const;
    // eInvalidInput for an id that names no linetype record of the drawing the
    // layer belongs to (any linetype id while the record is in none); the linetype
    // stays as it was.
    Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id);
    // kLnWtByLwDefault for a new record.
    AcDb::LineWeight lineWeight() const;
    // eInvalidInput for any value but the standard ones and kLnWtByLwDefault; the
    // weight stays as it was.
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);
    // True for a new record.
    bool isPlottable() const;
    Acad::ErrorStatus setIsPlottable(bool plottable);
    // The empty text for a new record; valid until the record changes or is closed.
    const char* description() const;
    // eInvalidInput for a null text or one longer than kMaxLayerDescriptionLength;
    // the description stays as it was.
    Acad::ErrorStatus setDescription(const char* description);

private:
    bool m_frozen;
    bool m_off;
    bool m_vpdflt;
    bool m_locked;
    AcCmColor m_color;
    AcDbObjectId m_linetype;
    AcDb::LineWeight m_lineWeight;
    bool m_plottable;
    char* m_description;
};

// One linetype of the drawing: its name (the symbol table record's), a description
// and its pattern, dash lengths in drawing units: positive a dash, negative a gap,
// zero a dot.
class HOST_API AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
public:
    AcDbLinetypeTableRecord();
    ~AcDbLinetypeTableRecord() override;
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    // Valid until the record changes or is closed.
    const char* comments() const;
    Acad::ErrorStatus setComments(const char* comments);
    int numDashes() const;
    double dashLengthAt(int index) const;
    // The sum of the dash lengths taken positive.
    double patternLength() const;

private:
    friend class HostSide;
    char* m_comments;
    double* m_dashes;
    int m_dashCount;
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

    ~AcDbLayerTable() override;

private:
    friend class HostSide;
    AcDbLayerTable();
    struct Index;
    Index* m_index;
};

class HOST_API AcDbLinetypeTable : public AcDbSymbolTable {
public:
    static AcRxClass* desc();
    AcRxClass* isA() const override;

    // Names are compared without regard to case.
    bool has(const char* name) const;
    Acad::ErrorStatus getAt(const char* name, AcDbObjectId& id, bool getErasedRecord = false) const;

    ~AcDbLinetypeTable() override;

private:
    friend class HostSide;
    AcDbLinetypeTable();
    struct Index;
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
    // Opens the block table under the same rules as the layer table.
    Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode);
    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode);
    // Opens the linetype table under the same rules as the layer table.
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode);
    // Adds the linetype of that name (compared without regard to case) from the
    // linetype file to the drawing, under the file's spelling; a null or empty file
    // name is the host's own file. eOk when it is loaded or the drawing has it
    // already; eKeyNotFound when the file has no such linetype; eFileNotFound for a
    // file that cannot be read; eInvalidInput for a null or empty linetype name;
    // while the linetype table is open, what its open for write returns
    // (eWasOpenForWrite, or eWasOpenForRead while it is open for read).
    Acad::ErrorStatus loadLineTypeFile(const char* linetypeName, const char* fileName);
    // The continuous linetype, which every drawing has.
    AcDbObjectId continuousLinetype() const;
    // Makes the layer current; a frozen layer or an id that names no layer is refused.
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);
    AcDbObjectId clayer() const;

    // A drawing that is not open: the DXF file read, as OPEN reads it, into a new
    // database of its own beside the working drawing, which stays as it is. Its
    // objects are opened as the working drawing's while it is the working database
    // (AcDbHostApplicationServices::setWorkingDatabase). On eOk database is the new
    // one, which the caller deletes; else database is null and reason holds the
    // host's line of why (OPEN's words, in the host's code page, cut to reasonSize
    // with its end): eInvalidInput for a null name, eFileNotFound for a file that is
    // not there, eFileAccessErr for one that cannot be read as a drawing.
    static Acad::ErrorStatus readDxfFile(const char* fileName, AcDbDatabase*& database,
                                         char* reason, size_t reasonSize);
    // Writes a database that readDxfFile made back over its file, as SAVE writes an
    // opened drawing back: its release, encoding and every group as read, with what
    // changed. Refused as SAVE refuses to write over an opened drawing's file (a
    // read-only file, one that cannot be written back whole) and for a database not
    // read from a file: eFileAccessErr, with reason as for readDxfFile; the file
    // stays as it was.
    Acad::ErrorStatus saveBack(char* reason, size_t reasonSize);

    ~AcDbDatabase() override;

private:
    friend class HostSide;
    AcDbDatabase();
    struct Impl;
    Impl* m_impl;
};

class HOST_API AcDbHostApplicationServices : public AcRxObject {
public:
    virtual AcDbDatabase* workingDatabase() const;
    // The database the module's calls that name none work on, until it is set
    // again: a plug-in that works on a database of its own (AcDbDatabase::
    // readDxfFile) sets it for that work and sets the one before it back, before it
    // deletes its own. eInvalidInput for null.
    Acad::ErrorStatus setWorkingDatabase(AcDbDatabase* database);

private:
    friend class HostSide;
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
