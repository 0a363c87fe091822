// Loading and unloading the module many times in one process leaves nothing behind.
#include <gtest/gtest.h>

#include "inspect/host_view_core.h"
#include "tests/support/module_in_host.h"
#include "tests/support/host_reset.h"

namespace {

TEST(ModuleCycles, HundredLoadsAndUnloadsLeaveNothing) {
    ResetHost();
    const std::string path = ModulePath();
    // The class must be unknown at the start, or its absence after the last unload would prove
    // nothing.
    const int classesBefore = hostClassRegistered("DorqCommandReactor") ? 1 : 0;
    ASSERT_EQ(0, classesBefore);
    for (int cycle = 0; cycle < 100; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        hostClearTranscript();
        ASSERT_TRUE(hostLoadApp(path.c_str())) << hostLastLoadError();
        EXPECT_EQ(1, TranscriptCount("\nLAYERVORGABE geladen \n"));
        ASSERT_TRUE(hostUnloadApp(path.c_str())) << hostLastLoadError();
        // A null handle means Windows has really unmapped the DLL; a reference kept by one cycle
        // would stop the test at that cycle.
        ASSERT_EQ(nullptr, GetModuleHandleA("Dorqmorvane.arx"));
    }
    EXPECT_EQ(0, hostLoadedAppCount());
    EXPECT_FALSE(hostClassRegistered("DorqCommandReactor"));
    EXPECT_EQ(0, hostCommandCountInGroup("Dorqmorvane"));
    HostCommandInfo info = {};
    EXPECT_FALSE(hostFindCommand("Layervorgabe", &info));
    EXPECT_EQ(0, hostEditorReactorCount());
    // Adds and removes must balance over the whole run, whatever their number per load; the
    // initialisation below is counted once per load, hence 100.
    EXPECT_EQ(hostEditorCallCount(kHostAddReactor), hostEditorCallCount(kHostRemoveReactor));
    EXPECT_EQ(0, hostAbortCount()) << hostLastAbortMessage();
    EXPECT_EQ(100, hostInitAcUiCount());
}

} // namespace
