// The objects of one category moved onto its preset layer.
#pragma once
#include "check/model_space_tally.h"

struct MoveOutcome {
    int moved = 0;
    int stayedLocked = 0; // their own layer is locked
    int failed = 0;       // could not be opened for write, or the host refused the move
};

// Each object opened for write in turn and put on the layer; with byLayerLook it
// also gets colour, linetype and lineweight by layer. Objects are changed only
// when they move.
MoveOutcome MoveObjects(const ObjectList& objects, AcDbObjectId layer, bool byLayerLook);
