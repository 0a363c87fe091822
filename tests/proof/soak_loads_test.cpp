// Many loads and unloads of the module in one process: afterwards no reactor is
// held, nothing of the module is registered, and the process has not grown.
#include "tests/proof/soak_support.h"

#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "tests/support/module_in_host.h"
#include "tests/support/host_reset.h"

#include <stdio.h>

namespace {

using namespace scene;

const int kLoadCycles = 1000;

// How many thread-local storage slots the process could still take.
int FreeTlsSlots() {
    std::vector<DWORD> taken;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) {
        taken.push_back(slot);
    }
    for (DWORD slot : taken) {
        TlsFree(slot);
    }
    return int(taken.size());
}
// Wine's loader keeps a few hundred bytes per load and unload of any DLL; the
// module itself may add nothing that grows with the count.
const size_t kMemoryBound = 2 * 1024 * 1024;

TEST(ModuleSoak, ManyLoadsAndUnloadsLeaveNothingBehind) {
    RemovePresets();
    WriteHatchPresets("Schraffur", "3");
    hostUiInstall();
    ResetHost();
    const std::string module = ModulePath();
    const HostPicture before = HostPicture::Take();
    const char loadMessage[] = "\nLAYERVORGABE geladen \n";

    auto cycle = [&](int i) {
        const int messages = TranscriptCount(loadMessage);
        ASSERT_TRUE(hostLoadApp(module.c_str())) << "load " << i << ": " << hostLastLoadError();
        ASSERT_EQ(messages + 1, TranscriptCount(loadMessage)) << "load " << i;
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
    const int tlsSlots = FreeTlsSlots();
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
    const int tlsSlotsAfter = FreeTlsSlots();
    printf("[ soak    ] %d loads and unloads in %.1f s, private memory %u -> %u bytes, "
           "free thread-local storage slots %d -> %d\n",
           kLoadCycles - warmUp, Seconds() - start, unsigned(memory), unsigned(PrivateBytes()),
           tlsSlots, tlsSlotsAfter);
    EXPECT_EQ(tlsSlots, tlsSlotsAfter) << "the module keeps thread-local storage slots";
    EXPECT_EQ("", LeftOver());
    EXPECT_EQ(heapLive, hostHeapLiveCount()) << "host heap blocks grew";
    EXPECT_EQ(before.reactors, hostEditorReactorCount());
    EXPECT_EQ(0, hostLoadedAppCount());
    EXPECT_EQ(0, hostUiWindowCount());
    const size_t grown = PrivateBytes() > memory ? PrivateBytes() - memory : 0;
    EXPECT_LE(grown, kMemoryBound) << "private memory grew by " << grown << " bytes";
    hostNewDrawing();
    hostClearTranscript();
    RemovePresets();
}

} // namespace
