// LISP functions: recorded and counted; the function code is what the host set.
#include "inspect/host_view_core.h"
#include "hostapi/acui.h"
#include "hostapi/lisp.h"
#include "tests/support/host_reset.h"

#include <gtest/gtest.h>

namespace {
// Defines, registers and undefines LISP functions, then checks the returned status and the host's
// call counters. The fixture resets the host before each test, so the expected counts include just
// the calls made in that test. The last two tests turn to values the host holds itself, the
// function code and the count of UI library initialisations, and reset them halfway with
// hostResetCounters.
int lispFunction() {
    return RTNORM;
}

class Lisp : public ::testing::Test {
protected:
    void SetUp() override { ResetHost(); }
};

// Defined as c:probe, found as C:PROBE and undefined as C:Probe: the name is matched without
// regard to case.
TEST_F(Lisp, DefineRegisterUndefineAreRecorded) {
    EXPECT_EQ(RTNORM, acedDefun("c:probe", 0));
    EXPECT_TRUE(hostLispFunctionDefined("C:PROBE"));
    EXPECT_EQ(RTNORM, acedRegFunc(lispFunction, 0));
    EXPECT_EQ(RTNORM, acedUndef("C:Probe", 0));
    EXPECT_FALSE(hostLispFunctionDefined("c:probe"));
    EXPECT_EQ(1, hostLispCallCount(kHostDefun));
    EXPECT_EQ(1, hostLispCallCount(kHostRegFunc));
    EXPECT_EQ(1, hostLispCallCount(kHostUndef));
    EXPECT_EQ(0, hostLispCallCount(kHostGetFunCode));
}

TEST_F(Lisp, WhatWasNeverDefinedIsNotUndefined) {
    EXPECT_EQ(RTERROR, acedUndef("nie", 0));
    EXPECT_EQ(RTNORM, acedDefun("zwei", 2));
    EXPECT_EQ(RTERROR, acedUndef("zwei", 3)); // another function code
    EXPECT_TRUE(hostLispFunctionDefined("zwei"));
    EXPECT_EQ(RTNORM, acedUndef("zwei", 2));
    EXPECT_EQ(RTERROR, acedDefun(nullptr, 0));
    // Refused calls count too: nie, the wrong code 3 and the matching code 2 make three.
    EXPECT_EQ(3, hostLispCallCount(kHostUndef));
    EXPECT_EQ(2, hostLispCallCount(kHostDefun));
}

TEST_F(Lisp, FunctionCodeIsWhatTheHostSet) {
    const int codes[] = {-1, 0, 5, -1};
    EXPECT_EQ(-1, acedGetFunCode());
    for (int code : codes) {
        hostSetFunCode(code);
        EXPECT_EQ(code, acedGetFunCode()) << code;
    }
    // One call before the loop and four in it.
    EXPECT_EQ(5, hostLispCallCount(kHostGetFunCode));
    hostSetFunCode(4);
    hostResetCounters();
    // Resetting the counters also puts the function code back from 4 to -1.
    EXPECT_EQ(-1, acedGetFunCode());
    EXPECT_EQ(1, hostLispCallCount(kHostGetFunCode));
}

TEST_F(Lisp, UiLibraryInitialisationIsCounted) {
    EXPECT_TRUE(InitAcUiDLL());
    EXPECT_TRUE(InitAcUiDLL());
    EXPECT_EQ(2, hostInitAcUiCount());
    hostResetCounters();
    EXPECT_EQ(0, hostInitAcUiCount());
}
} // namespace
