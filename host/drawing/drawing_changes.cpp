/*
 * Keeps a drawing's modified flag and its undo history in step, and passes the opening and closing
 * of objects for write on to that history.
 */
#include "drawing/drawing_changes.h"
#include "drawing/host_side.h"
#include "drawing/undo_history.h"

void markDrawingChanged(HostSide::DatabaseImpl& drawing) {
    drawing.modified = true;
    drawing.undo->noteChange();
}

void markDrawingUnchanged(AcDbDatabase& drawing) {
    HostSide::DatabaseImpl& impl = HostSide::impl(drawing);
    impl.modified = false;
    impl.undo->noteSaved();
}

void noteOpenForWrite(AcDbObject& object) {
    // An object that belongs to no drawing yet is passed over.
    if (AcDbDatabase* drawing = object.database()) {
        HostSide::impl(*drawing).undo->noteOpenForWrite(object);
    }
}

void noteClosedAfterWrite(const AcDbObject& object) {
    if (AcDbDatabase* drawing = object.database()) {
        HostSide::impl(*drawing).undo->noteClosedAfterWrite(object);
    }
}
