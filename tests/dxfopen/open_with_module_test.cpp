// The real module after OPEN: it hears of the new drawing, switches a hatch to the
// preset layer of the opened drawing and puts the file's current layer back.
#include "tests/support/module_fixture.h"

#include "inspect/dxf_open_api.h"
#include "inspect/host_view_drawing.h"
#include "tests/support/test_paths.h"

namespace {

using namespace scene;

class OpenWithModule : public ModuleFixture {};

TEST_F(OpenWithModule, HatchOnAnOpenedDrawingGoesToThePresetLayer) {
    hostRegisterOpenCommands();
    WriteHatchPresets("Schraffur", "3");
    std::string file = testFolder() + "files\\r2018.dxf";
    ASSERT_EQ(kHostCommandEnded, RunCommand("OPEN", {file})) << hostTranscript();
    EXPECT_EQ("Bema\xdfung", CurrentLayer()) << "the file's $CLAYER";
    int before = hostEntityCount();
    EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"}));
    EXPECT_EQ(before + 1, hostEntityCount());
    EXPECT_EQ("Schraffur", LastEntityLayer()) << "the hatch belongs on the preset layer";
    EXPECT_EQ("Bema\xdfung", CurrentLayer()) << "the file's current layer comes back";
    HostLayerInfo layer = {};
    ASSERT_TRUE(hostGetLayerInfo("Schraffur", &layer));
    EXPECT_EQ(1, layer.colorIndex) << "the file's layer keeps its own colour";
    EXPECT_EQ("", LeftOver());
}

// A pattern of [Befehle] that would take every command leaves OPEN alone: the
// drawing it replaces gets no preset layer, so there is nothing to discard.
TEST_F(OpenWithModule, APatternDoesNotTakeOpen) {
    hostRegisterOpenCommands();
    WritePresets("[HilfslinienLayer]\r\nLayername=Hilfslinien\r\nLayerfarbe=8\r\n"
                 "[Befehle]\r\n*=HilfslinienLayer\r\n");
    std::string file = testFolder() + "files\\r2018.dxf";
    for (const char* command : {"OPEN", "DXFIN"}) {
        hostClearTranscript();
        ASSERT_EQ(kHostCommandEnded, RunCommand(command, {file})) << command << hostTranscript();
        EXPECT_EQ(std::string::npos, std::string(hostTranscript()).find("Verwerfen?"))
            << command << "\n"
            << hostTranscript();
        EXPECT_EQ("Bema\xdfung", CurrentLayer()) << command;
        EXPECT_FALSE(HasLayer("Hilfslinien")) << command;
    }
    EXPECT_EQ("", LeftOver());
}

} // namespace
