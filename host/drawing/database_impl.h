// The inner state of the drawing: object handles, the layer, linetype and block
// indexes and the entities. Only the drawing's own sources see these.
#pragma once
#include "hostapi/block_table.h"
#include "hostapi/database.h"
#include "hostapi/entity.h"
#include "drawing/kept_drawing_file.h"
#include "drawing/shared_names.h"
#include "drawing/stub_store.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class UndoHistory;

struct SymbolIndex {
    // Keyed by the upper-cased name, so that a lookup never scans the table.
    std::unordered_map<std::string, AcDbObjectId> byKey;
};

// The lookups every symbol table makes, under its open rules.
bool symbolIndexHas(const AcDbObject& table, const SymbolIndex& index, const char* name);
Acad::ErrorStatus symbolIndexGetAt(const AcDbObject& table, const SymbolIndex& index,
                                   const char* name, AcDbObjectId& id);

struct AcDbLayerTable::Index : SymbolIndex {
    // The records in the order they were added.
    std::vector<AcDbLayerTableRecord*> inOrder;
};

struct AcDbLinetypeTable::Index : SymbolIndex {
    // Continuous first, then the loaded ones in the order of loading.
    std::vector<AcDbLinetypeTableRecord*> inOrder;
};

struct HostEntityPoint {
    double x;
    double y;
};

// What one of the host's drawing commands gathers for the entity it draws.
struct HostEntity {
    std::string kind;
    std::vector<HostEntityPoint> points;
    std::string text;
};

// A drawing holds one of these per entity, so what many entities share (the names
// of linetypes and types) is held once in the drawing's SharedNames.
struct AcDbEntity::Data {
    // Among the drawing's small blocks (small_blocks.h): one for every entity.
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);

    // The two a walk over many entities asks of each, side by side at the start,
    // so that asking both reads one line of memory.
    AcDbObjectId layer;
    // Of an entity read from a file: its DXF type, else null.
    const char* dxfType = nullptr;
    // The command that made it: "LINE", "TEXT", "DIMLINEAR" ...; of an entity read
    // from a file that the host does not draw, its DXF type.
    std::string kind;
    // Its handle (hex): of an entity read from a file the file's or, where the
    // file gave none, a new one; of an entity the host drew the one it was given
    // when first asked for one (handleIsOwn), else empty.
    std::string handle;
    std::vector<HostEntityPoint> points;
    std::string text;
    // Its own look; the defaults are by layer. The linetype is a record's name or
    // "ByBlock", null by layer.
    Adesk::UInt16 colorIndex = 256;
    bool handleIsOwn = false;
    // The serial of the undo step that took its look, so that a step takes it once;
    // 0 for none.
    unsigned char undoStep = 0;
    const char* linetype = nullptr;
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
    // Of a leader read from a file: the entity its group 340 names, if any.
    AcDbObjectId annotation;
};

struct AcDbBlockTable::Index : SymbolIndex {
    std::vector<AcDbBlockTableRecord*> inOrder;
};

struct AcDbBlockTableRecord::Contents {
    // In the order they were appended; the record owns them.
    std::vector<AcDbEntity*> entities;
};

struct AcDbDatabase::Impl {
    AcDbLayerTable* table = nullptr;
    AcDbLinetypeTable* linetypes = nullptr;
    AcDbObjectId continuous;
    StubStore stubs;
    AcDbObjectId clayer;
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* modelSpace = nullptr;
    // The drawing's file (full path): the one it was opened from or last saved
    // under with SAVE or SAVEAS; empty for a new drawing that was never saved.
    std::string path;
    // The file it was read from, which a save must not write over while it cannot
    // write back all that file holds; empty for a drawing not read from a file.
    std::string openedFrom;
    // Set when an object of the drawing is closed after a write or the current
    // layer changes; cleared when the drawing is saved (drawing_changes.h).
    bool modified = false;
    // Its undo, which hears of every change.
    std::unique_ptr<UndoHistory> undo;
    // What the file held beyond the host's records, kept for a later save.
    std::unique_ptr<KeptDrawingFile> kept;
    // The next handle an entity the host drew gets; above every handle of a read file.
    unsigned long long nextHandle = 1;
    // The linetype and type names its entities point to.
    SharedNames names;

    AcDbObjectId newId(AcDbDatabase* database, AcDbObject* object);
    // The record an id names in this drawing, or null.
    AcDbLayerTableRecord* layerById(AcDbObjectId id) const;
    AcDbLayerTableRecord* layerByName(const char* name) const;
    AcDbLinetypeTableRecord* linetypeById(AcDbObjectId id) const;
    AcDbLinetypeTableRecord* linetypeByName(const char* name) const;
    // The records every drawing keeps under their one name: the continuous
    // linetype and the model space.
    bool keepsItsName(AcDbObjectId id) const;
    // The index a resident record is found by, or null for a record in no table.
    SymbolIndex* indexOf(const AcDbSymbolTableRecord* record) const;
    // Makes the record a member of the linetype table, which must be open for
    // write; the record is resident and not open. False (the record stays the
    // caller's) for a refused or taken name.
    bool addLinetype(AcDbLinetypeTableRecord* record);
};
