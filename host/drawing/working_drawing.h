// The one drawing the user works in: made when hostcore loads, replaced by
// hostNewDrawing or by a drawing opened from a file.
#pragma once
#include "hostapi/database.h"

#include <memory>

AcDbDatabase* workingDrawing();
void replaceWorkingDrawing();
// The drawing becomes the working drawing; the one before it is deleted.
void installWorkingDrawing(std::unique_ptr<AcDbDatabase> drawing);

// For its life the drawing is the one the host's own code takes as the working
// drawing (the file writers, SAVE's code); then the working drawing and the
// database the module works on are back as they were. For a drawing that is not
// open, saved through SAVE's own code. The drawing stays its owner's.
class WorkingDrawingLent {
public:
    explicit WorkingDrawingLent(AcDbDatabase& drawing);
    ~WorkingDrawingLent();
    WorkingDrawingLent(const WorkingDrawingLent&) = delete;
    WorkingDrawingLent& operator=(const WorkingDrawingLent&) = delete;

private:
    std::unique_ptr<AcDbDatabase> m_lent;
    AcDbDatabase* m_servicesBefore;
};
