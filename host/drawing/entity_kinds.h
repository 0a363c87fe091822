// The run-time class of each entity the host's commands draw.
#pragma once
#include "hostapi/entity.h"

// A new entity of the class that the command of that name draws, not yet in a
// drawing; every command the host does not name for a class of its own draws an
// AcDbOtherEntity.
AcDbEntity* newEntityOfCommand(const char* command);
