// Symbol table records: the name every record of a table has.
#include "hostapi/database.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_classes.h"
#include "drawing/heap_text.h"
#include "drawing/layer_names.h"
#include "drawing/host_side.h"

AcDbSymbolTableRecord::AcDbSymbolTableRecord() : m_name(nullptr) {}

AcDbSymbolTableRecord::~AcDbSymbolTableRecord() {
    AcHeapOperators::freeRawMem(m_name);
}

AcRxClass* AcDbSymbolTableRecord::desc() {
    return drawingClass(kDrawingSymbolTableRecord);
}
AcRxClass* AcDbSymbolTableRecord::isA() const {
    return desc();
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const char*& name) const {
    name = m_name ? m_name : "";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const char* name) {
    if (!name) {
        return Acad::eInvalidInput;
    }
    if (!isWriteEnabled()) {
        return Acad::eNotOpenForWrite;
    }
    // A record in the drawing is renamed under its table's rules and stays
    // findable under its new name; a free record takes any text until it is added.
    AcDbDatabase* db = database();
    SymbolIndex* index = db ? HostSide::impl(*db).indexOf(this) : nullptr;
    std::string newKey;
    if (index) {
        if (HostSide::impl(*db).keepsItsName(objectId())) {
            return Acad::eInvalidInput;
        }
        if (!isAcceptableLayerName(name)) {
            return Acad::eInvalidSymbolTableName;
        }
        newKey = layerNameKey(name);
        auto found = index->byKey.find(newKey);
        if (found != index->byKey.end() && found->second != objectId()) {
            return Acad::eDuplicateRecordName;
        }
    }
    char* copy = copyOnHostHeap(name);
    if (!copy) {
        return Acad::eOutOfMemory;
    }
    if (index) {
        index->byKey.erase(layerNameKey(m_name));
        index->byKey[newKey] = objectId();
    }
    AcHeapOperators::freeRawMem(m_name);
    m_name = copy;
    return Acad::eOk;
}
