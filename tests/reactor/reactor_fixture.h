// The real module loaded into the stand-in host, with the preset file beside the
// test program and the UI driver answering from the same input as the commands.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emulator/inspect_core.h"

class ReactorInHost : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::string PresetPath();
    static void WritePresets(const std::string& content);
    static std::string ReadPresets();
    static void WriteHatchPresets(const char* name, const char* colour);

    // Queues the answer lines, then runs the command as if typed.
    static HostCommandOutcome Run(const char* command, const std::vector<std::string>& answers);
    static std::string CurrentLayer();
    // The layer of the entity drawn last; empty when there is none.
    static std::string LastEntityLayer();
    static bool HasLayer(const char* name);
    // The message boxes and dialogs shown since the last clear, as "box:<text>" and
    // "dialog:<caption>".
    static std::vector<std::string> WindowsShown();

private:
    long m_heapLive = 0;
};
