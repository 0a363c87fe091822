// The drawing's changed flag, which OPEN and QUIT ask before they discard a
// drawing, and its undo, which hears of every change as the flag does.
#pragma once
#include "drawing/database_impl.h"
#include "drawing/host_side.h"

// An object of the drawing was closed after a write, or its current layer changed.
void markDrawingChanged(HostSide::DatabaseImpl& drawing);
// The drawing is as it was made, read from its file or saved: nothing to lose.
void markDrawingUnchanged(AcDbDatabase& drawing);
// A resident object is opened for write: its undo takes its state; and closed
// after it.
void noteOpenForWrite(AcDbObject& object);
void noteClosedAfterWrite(const AcDbObject& object);
