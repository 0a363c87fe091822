// What the OPEN tests share: their fixture, running a command with its answers,
// the lines of an account file, the walk of model space.
#pragma once
#include "hostapi/block_table.h"
#include "hostapi/entity.h"
#include "inspect/host_view_core.h"

#include <functional>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// A fresh drawing with the drawing commands and OPEN; afterwards no object may be
// left open.
class OpenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A fresh drawing with the drawing commands, the file commands and OPEN.
void ResetHostWithFileCommands();

HostCommandOutcome runWith(const char* command, const std::vector<const char*>& answers);
// The file's lines, each split at its tabs; empty when the file is missing.
std::vector<std::vector<std::string>> readTabLines(const std::string& path);

// Each entity of the working drawing's model space in order, open for read; false
// (with a test failure) when model space cannot be walked.
bool visitModelSpace(const std::function<void(const AcDbEntity&)>& visit);

// Through the sdk, as a module does it: the entity at place index of model space,
// open for write, to change.
template <class Change> void changeEntity(int index, Change change) {
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Acad::eOk, acdbHostApplicationServices()->workingDatabase()->getBlockTable(
                             blocks, AcDb::kForRead));
    AcDbBlockTableRecord* modelSpace = nullptr;
    ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForRead));
    blocks->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    ASSERT_EQ(Acad::eOk, modelSpace->newIterator(it));
    for (int i = 0; i < index && !it->done(); ++i) {
        it->step();
    }
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(Acad::eOk, it->getEntity(entity, AcDb::kForWrite));
    change(*entity);
    entity->close();
    delete it;
    modelSpace->close();
}
