// The drawing messages of OPEN, as a loaded application hears them (the loader's
// probe, which says whether the packet is the working drawing of that moment).
#include "inspect/dxf_open_api.h"
#include "inspect/host_view_core.h"
#include "inspect/host_view_drawing.h"
#include "tests/dxfopen/open_support.h"
#include "tests/support/host_reset.h"
#include "tests/support/test_paths.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Both texts start at the line break and include the bracketed word, so a message reported without
// that word is not found and fails the first test.
const char kUnload[] = "\nProbe: kUnloadDwgMsg (Zeichnung)";
const char kLoad[] = "\nProbe: kLoadDwgMsg (Zeichnung)";

class OpenMessages : public ::testing::Test {
protected:
    void SetUp() override {
        hostRegisterDrawingCommands();
        hostRegisterOpenCommands();
        ResetHost();
        ASSERT_TRUE(hostLoadApp(besideTest("probe_app.arx").c_str())) << hostLastLoadError();
        // Drops whatever loading the probe wrote, so that a message found later comes from the
        // test's own OPEN.
        hostClearTranscript();
    }
    void TearDown() override {
        // Unloading comes before the count, so an object still open after it is counted too.
        hostUnloadApp("probe_app.arx");
        EXPECT_EQ(0, hostOpenObjectCount());
    }
};

TEST_F(OpenMessages, OldDrawingIsUnloadedThenTheNewOneLoaded) {
    std::string file = testFolder() + "files\\r2000.dxf";
    ASSERT_EQ(kHostCommandEnded, runWith("OPEN", {file.c_str()})) << hostTranscript();
    std::string said = hostTranscript();
    size_t unload = said.find(kUnload);
    size_t load = said.find(kLoad);
    ASSERT_NE(std::string::npos, unload) << said;
    ASSERT_NE(std::string::npos, load) << said;
    EXPECT_LT(unload, load) << said;
    // The first and the last occurrence share a place just when the message appears once; a second
    // one would put rfind further on.
    EXPECT_EQ(said.rfind(kUnload), unload) << "one message each\n" << said;
    EXPECT_EQ(said.rfind(kLoad), load) << "one message each\n" << said;
}

TEST_F(OpenMessages, NoMessageWhenTheFileCannotBeRead) {
    for (const char* name : {"files\\kaputt.dxf", "files\\fehlt.dxf"}) {
        hostClearTranscript();
        std::string file = testFolder() + name;
        EXPECT_EQ(kHostCommandFailed, runWith("OPEN", {file.c_str()})) << name;
        std::string said = hostTranscript();
        // The part both message names share, so either one fails the test, whatever follows it.
        EXPECT_EQ(std::string::npos, said.find("DwgMsg")) << name << "\n" << said;
    }
}

} // namespace
