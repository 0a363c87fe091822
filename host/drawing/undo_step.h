// What one command changed in a drawing, kept so that U can put it back and REDO
// bring it again. A step holds the other value of what changed (before the step
// while it is done, after it while it is undone): undoing and redoing both swap
// it with the drawing's. It grows with what the command changed, not with the
// drawing: an entity whose look changed costs one EntityLook, a record made only
// its place at the end of its table.
#pragma once
#include "hostapi/block_table.h"
#include "hostapi/database.h"
#include "hostapi/entity.h"
#include "drawing/block_list.h"

#include <stddef.h>
#include <string>
#include <vector>

// An entity's layer and its own look: all that can change of an entity once it is
// drawn (its points and text have no setter).
struct EntityLook {
    AcDbEntity* entity;
    AcDbObjectId layer;
    const char* linetype;
    // Every weight an entity may have lies between -3 and 211.
    short lineWeight;
    Adesk::UInt16 colorIndex;

    static EntityLook of(const AcDbEntity& entity);
    bool sameAs(const AcDbEntity& entity) const;
    void swapWith(AcDbEntity& entity);
};

// Every property of a layer, its name among them.
struct LayerState {
    AcDbLayerTableRecord* layer;
    // The name, a zero, the description: one text, so that a state of a layer
    // with short texts needs no memory of its own for them.
    std::string texts;
    AcDbObjectId linetype;
    AcDb::LineWeight lineWeight;
    AcCmColor color;
    unsigned char flags;

    static LayerState of(const AcDbLayerTableRecord& layer);
    bool sameAs(const AcDbLayerTableRecord& layer) const;
    // The layer is given this state through its own setters, so that its table
    // finds it under the name it gets; the drawing's current layer must already be
    // the one of the state's side (a current layer cannot be frozen).
    void swapWith(AcDbLayerTableRecord& layer);
};

// A linetype's name and description (its pattern has no setter).
struct LinetypeState {
    AcDbLinetypeTableRecord* linetype;
    std::string texts; // the name, a zero, the description

    static LinetypeState of(const AcDbLinetypeTableRecord& linetype);
    bool sameAs(const AcDbLinetypeTableRecord& linetype) const;
    void swapWith(AcDbLinetypeTableRecord& linetype);
};

struct UndoStep {
    // The command's global name, as U names the step.
    std::string command;
    // What changed of what the drawing had before the step.
    BlockList<EntityLook> looks;
    std::vector<LayerState> layers;
    std::vector<LinetypeState> linetypes;
    bool currentLayerChanged = false;
    AcDbObjectId currentLayer;
    // What the step made: the last ones of model space, the layer table and the
    // linetype table, as the drawing adds there only at the end and removes
    // nothing but what an undo takes back, newest first.
    size_t newEntities = 0;
    size_t newLayers = 0;
    size_t newLinetypes = 0;
    // While the step is undone, what it made, taken out of the drawing and kept
    // here for a redo; deleted with the step.
    std::vector<AcDbEntity*> takenEntities;
    std::vector<AcDbLayerTableRecord*> takenLayers;
    std::vector<AcDbLinetypeTableRecord*> takenLinetypes;

    UndoStep() = default;
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;
    ~UndoStep();

    bool changesNothing() const;
    // Bytes it holds, itself included.
    size_t bytes() const;
    // The objects whose change it holds.
    size_t objects() const;
};
