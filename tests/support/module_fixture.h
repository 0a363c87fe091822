// The real module in the host, with the preset file beside the test
// program, and the checks that prove a run left nothing behind.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inspect/host_view_core.h"
#include "tests/support/preset_file.h"

namespace scene {

// Queues the answer lines, then runs the command as if typed.
HostCommandOutcome RunCommand(const char* command, const std::vector<std::string>& answers);
std::string CurrentLayer();
std::string LastEntityLayer(); // empty when there is no entity
bool HasLayer(const char* name);
// Windows shown since the last clear, as "box:<text>" and "dialog:<caption>".
std::vector<std::string> WindowsShown();

// Bytes the process has committed privately: its heaps and its own allocations.
size_t PrivateBytes();

bool ModuleCommandRegistered();
bool ModuleClassRegistered();

// What is left over between two commands that should not be: an open object,
// a result buffer, a running command, a current layer the drawing lacks. Empty
// when all is well.
std::string LeftOver();

} // namespace scene

class ModuleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    bool m_loaded = false;
    long m_heapLive = 0;
    int m_resultBuffers = 0;
};
