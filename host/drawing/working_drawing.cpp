#include "drawing/working_drawing.h"
#include "drawing/drawing_classes.h"
#include "inspect/host_view_drawing.h"

#include <memory>

namespace {
struct DrawingSession {
    AcDbHostApplicationServices services;
    std::unique_ptr<AcDbDatabase> drawing{new AcDbDatabase};

    DrawingSession() { services.hostSetWorkingDatabase(drawing.get()); }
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
    installWorkingDrawing(std::unique_ptr<AcDbDatabase>(new AcDbDatabase));
}

void installWorkingDrawing(std::unique_ptr<AcDbDatabase> drawing) {
    DrawingSession& current = session();
    current.services.hostSetWorkingDatabase(nullptr);
    current.drawing = std::move(drawing);
    current.services.hostSetWorkingDatabase(current.drawing.get());
}
