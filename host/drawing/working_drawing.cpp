#include "drawing/working_drawing.h"
#include "core/command_steps.h"
#include "drawing/database_impl.h"
#include "drawing/drawing_classes.h"
#include "drawing/host_side.h"
#include "drawing/undo_history.h"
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

// A command at the command line is one step of the working drawing's undo. A
// command that replaces the drawing (OPEN) ends on the new one, which has no step
// open: the drawing it began on went with its undo.
struct StepsOfTheWorkingDrawing : CommandStepListener {
    void commandBegins(const char* name) override {
        HostSide::impl(*workingDrawing()).undo->commandBegins(name);
    }
    void commandEnds() override { HostSide::impl(*workingDrawing()).undo->commandEnds(); }
};

// Everything exists before the first module is loaded.
struct DrawingAtLoad {
    DrawingAtLoad() {
        for (int i = 0; i < kDrawingClassCount; ++i) {
            drawingClass(static_cast<DrawingClass>(i));
        }
        s_pServices = &session().services;
        static StepsOfTheWorkingDrawing steps;
        setCommandStepListener(&steps);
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
