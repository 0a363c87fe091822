#include "drawing/working_drawing.h"
#include "drawing/drawing_classes.h"
#include "drawing/host_side.h"
#include "inspect/host_view_drawing.h"

#include <memory>

namespace {
struct DrawingSession {
    AcDbHostApplicationServices services;
    std::unique_ptr<AcDbDatabase> drawing = HostSide::newDatabase();

    DrawingSession() { HostSide::setWorkingDatabase(services, drawing.get()); }
};

// Lives as long as the process: a module may still reach the drawing from its
// static destructors at process exit, after hostcore's own statics have gone.
DrawingSession& session() {
    static DrawingSession* const theSession = new DrawingSession;
    return *theSession;
}

// Everything exists before the first module is loaded.
struct DrawingAtLoad {
    DrawingAtLoad() {
        for (int i = 0; i < kDrawingClassCount; ++i) {
            drawingClass(static_cast<DrawingClass>(i));
        }
        s_pServices = &session().services;
        hostRegisterDrawingCommands();
    }
} const drawingAtLoad;
} // namespace

AcDbDatabase* workingDrawing() {
    return session().drawing.get();
}

void replaceWorkingDrawing() {
    installWorkingDrawing(HostSide::newDatabase());
}

void installWorkingDrawing(std::unique_ptr<AcDbDatabase> drawing) {
    DrawingSession& current = session();
    HostSide::setWorkingDatabase(current.services, nullptr);
    current.drawing = std::move(drawing);
    HostSide::setWorkingDatabase(current.services, current.drawing.get());
}

WorkingDrawingLent::WorkingDrawingLent(AcDbDatabase& drawing)
    : m_lent(&drawing), m_servicesBefore(session().services.workingDatabase()) {
    DrawingSession& current = session();
    current.drawing.swap(m_lent);
    HostSide::setWorkingDatabase(current.services, current.drawing.get());
}

WorkingDrawingLent::~WorkingDrawingLent() {
    DrawingSession& current = session();
    current.drawing.swap(m_lent);
    HostSide::setWorkingDatabase(current.services, m_servicesBefore);
    // The lent drawing is its owner's again.
    m_lent.release();
}
