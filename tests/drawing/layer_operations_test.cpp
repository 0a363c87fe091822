// The module's layer operations against the host's drawing.
#include "tests/drawing/drawing_fixture.h"
#include "layers/layer_operations.h"

#include <string>

namespace {
// The leading line break belongs to the message, so the tests can compare whole transcripts
// exactly, repeats included.
const char kExists[] = "\nLayer schon vorhanden !";

// A layer of no further properties, as the switch makes one for a preset without them.
EnsuredLayer EnsurePlainLayer(const char* layerName, int colorIndex) {
    bool linetypeFound = true;
    return EnsureLayer(layerName, colorIndex, LayerProperties(), linetypeFound);
}

class LayerOperationsTest : public DrawingTest {
protected:
    // Runs after every test of this class. The count is taken before the base class tears down, so
    // it shows what the test body itself left behind.
    void TearDown() override {
        EXPECT_EQ(0, hostResultBufferLiveCount()) << "a result buffer was kept";
        DrawingTest::TearDown();
    }
};
} // namespace

TEST_F(LayerOperationsTest, ANewLayerIsThawedOnUnlockedInItsColourAndSilent) {
    long liveBefore = hostHeapLiveCount();
    EnsurePlainLayer("Schraffur", 3);
    HostLayerInfo made = layer("Schraffur");
    EXPECT_STREQ("Schraffur", made.name);
    EXPECT_EQ(3, made.colorIndex);
    EXPECT_FALSE(made.frozen);
    EXPECT_FALSE(made.off);
    EXPECT_FALSE(made.locked);
    EXPECT_FALSE(made.vpdflt);
    EXPECT_FALSE(made.current) << "creating does not switch";
    EXPECT_STREQ("", hostTranscript());
    // Checked apart from the stored colour because the two can differ: a 256 handed over is stored
    // as 7.
    EXPECT_EQ(3, hostLastColorIndexGiven());
    EXPECT_GT(hostHeapLiveCount(), liveBefore) << "the record lives on the host heap";
}

TEST_F(LayerOperationsTest, AnExistingLayerKeepsEverythingAndTheUserIsTold) {
    ASSERT_TRUE(hostCreateLayer("Bemassung", 1));
    ASSERT_TRUE(hostSetLayerFrozen("Bemassung", true));
    ASSERT_TRUE(hostSetLayerOff("Bemassung", true));
    ASSERT_TRUE(hostSetLayerLocked("Bemassung", true));
    struct Case {
        const char* name;
        int color;
    };
    // The spellings differ only in case and must all find the one layer. The colours differ from
    // the stored ones, apart from the 1, so a recoloured layer would show; "0" must keep its 7
    // although 3 is asked for.
    const Case cases[] = {{"Bemassung", 5}, {"BEMASSUNG", 1}, {"bemassung", -1}, {"0", 3}};
    std::string expected;
    for (const Case& c : cases) {
        EnsurePlainLayer(c.name, c.color);
        // The transcript is never cleared here, so the expectation grows with it: after the third
        // case it holds the message three times.
        expected += kExists;
        EXPECT_EQ(expected, hostTranscript()) << c.name;
        EXPECT_EQ(0, hostOpenObjectCount()) << "the table is closed before the message";
    }
    HostLayerInfo kept = layer("Bemassung");
    EXPECT_STREQ("Bemassung", kept.name);
    EXPECT_EQ(1, kept.colorIndex);
    EXPECT_TRUE(kept.frozen);
    EXPECT_TRUE(kept.off);
    EXPECT_TRUE(kept.locked);
    EXPECT_EQ(7, layer("0").colorIndex);
    EXPECT_EQ(2, hostLayerCount());
}

TEST_F(LayerOperationsTest, TheColourReachesTheHostAsItsLow16Bits) {
    struct Case {
        const char* name;
        int given;
        int hostReceives;
        int layerColor;
    };
    // Negative and large values wrap modulo 65536: -1 arrives as 65535, 70000 as 70000 - 65536 =
    // 4464, and -65535 as 1. Of what arrives, 1, 4 and 255 are kept as the layer's colour, while
    // 0, 256, 4464 and 65535 leave the layer with 7.
    const Case cases[] = {
        {"Minus1", -1, 65535, 7}, {"Null", 0, 0, 7},          {"Eins", 1, 1, 1},
        {"Max", 255, 255, 255},   {"ByLayer", 256, 256, 7},   {"Wrap", 65536 + 4, 4, 4},
        {"Big", 70000, 4464, 7},  {"MinusBig", -65535, 1, 1},
    };
    for (const Case& c : cases) {
        EnsurePlainLayer(c.name, c.given);
        EXPECT_EQ(c.hostReceives, hostLastColorIndexGiven()) << c.name;
        EXPECT_EQ(c.layerColor, layer(c.name).colorIndex) << c.name;
    }
    EXPECT_STREQ("", hostTranscript());
}

TEST_F(LayerOperationsTest, ARefusedNameLeavesNothingBehind) {
    const char* refused[] = {"", "a/b", "Text*", "x=y", "a`b"};
    for (const char* name : refused) {
        // Taken anew for each name, so a leak is reported for the name that caused it and does not
        // carry over into the next pass.
        long liveBefore = hostHeapLiveCount();
        long bytesBefore = hostHeapLiveBytes();
        EnsurePlainLayer(name, 3);
        EXPECT_EQ(liveBefore, hostHeapLiveCount()) << "record leaked for \"" << name << "\"";
        EXPECT_EQ(bytesBefore, hostHeapLiveBytes()) << name;
        EXPECT_EQ(0, hostOpenObjectCount()) << name;
    }
    // Only layer "0" is there, so none of the refused names made a layer.
    EXPECT_EQ(1, hostLayerCount());
    EXPECT_STREQ("", hostTranscript());
}

TEST_F(LayerOperationsTest, MakeLayerCurrentTable) {
    ASSERT_TRUE(hostCreateLayer("Text", 4));
    ASSERT_TRUE(hostCreateLayer("Eis", 5));
    ASSERT_TRUE(hostSetLayerFrozen("Eis", true));
    ASSERT_TRUE(hostCreateLayer("Zu", 6));
    ASSERT_TRUE(hostSetLayerLocked("Zu", true));
    struct Case {
        const char* name;
        bool expected;
        const char* currentAfter;
    };
    // The cases run in order on one drawing, so currentAfter depends on the rows before. The
    // frozen "Eis" is refused twice: first "0" stays current, later "Zu" does, which shows that a
    // refusal keeps whatever was current and does not fall back to "0". A locked layer can be made
    // current.
    const Case cases[] = {
        {"", false, "0"},   {"Fehlt", false, "0"},  {"Eis", false, "0"},
        {"0", true, "0"},   {"TEXT", true, "Text"}, {"text", true, "Text"},
        {"Zu", true, "Zu"}, {"Eis", false, "Zu"},   {"0", true, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, MakeLayerCurrent(c.name)) << "\"" << c.name << "\"";
        EXPECT_STREQ(c.currentAfter, hostCurrentLayerName()) << "\"" << c.name << "\"";
        EXPECT_EQ(0, hostOpenObjectCount()) << c.name;
    }
    EXPECT_STREQ("", hostTranscript());
}

TEST_F(LayerOperationsTest, TheCurrentNameComesAsTheHostSpellsIt) {
    EXPECT_EQ("0", GetCurrentLayerName());
    EnsurePlainLayer("TextLayer", 2);
    ASSERT_TRUE(MakeLayerCurrent("TEXTLAYER"));
    EXPECT_EQ("TextLayer", GetCurrentLayerName());
    ASSERT_TRUE(MakeLayerCurrent("0"));
    EXPECT_EQ("0", GetCurrentLayerName());
}

TEST_F(LayerOperationsTest, NothingIsUsedWhileTheTableCannotBeOpened) {
    // Holding the table open for read is enough to make both operations fail, even for "0", which
    // exists.
    AcDbLayerTable* held = openTable(AcDb::kForRead);
    long liveBefore = hostHeapLiveCount();
    EnsurePlainLayer("Gesperrt", 3);
    EXPECT_FALSE(MakeLayerCurrent("0"));
    EXPECT_EQ(liveBefore, hostHeapLiveCount());
    EXPECT_EQ(1, hostOpenObjectCount()) << "only the test's own open";
    held->close();
    HostLayerInfo info;
    EXPECT_FALSE(hostGetLayerInfo("Gesperrt", &info));
    EXPECT_STREQ("", hostTranscript());
    EXPECT_EQ("0", GetCurrentLayerName()) << "reading CLAYER needs no table";
}

TEST_F(LayerOperationsTest, TheSwitchAndRestoreOfOneCommand) {
    // A std::string of its own, so the name outlives the switch to the other layer.
    std::string remembered = GetCurrentLayerName();
    EnsurePlainLayer("Schraffur", 3);
    EXPECT_TRUE(MakeLayerCurrent("Schraffur"));
    EXPECT_STREQ("Schraffur", hostCurrentLayerName());
    EXPECT_TRUE(MakeLayerCurrent(remembered.c_str()));
    EXPECT_STREQ("0", hostCurrentLayerName());
    EnsurePlainLayer("Schraffur", 3);
    // Exactly one message in the whole transcript: the first call made the layer silently, both
    // switches printed nothing, and only the second call met an existing layer.
    EXPECT_STREQ(kExists, hostTranscript());
}
