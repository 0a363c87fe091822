// Many loads and unloads of the module in one process: afterwards no reactor is
// held, nothing of the module is registered, and the process has not grown.
#include "tests/proof/soak_support.h"

#include "emulator/inspect_drawing.h"
#include "emulator/ui_driver.h"
#include "tests/module/module_in_host.h"

#include <stdio.h>

namespace {

using namespace proof;

const int kLoadCycles = 1000;
// Wine's loader keeps a few hundred bytes per load and unload of any DLL; the
// module itself may add nothing that grows with the count.
const size_t kMemoryBound = 2 * 1024 * 1024;

TEST(ModuleSoak, ManyLoadsAndUnloadsLeaveNothingBehind) {
    hostSetAbortEndsProcess(false);
    RemovePresets();
    WriteHatchPresets("Schraffur", "3");
    hostNewDrawing();
    hostUiInstall();
    hostUiSetMode(kHostUiScript);
    hostUiClearRecords();
    const std::string module = ModulePath();
    const HostPicture before = HostPicture::Take();
    const int loadMessages = TranscriptCount("\nBefehl: LAYERVORGABE geladen \n");

    auto cycle = [&](int i) {
        ASSERT_TRUE(hostLoadApp(module.c_str())) << "load " << i << ": " << hostLastLoadError();
        ASSERT_EQ(1, hostEditorReactorCount()) << "load " << i;
        ASSERT_TRUE(PresetCycle(i)) << "load " << i << ": the loaded module did not switch";
        ASSERT_TRUE(hostUnloadApp(module.c_str())) << "unload " << i;
        ASSERT_EQ(0, hostEditorReactorCount()) << "unload " << i;
        ASSERT_FALSE(ModuleCommandRegistered()) << "unload " << i;
        ASSERT_FALSE(ModuleClassRegistered()) << "unload " << i;
    };
    const int warmUp = 20;
    for (int i = 0; i < warmUp; ++i) {
        cycle(i);
        if (HasFatalFailure()) {
            return;
        }
    }
    hostClearTranscript();
    const long heapLive = hostHeapLiveCount();
    const size_t memory = PrivateBytes();
    const double start = Seconds();
    for (int i = warmUp; i < kLoadCycles; ++i) {
        cycle(i);
        if (HasFatalFailure()) {
            return;
        }
        if (i % 100 == 0) {
            hostClearTranscript();
        }
    }
    printf("[ soak    ] %d loads and unloads in %.1f s, private memory %u -> %u bytes\n",
           kLoadCycles - warmUp, Seconds() - start, unsigned(memory), unsigned(PrivateBytes()));
    EXPECT_EQ("", LeftOver());
    EXPECT_EQ(heapLive, hostHeapLiveCount()) << "host heap blocks grew";
    EXPECT_EQ(before.reactors, hostEditorReactorCount());
    EXPECT_EQ(0, hostLoadedAppCount());
    EXPECT_EQ(0, hostUiWindowCount());
    EXPECT_EQ(0, loadMessages);
    const size_t grown = PrivateBytes() > memory ? PrivateBytes() - memory : 0;
    EXPECT_LE(grown, kMemoryBound) << "private memory grew by " << grown << " bytes";
    hostNewDrawing();
    hostClearTranscript();
    RemovePresets();
}

} // namespace
