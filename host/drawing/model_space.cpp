/*
 * Draws what a command gathered into the working drawing and gives access to the entities there.
 * Drawing opens the block table, then model space for write, and the guards close them in reverse
 * order on every way out.
 */
#include "drawing/model_space.h"
#include "drawing/entity_kinds.h"
#include "drawing/opened_object.h"
#include "drawing/working_drawing.h"
#include "drawing/host_side.h"

bool drawIntoModelSpace(const HostEntity& gathered) {
    AcDbDatabase* drawing = workingDrawing();
    AcDbBlockTable* blocks = nullptr;
    if (drawing->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) {
        return false;
    }
    OpenedObject blocksOpen(blocks);
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (blocks->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForWrite) != Acad::eOk) {
        return false;
    }
    OpenedObject modelSpaceOpen(modelSpace);
    AcDbEntity* entity = newEntityOfCommand(gathered.kind.c_str());
    HostSide::EntityData& data = HostSide::data(*entity);
    data.kind = gathered.kind;
    data.layer = drawing->clayer();
    data.points = gathered.points;
    data.text = gathered.text;
    AcDbObjectId id;
    if (modelSpace->appendAcDbEntity(id, entity) != Acad::eOk) {
        // An entity that was not appended belongs to no drawing, so it is deleted here.
        delete entity;
        return false;
    }
    // Once appended, the entity belongs to the drawing; only its open is given up.
    entity->close();
    return true;
}

const std::vector<AcDbEntity*>& modelSpaceEntities() {
    return HostSide::contents(*HostSide::impl(*workingDrawing()).modelSpace).entities;
}
