/*
 * Owns the working drawing together with the services object that points to it. Both are made
 * while the library loads, and a replacement keeps the services object and changes only the
 * database.
 */
#include "emulator/drawing/working_drawing.h"
#include "emulator/drawing/drawing_records.h"

#include <memory>

namespace {
struct DrawingSession {
    AcDbHostApplicationServices services;
    std::unique_ptr<AcDbDatabase> drawing{new AcDbDatabase};

    // The destructor clears the services' pointer before the members go, so it never names a freed
    // drawing.
    DrawingSession() { services.hostSetWorkingDatabase(drawing.get()); }
    ~DrawingSession() { services.hostSetWorkingDatabase(nullptr); }
};

DrawingSession& session() {
    static DrawingSession theSession;
    return theSession;
}

// s_pServices must be set before anyone outside hostcore can look at it.
struct SessionAtLoad {
    SessionAtLoad() { s_pServices = &session().services; }
} const sessionAtLoad;
} // namespace

AcDbHostApplicationServices* s_pServices = nullptr;

AcDbDatabase* workingDrawing() {
    return session().drawing.get();
}

void replaceWorkingDrawing() {
    DrawingSession& current = session();
    // Unhooked first, because reset deletes the old database.
    current.services.hostSetWorkingDatabase(nullptr);
    current.drawing.reset(new AcDbDatabase);
    current.services.hostSetWorkingDatabase(current.drawing.get());
}
