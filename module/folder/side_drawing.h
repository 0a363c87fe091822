// A drawing that is not open: read from its file through the host into a database
// of its own, which the module's calls work on while it is set as the working
// database, and which goes with its owner.
#pragma once
#include "hostapi/database.h"

#include <memory>
#include <string>

// While it lives, the drawing is the database the module's calls work on; then
// the one before it is again.
class WorkingDatabaseSet {
public:
    explicit WorkingDatabaseSet(AcDbDatabase* drawing);
    ~WorkingDatabaseSet();
    WorkingDatabaseSet(const WorkingDatabaseSet&) = delete;
    WorkingDatabaseSet& operator=(const WorkingDatabaseSet&) = delete;

private:
    AcDbHostApplicationServices* m_services;
    AcDbDatabase* m_before;
};

// The file read into a database of its own; null with the host's line of why.
std::unique_ptr<AcDbDatabase> ReadSideDrawing(const std::string& path, std::string& reason);
// Written back over its file; false with the host's line of why.
bool SaveSideDrawing(AcDbDatabase& drawing, std::string& reason);
