// The host's commands draw into model space through its block table record.
#pragma once
#include "drawing/database_impl.h"

// Appends an entity of the gathered kind, points and text on the current layer to
// the working drawing's model space; false, with nothing drawn, when the block
// table or model space is held open by someone else.
bool drawIntoModelSpace(const HostEntity& gathered);

// The working drawing's entities in the order they were drawn.
const std::vector<AcDbEntity*>& modelSpaceEntities();
