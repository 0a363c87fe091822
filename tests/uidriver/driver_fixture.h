// Every UI driver test starts with the driver installed in script mode, no queued
// input, no reader (so the queue's end is the end of input) and nothing recorded.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "inspect/host_view_core.h"
#include "inspect/ui_driver.h"
#include "tests/support/host_reset.h"

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostUiInstall();
        ResetHost();
    }
    void TearDown() override {
        hostClearInput();
        hostUiSetMode(kHostUiScript);
    }
    static void Lines(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            hostPushInput(line);
        }
    }
    static HostUiRecord Record(int index) {
        HostUiRecord record = {};
        EXPECT_TRUE(hostUiWindowRecord(index, &record)) << "record " << index;
        return record;
    }
    static std::string Transcript() { return hostTranscript(); }
};
