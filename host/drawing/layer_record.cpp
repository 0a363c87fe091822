// Symbol table records and layer records.
#include "hostapi/database.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_classes.h"
#include "drawing/drawing_records.h"
#include "drawing/layer_names.h"

#include <string.h>

namespace {
const Adesk::UInt16 kNewLayerColor = 7;

char* copyOnHostHeap(const char* text) {
    size_t size = strlen(text) + 1;
    char* copy = static_cast<char*>(AcHeapOperators::allocRawMem(size));
    if (copy) {
        memcpy(copy, text, size);
    }
    return copy;
}
} // namespace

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
    // A record in the drawing is renamed under the table's rules and stays
    // findable under its new name; a free record takes any text until it is added.
    AcDbDatabase* db = database();
    AcDbLayerTable::Index* index = nullptr;
    if (db && db->hostImpl()->table) {
        index = db->hostImpl()->table->hostIndex();
    }
    std::string newKey;
    if (index) {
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

AcDbLayerTableRecord::AcDbLayerTableRecord()
    : m_frozen(false), m_off(false), m_vpdflt(false), m_locked(false) {
    // The host's own default is no colour index handed over by a caller.
    int lastGiven = drawingRecords().lastColorIndexGiven;
    m_color.setColorIndex(kNewLayerColor);
    drawingRecords().lastColorIndexGiven = lastGiven;
}

AcDbLayerTableRecord::~AcDbLayerTableRecord() {}

AcRxClass* AcDbLayerTableRecord::desc() {
    return drawingClass(kDrawingLayerTableRecord);
}
AcRxClass* AcDbLayerTableRecord::isA() const {
    return desc();
}

bool AcDbLayerTableRecord::isFrozen() const {
    return m_frozen;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsFrozen(bool frozen) {
    if (!isWriteEnabled()) {
        return Acad::eNotOpenForWrite;
    }
    AcDbDatabase* db = database();
    if (frozen && db && db->clayer() == objectId()) {
        return Acad::eInvalidLayer; // the current layer cannot be frozen
    }
    m_frozen = frozen;
    return Acad::eOk;
}

bool AcDbLayerTableRecord::isOff() const {
    return m_off;
}

void AcDbLayerTableRecord::setIsOff(bool off) {
    if (isWriteEnabled()) {
        m_off = off;
    }
}

bool AcDbLayerTableRecord::VPDFLT() const {
    return m_vpdflt;
}

void AcDbLayerTableRecord::setVPDFLT(bool frozenInNewViewports) {
    if (isWriteEnabled()) {
        m_vpdflt = frozenInNewViewports;
    }
}

bool AcDbLayerTableRecord::isLocked() const {
    return m_locked;
}

void AcDbLayerTableRecord::setIsLocked(bool locked) {
    if (isWriteEnabled()) {
        m_locked = locked;
    }
}

AcCmColor AcDbLayerTableRecord::color() const {
    return m_color;
}

void AcDbLayerTableRecord::setColor(const AcCmColor& color) {
    Adesk::UInt16 index = color.colorIndex();
    if (isWriteEnabled() && index >= 1 && index <= 255) {
        m_color = color;
    }
}
