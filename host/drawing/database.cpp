// The drawing database: its layer, linetype and block tables, the current layer
// and the object ids.
#include "hostapi/database.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_changes.h"
#include "drawing/drawing_classes.h"
#include "drawing/layer_names.h"
#include "drawing/host_side.h"
#include "drawing/undo_history.h"

namespace {
const Adesk::UInt16 kLayerZeroColor = 7;
const char kContinuousDescription[] = "Durchgezogen ______________";

// The record an id of this drawing names, if it is of that kind.
template <class Record> Record* recordById(const HostSide::DatabaseImpl& drawing, AcDbObjectId id) {
    // The stub is followed only once the store has confirmed it as one of its own. The cast then
    // gives null both for an object of another kind and for a stub whose object is null.
    if (id.isNull() || !drawing.stubs.holds(id.stub())) {
        return nullptr;
    }
    return dynamic_cast<Record*>(id.stub()->object);
}

AcDbObjectId idByName(const SymbolIndex& index, const char* name) {
    if (!name) {
        return AcDbObjectId::kNull;
    }
    // Layers, linetypes and blocks share this one key, the upper-cased name, so "continuous" and
    // "CONTINUOUS" find the same record. Entries must be stored under layerNameKey too, or this
    // lookup misses them.
    auto found = index.byKey.find(layerNameKey(name));
    return found == index.byKey.end() ? AcDbObjectId::kNull : found->second;
}

// Hands out one of the drawing's tables when it opens under the open rules.
template <class Table>
Acad::ErrorStatus openDrawingTable(Table* held, Table*& table, AcDb::OpenMode mode) {
    // Cleared before the open is tried, so a refused open leaves the caller with null and the
    // status that says why, not with a table it may not use.
    table = nullptr;
    Acad::ErrorStatus status = HostSide::open(*held, mode);
    if (status == Acad::eOk) {
        table = held;
    }
    return status;
}
} // namespace

// The id wraps the stub that the store hands back. The object itself learns its id and drawing
// only through a later setResident.
AcDbObjectId AcDbDatabase::Impl::newId(AcDbDatabase* database, AcDbObject* object) {
    return AcDbObjectId(stubs.add(object, database));
}

AcDbLayerTableRecord* AcDbDatabase::Impl::layerById(AcDbObjectId id) const {
    return recordById<AcDbLayerTableRecord>(*this, id);
}

AcDbLinetypeTableRecord* AcDbDatabase::Impl::linetypeById(AcDbObjectId id) const {
    return recordById<AcDbLinetypeTableRecord>(*this, id);
}

// A null or unknown name becomes the null id, which linetypeById turns into a null record, so
// callers have one result to test.
AcDbLinetypeTableRecord* AcDbDatabase::Impl::linetypeByName(const char* name) const {
    return linetypeById(idByName(HostSide::index(*linetypes), name));
}

// A record that has not been added yet has no stub in the store and gives null. For the others the
// record's class decides which of the three tables it belongs to.
SymbolIndex* AcDbDatabase::Impl::indexOf(const AcDbSymbolTableRecord* record) const {
    if (!record || !stubs.holds(record->objectId().stub())) {
        return nullptr;
    }
    if (dynamic_cast<const AcDbLayerTableRecord*>(record)) {
        return &HostSide::index(*table);
    }
    if (dynamic_cast<const AcDbLinetypeTableRecord*>(record)) {
        return &HostSide::index(*linetypes);
    }
    if (dynamic_cast<const AcDbBlockTableRecord*>(record)) {
        return &HostSide::index(*blocks);
    }
    return nullptr;
}

// The constructor fills the linetype and layer tables while modelSpace is still null, hence the
// test before its id is read.
bool AcDbDatabase::Impl::keepsItsName(AcDbObjectId id) const {
    return id == continuous || (modelSpace && id == modelSpace->objectId());
}

AcDbLayerTableRecord* AcDbDatabase::Impl::layerByName(const char* name) const {
    return layerById(idByName(HostSide::index(*table), name));
}

AcDbDatabase::AcDbDatabase() : m_impl(new Impl) {
    // The undo has to exist before a table is opened or changed, because the functions that report
    // changes use it without a null test.
    m_impl->undo.reset(new UndoHistory(*this));
    // The linetypes come first: every layer, "0" among them, has one.
    m_impl->linetypes = HostSide::newLinetypeTable();
    HostSide::setResident(*m_impl->linetypes, this, m_impl->newId(this, m_impl->linetypes));
    AcDbLinetypeTableRecord* continuous = new AcDbLinetypeTableRecord;
    continuous->setName(ACDB_CONTINUOUS_LINETYPE);
    continuous->setComments(kContinuousDescription);
    HostSide::open(*m_impl->linetypes, AcDb::kForWrite);
    // addLinetype works only between this open for write and the close, and it leaves the record
    // resident and not open. So the record needs no close of its own, and its id can be read
    // afterwards.
    m_impl->addLinetype(continuous);
    m_impl->linetypes->close();
    m_impl->continuous = continuous->objectId();

    m_impl->table = HostSide::newLayerTable();
    HostSide::setResident(*m_impl->table, this, m_impl->newId(this, m_impl->table));

    AcDbLayerTableRecord* zero = new AcDbLayerTableRecord;
    zero->setName("0");
    AcCmColor white;
    white.setColorIndex(kLayerZeroColor);
    zero->setColor(white);
    HostSide::open(*m_impl->table, AcDb::kForWrite);
    AcDbObjectId zeroId;
    m_impl->table->add(zeroId, zero);
    // Unlike addLinetype above, the layer table's add leaves the new record open, so it is closed
    // here before its table.
    zero->close();
    m_impl->table->close();
    // Assigned directly, as setClayer would report a change of the drawing.
    m_impl->clayer = zeroId;

    m_impl->blocks = HostSide::make<AcDbBlockTable>();
    HostSide::setResident(*m_impl->blocks, this, m_impl->newId(this, m_impl->blocks));
    m_impl->modelSpace = HostSide::make<AcDbBlockTableRecord>();
    m_impl->modelSpace->setName(ACDB_MODEL_SPACE);
    HostSide::BlockIndex* blockIndex = &HostSide::index(*m_impl->blocks);
    AcDbObjectId modelSpaceId = m_impl->newId(this, m_impl->modelSpace);
    HostSide::setResident(*m_impl->modelSpace, this, modelSpaceId);
    // The model space is entered by hand in both parts of the index: byKey lets a name find it,
    // and inOrder is the list the destructor deletes from. A record missing from the second would
    // leak.
    blockIndex->byKey.emplace(layerNameKey(ACDB_MODEL_SPACE), modelSpaceId);
    blockIndex->inOrder.push_back(m_impl->modelSpace);
    // What the drawing starts with is no change of it.
    markDrawingUnchanged(*this);
}

// Records are deleted before their table, since the table's index is what lists them, and m_impl
// goes last because all the tables are reached through it.
AcDbDatabase::~AcDbDatabase() {
    // Each block record deletes its entities.
    for (AcDbBlockTableRecord* record : HostSide::index(*m_impl->blocks).inOrder) {
        delete record;
    }
    delete m_impl->blocks;
    for (AcDbLayerTableRecord* record : HostSide::index(*m_impl->table).inOrder) {
        delete record;
    }
    delete m_impl->table;
    for (AcDbLinetypeTableRecord* record : HostSide::index(*m_impl->linetypes).inOrder) {
        delete record;
    }
    delete m_impl->linetypes;
    delete m_impl;
}

AcRxClass* AcDbDatabase::desc() {
    return drawingClass(kDrawingDatabase);
}
AcRxClass* AcDbDatabase::isA() const {
    return desc();
}

Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode) {
    return openDrawingTable(m_impl->table, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) {
    return getSymbolTable(table, mode);
}

Acad::ErrorStatus AcDbDatabase::getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode) {
    return openDrawingTable(m_impl->blocks, table, mode);
}

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) {
    return getSymbolTable(table, mode);
}

Acad::ErrorStatus AcDbDatabase::getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode) {
    return openDrawingTable(m_impl->linetypes, table, mode);
}

AcDbObjectId AcDbDatabase::continuousLinetype() const {
    return m_impl->continuous;
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layerId) {
    if (layerId.isNull()) {
        return Acad::eNullObjectId;
    }
    AcDbLayerTableRecord* layer = m_impl->layerById(layerId);
    if (!layer || layer->database() != this) {
        return Acad::eInvalidLayer;
    }
    // Tested before the comparison with the current layer, so a frozen layer is refused even when
    // it is the current one already.
    if (layer->isFrozen()) {
        return Acad::eLayerFrozen;
    }
    // Choosing the layer that is already current succeeds without setting the modified flag or
    // telling the undo.
    if (m_impl->clayer != layerId) {
        m_impl->clayer = layerId;
        markDrawingChanged(*m_impl);
    }
    return Acad::eOk;
}

AcDbObjectId AcDbDatabase::clayer() const {
    return m_impl->clayer;
}

AcDbDatabase* AcDbHostApplicationServices::workingDatabase() const {
    return m_working;
}

Acad::ErrorStatus AcDbHostApplicationServices::setWorkingDatabase(AcDbDatabase* database) {
    // Null is refused and the previous working drawing stays in place.
    if (!database) {
        return Acad::eInvalidInput;
    }
    m_working = database;
    return Acad::eOk;
}

// A null id gives eNullObjectId, an id the working drawing does not hold or whose object is gone
// gives eNotInDatabase, and a refused open gives the status of the open rules. The object pointer
// is null in each of these cases.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode) {
    object = nullptr;
    if (id.isNull()) {
        return Acad::eNullObjectId;
    }
    // Only ids of the working drawing are known; an id of a drawing that is gone
    // must not be followed.
    AcDbDatabase* drawing = s_pServices ? s_pServices->workingDatabase() : nullptr;
    if (!drawing || !HostSide::impl(*drawing).stubs.holds(id.stub())) {
        return Acad::eNotInDatabase;
    }
    // The stub of an object that an undo took out of the drawing names none.
    AcDbObject* found = id.stub()->object;
    if (!found) {
        return Acad::eNotInDatabase;
    }
    Acad::ErrorStatus status = HostSide::open(*found, mode);
    if (status == Acad::eOk) {
        object = found;
    }
    return status;
}
