/*
 * Reads and saves drawings through the host, copying its line of why into reason on failure only,
 * and swaps the working database for the lifetime of an object.
 */
#include "folder/side_drawing.h"

namespace {
// The host's lines are one line of a file's name and a reason.
const size_t kReasonSize = 1024;
} // namespace

// m_services is declared before m_before, so it is already set when the second initializer uses
// it.
WorkingDatabaseSet::WorkingDatabaseSet(AcDbDatabase* drawing)
    : m_services(acdbHostApplicationServices()),
      m_before(m_services ? m_services->workingDatabase() : nullptr) {
    if (m_services && drawing) {
        m_services->setWorkingDatabase(drawing);
    }
}

WorkingDatabaseSet::~WorkingDatabaseSet() {
    // With no earlier database there is nothing to put back, so none is set.
    if (m_services && m_before) {
        m_services->setWorkingDatabase(m_before);
    }
}

std::unique_ptr<AcDbDatabase> ReadSideDrawing(const std::string& path, std::string& reason) {
    char why[kReasonSize] = {};
    AcDbDatabase* drawing = nullptr;
    if (AcDbDatabase::readDxfFile(path.c_str(), drawing, why, sizeof why) != Acad::eOk) {
        reason = why;
        return nullptr;
    }
    return std::unique_ptr<AcDbDatabase>(drawing);
}

bool SaveSideDrawing(AcDbDatabase& drawing, std::string& reason) {
    char why[kReasonSize] = {};
    if (drawing.saveBack(why, sizeof why) != Acad::eOk) {
        reason = why;
        return false;
    }
    return true;
}
