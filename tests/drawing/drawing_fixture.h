// Every test starts on a fresh drawing with an empty transcript.
#pragma once
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "hostapi/database.h"
#include "tests/support/host_reset.h"

#include <gtest/gtest.h>

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override { ResetHost(); }
    // This runs even after a failed ASSERT, so a test that stops early with a table or record open
    // reports that as well.
    void TearDown() override { EXPECT_EQ(0, hostOpenObjectCount()) << "an object was left open"; }

    AcDbDatabase* drawing() { return acdbHostApplicationServices()->workingDatabase(); }

    AcDbLayerTable* openTable(AcDb::OpenMode mode) {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(Acad::eOk, drawing()->getLayerTable(table, mode));
        return table;
    }

    HostLayerInfo layer(const char* name) {
        HostLayerInfo info = {};
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value;
        // the test goes on after an unknown name.
        EXPECT_TRUE(hostGetLayerInfo(name, &info)) << "no layer " << name;
        return info;
    }
};
