/*
 * Puts the host into a known state, feeds it commands with prepared answers, and reads back
 * account files and model space for the OPEN tests. The reset functions register the commands
 * first and then reset the host, and the fixture ends by checking that no object stayed open.
 * Whatever is opened for a walk is therefore closed on every path, including the failing ones.
 */
#include "tests/dxfopen/open_support.h"
#include "inspect/dxf_api.h"
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/block_table.h"
#include "tests/support/host_reset.h"

#include <fstream>

void OpenTest::SetUp() {
    hostRegisterDrawingCommands();
    hostRegisterOpenCommands();
    ResetHost();
}

void OpenTest::TearDown() {
    EXPECT_EQ(0, hostOpenObjectCount());
}

void ResetHostWithFileCommands() {
    hostRegisterDrawingCommands();
    hostRegisterFileCommands();
    hostRegisterOpenCommands();
    ResetHost();
}

// The answers are queued before the command starts, which then takes them in order. Answers it did
// not take are dropped afterwards, so they cannot reach the next command.
HostCommandOutcome runWith(const char* command, const std::vector<const char*>& answers) {
    for (const char* answer : answers) {
        hostPushInput(answer);
    }
    HostCommandOutcome outcome = hostRunCommand(command);
    hostClearInput();
    return outcome;
}

std::vector<std::vector<std::string>> readTabLines(const std::string& path) {
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // The stream is binary, so the carriage return of a CRLF line end is still there and would
        // stick to the last field.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::vector<std::string> fields;
        size_t start = 0;
        // Empty fields are kept: "a", tab, tab, "b" gives "a", "" and "b". An empty line gives one
        // empty field, so callers may read fields[0] of every line.
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
            fields.push_back(line.substr(start, tab - start));
        }
        fields.push_back(line.substr(start));
        lines.push_back(fields);
    }
    return lines;
}

bool visitModelSpace(const std::function<void(const AcDbEntity&)>& visit) {
    AcDbBlockTable* blocks = nullptr;
    if (acdbHostApplicationServices()->workingDatabase()->getBlockTable(blocks, AcDb::kForRead) !=
        Acad::eOk) {
        ADD_FAILURE() << "no block table";
        return false;
    }
    AcDbBlockTableRecord* modelSpace = nullptr;
    const bool found = blocks->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForRead) == Acad::eOk;
    blocks->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    if (!found || modelSpace->newIterator(it) != Acad::eOk) {
        ADD_FAILURE() << "no model space";
        // The record was opened only if getAt succeeded, so only then is there something to close.
        if (found) {
            modelSpace->close();
        }
        return false;
    }
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        // An entity that cannot be opened is passed over without a failure. The visitor's
        // reference holds only during the call, as the entity is closed right after it.
        if (it->getEntity(entity, AcDb::kForRead) == Acad::eOk) {
            visit(*entity);
            entity->close();
        }
    }
    delete it;
    modelSpace->close();
    return true;
}
