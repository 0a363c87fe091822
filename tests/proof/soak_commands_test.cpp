// Many preset command cycles in one process: afterwards nothing may be left open
// or held, and the process may not have grown.
#include "tests/proof/soak_support.h"

#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"

#include <stdio.h>

namespace {

using namespace scene;

// A fixed number of cycles, so that what the soak proves does not depend on how
// busy the machine is.
const int kPresetCycles = 20000;
const int kCyclesPerBlock = 1000;
// The cycles leave the process exactly as large as it was here; a leak of a
// dozen bytes per cycle (240 KB over the run) would pass this bound.
const size_t kMemoryBound = 128 * 1024;

// The fixed number of cycles after a warm-up, checked block by block; afterwards
// nothing may be left open or held, and the process may not have grown.
void SoakCycles(bool (*cycle)(int), const char* what) {
    for (int i = 0; i < kCyclesPerBlock; ++i) {
        ASSERT_TRUE(cycle(i)) << "warm-up cycle " << i;
    }
    hostClearTranscript();
    const long heapLive = hostHeapLiveCount();
    const int buffers = hostResultBufferLiveCount();
    const size_t memory = PrivateBytes();
    ASSERT_GT(memory, size_t(0)) << "the process's private memory cannot be read";

    std::vector<double> blockSeconds;
    const double start = Seconds();
    int done = 0;
    while (done < kPresetCycles) {
        const double blockStart = ThreadSeconds();
        for (int i = 0; i < kCyclesPerBlock; ++i, ++done) {
            ASSERT_TRUE(cycle(done)) << "cycle " << done;
        }
        blockSeconds.push_back(ThreadSeconds() - blockStart);
        // The host keeps its whole command line; a long session must trim it.
        hostClearTranscript();
        ASSERT_EQ("", LeftOver()) << "after cycle " << done;
    }
    printf("[ soak    ] %d %s command cycles in %.1f s (%.1f us of processor time each), "
           "private memory %u -> %u bytes\n",
           done, what, Seconds() - start, 1e6 * Median(blockSeconds) / kCyclesPerBlock,
           unsigned(memory), unsigned(PrivateBytes()));
    ::testing::Test::RecordProperty("preset_cycles", done);

    EXPECT_EQ(0, hostUiWindowCount()) << "a window opened during the soak";
    EXPECT_EQ(heapLive, hostHeapLiveCount()) << "host heap blocks grew";
    EXPECT_EQ(buffers, hostResultBufferLiveCount());
    const size_t grown = PrivateBytes() > memory ? PrivateBytes() - memory : 0;
    EXPECT_LE(grown, kMemoryBound) << "private memory grew by " << grown << " bytes";
    // A cycle that costs more as the session goes on scans something that grows.
    // Processor time, not the wall clock, so other programs on the machine do not
    // count; the slack covers the clock's granularity.
    ASSERT_GE(blockSeconds.size(), size_t(5));
    const std::vector<double> first(blockSeconds.begin(), blockSeconds.begin() + 3);
    const std::vector<double> last(blockSeconds.end() - 3, blockSeconds.end());
    EXPECT_LE(Median(last), 3.0 * Median(first) + 0.05)
        << "a block of cycles took " << Median(first) << " s of processor time at first and "
        << Median(last) << " s at the end";
}

// [Befehle] and [Optionen] in the file: a hatch (fixed), a multileader (an exact
// key) and a leader (through a pattern) in turn, each ended, cancelled or failed.
const char kExtendedPresets[] = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=3\r\n"
                                "[Befehle]\r\nMLEADER=HilfslinienLayer\r\n"
                                "*LEADER=HilfslinienLayer\r\nRA?=Fehlt\r\n"
                                "[HilfslinienLayer]\r\nLayername=Hilfslinien\r\nLayerfarbe=8\r\n"
                                "[Optionen]\r\nAuftauen=1\r\nZuruecksetzen=1\r\n";

bool MappedCycle(int i) {
    static const HostEditorEvent ends[] = {kHostEventCommandEnded, kHostEventCommandCancelled,
                                           kHostEventCommandFailed};
    static const char* const commands[][2] = {
        {"HATCH", "Schraffur"}, {"MLEADER", "Hilfslinien"}, {"LEADER", "Hilfslinien"}};
    const char* const* command = commands[i % 3];
    hostNotifyEditor(kHostEventCommandWillStart, command[0]);
    const bool switched = CurrentLayer() == command[1];
    hostNotifyEditor(ends[(i / 3) % 3], command[0]);
    return switched && CurrentLayer() == "0";
}

} // namespace

TEST_F(ModuleFixture, ManyPresetCommandCyclesLeaveNothingBehind) {
    WriteHatchPresets("Schraffur", "3");
    SoakCycles(PresetCycle, "preset");
}

TEST_F(ModuleFixture, ManyMappedCommandCyclesWithOptionsLeaveNothingBehind) {
    WritePresets(kExtendedPresets);
    SoakCycles(MappedCycle, "fixed and mapped");
}
