// What a preset's colour text means: one reading, as atoi reads it without its
// wrap-around, for the switch, the default -LAYERVORGABE offers and the dialog.
#include "tests/support/module_fixture.h"

#include "dialog/resource.h"
#include "inspect/host_view_drawing.h"
#include "inspect/ui_driver.h"
#include "presets/preset_color.h"
#include "tests/support/module_in_host.h"

#include <limits.h>

namespace {

using namespace scene;

struct ColourCase {
    const char* text;
    int index; // 0: no colour
};

// Both ends of 1 to 255 are here with their neighbours 0 and 256. Leading blanks, a plus sign and
// leading zeros are accepted, and reading stops at the first character that is no digit, so "3.9"
// gives 3.
const ColourCase kColours[] = {
    {"1", 1},
    {"255", 255},
    {"256", 0},
    {"0", 0},
    {"-1", 0},
    {"-0", 0},
    {"rot", 0},
    {" 5", 5},
    {"\t 7", 7},
    {"+2", 2},
    {"007", 7},
    {"12abc", 12},
    {"3.9", 3},
    {"1 2", 1},
    {"- 5", 0},
    {"+-5", 0},
    {"2147483647", 0},
    {"4294967299", 0},  // atoi would wrap it to 3
    {"-4294967295", 0}, // and this to 1
    {"99999999999999999999", 0},
};

TEST(PresetColour, ReadAsAtoiReadsButWithoutWrappingAround) {
    for (const ColourCase& c : kColours) {
        EXPECT_EQ(c.index, PresetColourIndex(c.text)) << "colour text \"" << c.text << "\"";
        // The digits are the index written afresh, not the text trimmed: "007" gives "7", and
        // index 0 gives an empty string.
        EXPECT_EQ(c.index ? std::to_string(c.index) : std::string(), PresetColourDigits(c.text))
            << "colour text \"" << c.text << "\"";
    }
    // The number stops at the limits of long, which has 32 bits on Windows: 4294967299 is 2^32 + 3
    // and becomes LONG_MAX, which is no index from 1 to 255.
    EXPECT_EQ(LONG_MAX, PresetColourNumber("4294967299"));
    EXPECT_EQ(LONG_MIN, PresetColourNumber("-4294967295"));
    EXPECT_EQ(-12, PresetColourNumber("  -12x"));
}

// The control text the dialog showed when it opened.
std::string DialogControlText(int controlId) {
    for (int i = 0; i < hostUiWindowCount(); ++i) {
        HostUiRecord record = {};
        if (!hostUiWindowRecord(i, &record) || record.kind != kHostUiDialog) {
            continue;
        }
        for (int c = 0; c < record.controlCount; ++c) {
            if (record.controls[c].id == controlId) {
                return record.controls[c].text;
            }
        }
    }
    // Differs from an empty text, so a case that expects an empty colour field still fails when no
    // dialog or no such control was recorded.
    return "(no dialog)";
}

class PresetColourInHost : public ModuleFixture {};

TEST_F(PresetColourInHost, OneTextMeansOneColourAtTheSwitchOnTheCommandLineAndInTheDialog) {
    for (const ColourCase& c : kColours) {
        const std::string what = std::string("colour text \"") + c.text + "\"";
        // Each case needs a drawing without the layer Schraffur, because the colour is checked on
        // a layer the switch has just created. The preset file is rewritten too, since the last
        // step of the case before stored a colour in it.
        hostNewDrawing();
        hostUiClearRecords();
        hostClearTranscript();
        WritePresets(std::string("[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=") +
                     c.text + "\r\n");

        EXPECT_EQ(kHostCommandEnded, RunCommand("HATCH", {"1,1"})) << what;
        HostLayerInfo layer = {};
        ASSERT_TRUE(hostGetLayerInfo("Schraffur", &layer)) << what;
        // A text that means no colour leaves the new layer with colour 7, while the command line
        // below offers 1 for the same text.
        EXPECT_EQ(c.index ? c.index : 7, layer.colorIndex) << what;

        EXPECT_EQ(kHostCommandEnded, RunCommand("LAYERVORGABE", {"Abbrechen"})) << what;
        EXPECT_EQ(c.index ? std::to_string(c.index) : std::string(),
                  DialogControlText(IDC_HATCH_COLOR))
            << what;

        // Enter at both prompts stores what was offered; the category's own colour
        // when the text means none.
        const std::string offered = c.index ? std::to_string(c.index) : "1";
        // Drops the output of the two commands before, so that the count of exactly one prompt
        // below is about this command alone.
        hostClearTranscript();
        EXPECT_EQ(kHostCommandEnded, RunCommand("-LAYERVORGABE", {"S", "", ""})) << what;
        EXPECT_EQ(1, TranscriptCount("Farbe f\xFCr Schraffur eingeben (1-255) <" + offered + ">: "))
            << what << ":\n"
            << hostTranscript();
        char stored[64] = {};
        // Reads the file itself: "12abc" must have become "12" and "rot" must have become "1".
        GetPrivateProfileStringA("SchraffurLayer", "Layerfarbe", "", stored, sizeof stored,
                                 PresetPath().c_str());
        EXPECT_EQ(offered, stored) << what;
        EXPECT_EQ("", LeftOver()) << what;
    }
}

} // namespace
