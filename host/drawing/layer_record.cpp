// Layer records.
#include "hostapi/database.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_classes.h"
#include "drawing/drawing_records.h"
#include "drawing/heap_text.h"
#include "drawing/lineweights.h"
#include "drawing/host_side.h"

#include <string.h>

namespace {
// Index a new layer starts with; it lies within the 1 to 255 that setColor accepts.
const Adesk::UInt16 kNewLayerColor = 7;
} // namespace

AcDbLayerTableRecord::AcDbLayerTableRecord()
    : m_frozen(false), m_off(false), m_vpdflt(false), m_locked(false),
      m_lineWeight(AcDb::kLnWtByLwDefault), m_plottable(true), m_description(nullptr) {
    // The host's own default is no colour index handed over by a caller.
    int lastGiven = drawingRecords().lastColorIndexGiven;
    m_color.setColorIndex(kNewLayerColor);
    // Put back only after the colour is set, so that making a layer leaves this value as it was,
    // whatever the call above notes there.
    drawingRecords().lastColorIndexGiven = lastGiven;
}

AcDbLayerTableRecord::~AcDbLayerTableRecord() {
    // The text was allocated by copyOnHostHeap, so it goes back through the host's heap and not
    // through delete or free.
    AcHeapOperators::freeRawMem(m_description);
}

AcRxClass* AcDbLayerTableRecord::desc() {
    return drawingClass(kDrawingLayerTableRecord);
}
AcRxClass* AcDbLayerTableRecord::isA() const {
    return desc();
}

bool AcDbLayerTableRecord::isFrozen() const {
    return m_frozen;
}

// Thawing needs only write access. Freezing is also refused for the layer whose id equals the
// drawing's clayer(); a record that is in no drawing yet has no database and so skips that test.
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

// Without write access the call does nothing and reports nothing, so a caller that must know reads
// isOff() afterwards. Unlike freezing, switching off is allowed for the current layer too.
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
    // Colour index 0 (by block) and 256 (by layer) have no meaning for a layer itself. They are
    // ignored without an error, and the layer keeps its old colour.
    if (isWriteEnabled() && index >= 1 && index <= 255) {
        m_color = color;
    }
}

AcDbObjectId AcDbLayerTableRecord::linetypeObjectId() const {
    // A record keeps no id of its own until one is set: in a drawing that means
    // the drawing's continuous linetype.
    if (m_linetype.isNull() && database()) {
        return database()->continuousLinetype();
    }
    return m_linetype;
}

Acad::ErrorStatus AcDbLayerTableRecord::setLinetypeObjectId(AcDbObjectId id) {
    if (!isWriteEnabled()) {
        return Acad::eNotOpenForWrite;
    }
    AcDbDatabase* db = database();
    // The id must name a linetype of the layer's own drawing. A record with no database is refused
    // as well, so a new layer has to be added to its table before its linetype can be set.
    if (!db || !HostSide::impl(*db).linetypeById(id)) {
        return Acad::eInvalidInput;
    }
    m_linetype = id;
    return Acad::eOk;
}

AcDb::LineWeight AcDbLayerTableRecord::lineWeight() const {
    return m_lineWeight;
}

Acad::ErrorStatus AcDbLayerTableRecord::setLineWeight(AcDb::LineWeight weight) {
    if (!isWriteEnabled()) {
        return Acad::eNotOpenForWrite;
    }
    // A weight that is not in the list is refused, not rounded to the nearest standard one.
    if (!isLayerLineWeight(weight)) {
        return Acad::eInvalidInput;
    }
    m_lineWeight = weight;
    return Acad::eOk;
}

bool AcDbLayerTableRecord::isPlottable() const {
    return m_plottable;
}

Acad::ErrorStatus AcDbLayerTableRecord::setIsPlottable(bool plottable) {
    if (!isWriteEnabled()) {
        return Acad::eNotOpenForWrite;
    }
    m_plottable = plottable;
    return Acad::eOk;
}

const char* AcDbLayerTableRecord::description() const {
    // An empty description is stored as null, so null is turned back into an empty string here and
    // callers need no null check.
    return m_description ? m_description : "";
}

Acad::ErrorStatus AcDbLayerTableRecord::setDescription(const char* description) {
    // The text is checked before the access, so a null or overlong text gives eInvalidInput even
    // on a record that is not open for write. A text of exactly the maximum length is accepted.
    if (!description || strlen(description) > AcDb::kMaxLayerDescriptionLength) {
        return Acad::eInvalidInput;
    }
    if (!isWriteEnabled()) {
        return Acad::eNotOpenForWrite;
    }
    char* copy = nullptr;
    if (*description) {
        copy = copyOnHostHeap(description);
        if (!copy) {
            return Acad::eOutOfMemory;
        }
    }
    // The old text is released only once the new copy exists: running out of memory leaves the
    // description as it was, and a caller may pass in the pointer it got from description().
    AcHeapOperators::freeRawMem(m_description);
    m_description = copy;
    return Acad::eOk;
}
