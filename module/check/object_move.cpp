/*
 * Opens each listed object for write, puts it on the given layer and, if asked, resets its own
 * look to by layer. Each object ends in exactly one of the three counts, so together they give the
 * size of the list, and a failure does not stop the rest.
 */
#include "check/object_move.h"

#include "hostapi/entity.h"
#include "layers/opened_object.h"
#include "presets/preset_text.h"

#include <windows.h>

namespace {

const char kByLayerLinetype[] = "ByLayer";
// 256 is the colour index that stands for by layer.
const Adesk::UInt16 kByLayerColour = 256;

void ShowLayerLook(AcDbEntity* entity) {
    if (entity->colorIndex() != kByLayerColour) {
        entity->setColorIndex(kByLayerColour);
    }
    const char* linetype = entity->linetype();
    // A missing linetype name counts as not by layer and is set as well.
    if (!linetype || !SameHostName(linetype, kByLayerLinetype)) {
        entity->setLinetype(kByLayerLinetype);
    }
    if (entity->lineWeight() != AcDb::kLnWtByLayer) {
        entity->setLineWeight(AcDb::kLnWtByLayer);
    }
}

} // namespace

MoveOutcome MoveObjects(const ObjectList& objects, AcDbObjectId layer, bool byLayerLook) {
    MoveOutcome outcome;
    for (const AcDbObjectId& id : objects) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) {
            ++outcome.failed;
            continue;
        }
        OpenedObject entityOpen(entity);
        switch (entity->setLayer(layer)) {
        case Acad::eOk:
            ++outcome.moved;
            if (byLayerLook) {
                ShowLayerLook(entity);
            }
            break;
        case Acad::eOnLockedLayer:
            ++outcome.stayedLocked;
            break;
        default:
            ++outcome.failed;
            break;
        }
    }
    return outcome;
}
