// An entity's own colour, linetype and lineweight, and the rule that a locked
// layer keeps what is on it as it is.
#include "hostapi/entity.h"
#include "drawing/database_impl.h"
#include "drawing/host_side.h"
#include "drawing/lineweights.h"

#include <windows.h>

namespace {
const char kByLayer[] = "ByLayer";
const char kByBlock[] = "ByBlock";
const Adesk::UInt16 kColorByLayer = 256;

// eOk when the entity may change: open for write, in a drawing, not on a locked layer.
Acad::ErrorStatus mayChange(const AcDbEntity& entity) {
    if (!entity.isWriteEnabled()) {
        return Acad::eNotOpenForWrite;
    }
    const AcDbDatabase* db = entity.database();
    if (!db) {
        return Acad::eNotInDatabase;
    }
    const AcDbLayerTableRecord* layer = HostSide::impl(*db).layerById(entity.layerId());
    if (layer && layer->isLocked()) {
        return Acad::eOnLockedLayer;
    }
    return Acad::eOk;
}
} // namespace

Adesk::UInt16 AcDbEntity::colorIndex() const {
    return m_data->colorIndex;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 colorIndex) {
    if (Acad::ErrorStatus status = mayChange(*this)) {
        return status;
    }
    if (colorIndex > kColorByLayer) {
        return Acad::eInvalidInput;
    }
    m_data->colorIndex = colorIndex;
    return Acad::eOk;
}

const char* AcDbEntity::linetype() const {
    return m_data->linetype ? m_data->linetype : kByLayer;
}

Acad::ErrorStatus AcDbEntity::setLinetype(const char* linetypeName) {
    if (Acad::ErrorStatus status = mayChange(*this)) {
        return status;
    }
    if (!linetypeName) {
        return Acad::eInvalidInput;
    }
    if (lstrcmpiA(linetypeName, kByLayer) == 0) {
        m_data->linetype = nullptr;
        return Acad::eOk;
    }
    if (lstrcmpiA(linetypeName, kByBlock) == 0) {
        m_data->linetype = kByBlock;
        return Acad::eOk;
    }
    HostSide::DatabaseImpl& drawing = HostSide::impl(*database());
    const AcDbLinetypeTableRecord* record = drawing.linetypeByName(linetypeName);
    const char* name = nullptr;
    if (!record || record->getName(name) != Acad::eOk || !name) {
        return Acad::eKeyNotFound;
    }
    m_data->linetype = drawing.names.kept(name);
    return Acad::eOk;
}

AcDb::LineWeight AcDbEntity::lineWeight() const {
    return m_data->lineWeight;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight weight) {
    if (Acad::ErrorStatus status = mayChange(*this)) {
        return status;
    }
    // A layer may have a standard weight or the default; an entity also its
    // layer's or its block's.
    if (weight != AcDb::kLnWtByLayer && weight != AcDb::kLnWtByBlock &&
        !isLayerLineWeight(weight)) {
        return Acad::eInvalidInput;
    }
    m_data->lineWeight = weight;
    return Acad::eOk;
}
