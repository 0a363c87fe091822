// Result buffers and the system variable CLAYER.
#include "tests/drawing/drawing_fixture.h"
#include "hostapi/sysvars.h"

TEST_F(DrawingTest, ClayerGivesAHostCopyOfTheCurrentLayersName) {
    ASSERT_TRUE(hostCreateLayer("Bema\xdf"
                                "ung",
                                2));
    // Set in another case than it was created in. The lookup must match both spellings, yet CLAYER
    // has to give back the one from creation.
    ASSERT_TRUE(hostSetCurrentLayer("BEMA\xdf"
                                    "UNG"));
    for (const char* variable : {"CLAYER", "clayer", "ClAyEr"}) {
        // The buffer starts as RTSHORT, so finding RTSTR later shows that acedGetVar itself
        // changed the type.
        resbuf* rb = acutNewRb(RTSHORT);
        ASSERT_NE(nullptr, rb);
        EXPECT_EQ(1, hostResultBufferLiveCount());
        EXPECT_EQ(RTNORM, acedGetVar(variable, rb)) << variable;
        EXPECT_EQ(RTSTR, rb->restype) << variable;
        ASSERT_NE(nullptr, rb->resval.rstring) << variable;
        EXPECT_STREQ("Bema\xdf"
                     "ung",
                     rb->resval.rstring)
            << "kept as created";
        // This compares addresses, not text. The texts are equal, but the buffer must own its
        // string, since releasing the buffer must not touch the layer's name.
        EXPECT_NE(hostCurrentLayerName(), rb->resval.rstring) << "a copy, not the layer's own";
        EXPECT_EQ(RTNORM, acutRelRb(rb));
        EXPECT_EQ(0, hostResultBufferLiveCount());
    }
}

TEST_F(DrawingTest, UnknownVariablesAreAnErrorAndLeaveTheBuffer) {
    for (const char* variable : {"CLAYERX", "", "LAYER", "CECOLOR"}) {
        resbuf* rb = acutNewRb(RTSHORT);
        // 42 is a marker: a failed read must change neither the type nor the value.
        rb->resval.rint = 42;
        EXPECT_EQ(RTERROR, acedGetVar(variable, rb)) << "\"" << variable << "\"";
        EXPECT_EQ(RTSHORT, rb->restype);
        EXPECT_EQ(42, rb->resval.rint);
        acutRelRb(rb);
    }
    EXPECT_EQ(RTERROR, acedGetVar(nullptr, nullptr));
    EXPECT_EQ(0, hostResultBufferLiveCount());
}

TEST_F(DrawingTest, ReleasingAChainGivesBackEveryBufferOnce) {
    resbuf* first = acutNewRb(RTSTR);
    EXPECT_EQ(nullptr, first->resval.rstring) << "a new text buffer holds no text";
    resbuf* second = acutNewRb(RTSHORT);
    // Once linked through rbnext, second belongs to the chain and must not be released separately.
    // Releasing first takes the live count from 2 to 0.
    first->rbnext = second;
    acedGetVar("CLAYER", second);
    EXPECT_EQ(2, hostResultBufferLiveCount());
    EXPECT_EQ(RTNORM, acutRelRb(first));
    EXPECT_EQ(0, hostResultBufferLiveCount());

    resbuf foreign = {};
    EXPECT_EQ(RTERROR, acutRelRb(&foreign)) << "not the host's buffer";
    EXPECT_EQ(RTNORM, acutRelRb(nullptr));
}

TEST_F(DrawingTest, SettingClayerFollowsTheLayerRules) {
    ASSERT_TRUE(hostCreateLayer("Text", 4));
    ASSERT_TRUE(hostCreateLayer("Eis", 4));
    ASSERT_TRUE(hostSetLayerFrozen("Eis", true));
    struct Case {
        const char* value;
        int expected;
        const char* currentAfter;
    };
    // The rows run in order on one drawing. "text" makes Text current, the frozen Eis and the
    // absent Fehlt are refused and leave Text current, and "0" then succeeds. Moving a row changes
    // what currentAfter must be.
    const Case cases[] = {
        {"text", RTNORM, "Text"},
        {"Eis", RTERROR, "Text"},
        {"Fehlt", RTERROR, "Text"},
        {"0", RTNORM, "0"},
    };
    for (const Case& c : cases) {
        resbuf* rb = acutNewRb(RTSTR);
        rb->resval.rstring = const_cast<char*>(c.value);
        EXPECT_EQ(c.expected, acedSetVar("CLAYER", rb)) << c.value;
        EXPECT_STREQ(c.currentAfter, hostCurrentLayerName()) << c.value;
        // The buffer only borrowed the string literal. It is taken out again before the release,
        // which would otherwise treat it as text the buffer owns.
        rb->resval.rstring = nullptr;
        acutRelRb(rb);
    }
}
