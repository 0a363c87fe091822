// Running commands: notifications in order, outcomes, transparent nesting,
// refusals and unknown names.
#include "inspect/host_view_core.h"
#include "hostapi/commands.h"
#include "tests/core/recording_reactor.h"
#include "tests/support/host_reset.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Carries the name to run into runInner and the findings back out. A depth of -1 means that the
// function which notes it did not run.
struct Nested {
    const char* inner = nullptr;
    HostCommandOutcome innerOutcome = kHostCommandEnded;
    int depthOutside = -1;
    int depthInside = -1;
};

// Global because TOUTER, TTRANS and TPLAIN are registered once with a null context; SetUp starts
// each test with a fresh one.
Nested theNested;

// One function serves several commands: the context given at registration points to the outcome to
// return.
HostCommandOutcome returnOutcome(void* context) {
    return *static_cast<HostCommandOutcome*>(context);
}

// Notes its own depth before the inner run and ends normally whatever the inner outcome is, so a
// refusal inside shows only in innerOutcome.
HostCommandOutcome runInner(void*) {
    theNested.depthOutside = hostCommandDepth();
    theNested.innerOutcome = hostRunCommand(theNested.inner);
    return kHostCommandEnded;
}

HostCommandOutcome noteDepth(void*) {
    theNested.depthInside = hostCommandDepth();
    return kHostCommandEnded;
}

// These are registered by address as a context that is not const, and the commands outlive a
// single test, so they are plain variables with static lifetime.
HostCommandOutcome kEnded = kHostCommandEnded;
HostCommandOutcome kCancelled = kHostCommandCancelled;
HostCommandOutcome kFailed = kHostCommandFailed;
// Not an outcome that a command which did run can sensibly report; the run is expected to turn it
// into a failure.
HostCommandOutcome kOddOutcome = kHostCommandUnknown;

void moduleCommand() {}

// What a module command asks acedSetCommandStatus, and what the host answered.
struct StatusCalls {
    std::vector<int> statuses;
    std::vector<int> answers;
    const char* inner = nullptr; // run inside, after the calls
};

// A module command takes no arguments and returns nothing, so its orders and its findings travel
// through this global.
StatusCalls theStatusCalls;

// The statuses are set before the inner command runs, so the inner one has a chance to disturb
// them if the host mixes the two up.
void setsItsStatus() {
    for (int status : theStatusCalls.statuses) {
        theStatusCalls.answers.push_back(acedSetCommandStatus(status));
    }
    if (theStatusCalls.inner) {
        hostRunCommand(theStatusCalls.inner);
    }
}

// Its answer is added to the same list, behind those of the module command around it. The
// command's own outcome is the return value.
HostCommandOutcome builtinSetsStatus(void*) {
    theStatusCalls.answers.push_back(acedSetCommandStatus(RTCAN));
    return kHostCommandEnded;
}

// The stack entry goes away while its function is still running, so the host cannot count on that
// entry when it sends the closing notification.
void removesItself() {
    acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK)->removeCmd("RunGrp", "Selbstweg");
}

class CommandRun : public ::testing::Test {
protected:
    // Runs once for the whole suite, while ResetHost runs before each test, so the tests need
    // these commands to survive a reset. Only TTRANS and TSETS carry the transparent flag and may
    // run inside another command.
    static void SetUpTestSuite() {
        hostAddBuiltinCommand("TENDED", returnOutcome, &kEnded, 0);
        hostAddBuiltinCommand("TCANCELLED", returnOutcome, &kCancelled, 0);
        hostAddBuiltinCommand("TFAILED", returnOutcome, &kFailed, 0);
        hostAddBuiltinCommand("TODD", returnOutcome, &kOddOutcome, 0);
        hostAddBuiltinCommand("TOUTER", runInner, nullptr, 0);
        hostAddBuiltinCommand("TTRANS", noteDepth, nullptr, ACRX_CMD_TRANSPARENT);
        hostAddBuiltinCommand("TPLAIN", noteDepth, nullptr, 0);
        hostAddBuiltinCommand("TSETS", builtinSetsStatus, nullptr, ACRX_CMD_TRANSPARENT);
    }
    void SetUp() override {
        ResetHost();
        theNested = Nested();
    }
    void TearDown() override {
        // Two tests register "Status" in this group; if it stayed, the second would be refused as
        // a duplicate.
        acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK)->removeGroup("RunGrp");
        // Each run has to give back the depth it took, also when it failed, was refused or removed
        // its own command.
        EXPECT_EQ(0, hostCommandDepth());
    }

    AttachedReactor reactor;
};

// events is the complete expected log, so a missing notification fails the case just as an extra
// one does.
struct OutcomeCase {
    const char* typed;
    HostCommandOutcome outcome;
    const char* events;
};

// Case and surrounding blanks do not matter, and the notifications carry the registered name. At
// the top level an apostrophe is accepted even before TPLAIN, which is not transparent.
TEST_F(CommandRun, EachRunEndsWithExactlyOneOutcomeNotification) {
    const OutcomeCase cases[] = {
        {"TENDED", kHostCommandEnded, "start TENDED, ended TENDED"},
        {"tcancelled", kHostCommandCancelled, "start TCANCELLED, cancelled TCANCELLED"},
        {"TFailed", kHostCommandFailed, "start TFAILED, failed TFAILED"},
        {"TODD", kHostCommandFailed, "start TODD, failed TODD"},
        {"  TENDED  ", kHostCommandEnded, "start TENDED, ended TENDED"},
        {"'TPLAIN", kHostCommandEnded, "start TPLAIN, ended TPLAIN"},
    };
    for (const OutcomeCase& entry : cases) {
        // Each case is compared with a log of its own, so the notifications of the case before
        // must go.
        reactor.clear();
        EXPECT_EQ(entry.outcome, hostRunCommand(entry.typed)) << entry.typed;
        EXPECT_EQ(entry.events, reactor.events()) << entry.typed;
    }
}

TEST_F(CommandRun, ModuleCommandRunsUnderItsGlobalNameInUpperCase) {
    AcEdCommandStack* stack = acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK);
    ASSERT_EQ(Acad::eOk, stack->addCommand("RunGrp", "Vorgabe", "Lokal", 0, moduleCommand, nullptr,
                                           -1, nullptr, nullptr));
    // Global and local name both lead to the command in any case, yet the reactor is told VORGABE
    // each time, even for "LOKAL".
    const char* typed[] = {"Vorgabe", "vorgabe", "LOKAL", "'lokal"};
    for (const char* name : typed) {
        reactor.clear();
        EXPECT_EQ(kHostCommandEnded, hostRunCommand(name)) << name;
        EXPECT_EQ("start VORGABE, ended VORGABE", reactor.events()) << name;
    }
}

// statuses are passed to acedSetCommandStatus in order, and answers holds what each call returns.
// RTERROR can stand in both lists: as a status it makes the command fail, as an answer it says
// that the call was refused.
struct StatusCase {
    const char* name;
    std::vector<int> statuses;
    std::vector<int> answers;
    HostCommandOutcome outcome;
    const char* events;
};

// The last accepted status decides. RTCAN followed by RTNORM ends normally; 42 after RTERROR is
// refused and leaves the failure standing. Without any call the command ends normally.
TEST_F(CommandRun, ModuleCommandEndsAsItsLastStatusSays) {
    AcEdCommandStack* stack = acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK);
    ASSERT_EQ(Acad::eOk, stack->addCommand("RunGrp", "Status", "Status", ACRX_CMD_TRANSPARENT,
                                           setsItsStatus, nullptr, -1, nullptr, nullptr));
    const StatusCase cases[] = {
        {"says nothing", {}, {}, kHostCommandEnded, "start STATUS, ended STATUS"},
        {"cancelled", {RTCAN}, {RTNORM}, kHostCommandCancelled, "start STATUS, cancelled STATUS"},
        {"failed", {RTERROR}, {RTNORM}, kHostCommandFailed, "start STATUS, failed STATUS"},
        {"ended after all",
         {RTCAN, RTNORM},
         {RTNORM, RTNORM},
         kHostCommandEnded,
         "start STATUS, ended STATUS"},
        {"unknown status refused",
         {RTERROR, 42},
         {RTNORM, RTERROR},
         kHostCommandFailed,
         "start STATUS, failed STATUS"},
    };
    for (const StatusCase& c : cases) {
        reactor.clear();
        // Drops the answers of the previous case and any inner command.
        theStatusCalls = StatusCalls();
        theStatusCalls.statuses = c.statuses;
        EXPECT_EQ(c.outcome, hostRunCommand("STATUS")) << "case: " << c.name;
        EXPECT_EQ(c.answers, theStatusCalls.answers) << "case: " << c.name;
        EXPECT_EQ(c.events, reactor.events()) << "case: " << c.name;
    }
}

TEST_F(CommandRun, StatusBelongsToTheInnermostModuleCommandOnly) {
    AcEdCommandStack* stack = acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK);
    ASSERT_EQ(Acad::eOk, stack->addCommand("RunGrp", "Status", "Status", ACRX_CMD_TRANSPARENT,
                                           setsItsStatus, nullptr, -1, nullptr, nullptr));
    theStatusCalls = StatusCalls();
    EXPECT_EQ(RTERROR, acedSetCommandStatus(RTCAN)) << "no command runs";

    // A host command has its own outcome; the module command around it keeps its own.
    reactor.clear();
    // STATUS marks itself failed and is answered RTNORM. TSETS then runs inside it and asks for
    // RTCAN, which is refused with RTERROR. If that call reached the outer command, STATUS would
    // end as cancelled.
    theStatusCalls.statuses = {RTERROR};
    theStatusCalls.inner = "TSETS";
    EXPECT_EQ(kHostCommandFailed, hostRunCommand("STATUS"));
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<int>{RTNORM, RTERROR}), theStatusCalls.answers);
    EXPECT_EQ("start STATUS, start TSETS, ended TSETS, failed STATUS", reactor.events());
}

TEST_F(CommandRun, CommandThatRemovesItselfStillEnds) {
    AcEdCommandStack* stack = acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK);
    ASSERT_EQ(Acad::eOk, stack->addCommand("RunGrp", "Selbstweg", "Selbstweg", 0, removesItself,
                                           nullptr, -1, nullptr, nullptr));
    EXPECT_EQ(kHostCommandEnded, hostRunCommand("SELBSTWEG"));
    EXPECT_EQ("start SELBSTWEG, ended SELBSTWEG", reactor.events());
    // The removal did take effect, although the run still ended in the normal way.
    EXPECT_FALSE(hostFindCommand("SELBSTWEG", nullptr));
}

// Only the inner command differs between cases; TOUTER is expected to end normally in each of
// them.
struct NestingCase {
    const char* inner;
    HostCommandOutcome innerOutcome;
    const char* events;
    const char* printed; // null: nothing
};

// The flag decides and not the apostrophe: "ttrans" nests without one, "'TPLAIN" is refused with
// one. A refused command prints a message but sends no notification, while an unknown name does
// both.
TEST_F(CommandRun, OnlyTransparentCommandsNestInsideARunningOne) {
    const NestingCase cases[] = {
        {"'TTRANS", kHostCommandEnded, "start TOUTER, start TTRANS, ended TTRANS, ended TOUTER",
         nullptr},
        {"ttrans", kHostCommandEnded, "start TOUTER, start TTRANS, ended TTRANS, ended TOUTER",
         nullptr},
        {"'TPLAIN", kHostCommandNotTransparent, "start TOUTER, ended TOUTER",
         "\n** Dieser Befehl kann nicht transparent verwendet werden. **"},
        {"TPLAIN", kHostCommandNotTransparent, "start TOUTER, ended TOUTER",
         "\n** Dieser Befehl kann nicht transparent verwendet werden. **"},
        {"'NIXDA", kHostCommandUnknown, "start TOUTER, unknown NIXDA, ended TOUTER",
         "\nUnbekannter Befehl \"NIXDA\".  HILFE oder ? zeigt die Befehle."},
    };
    for (const NestingCase& entry : cases) {
        reactor.clear();
        hostClearTranscript();
        // Brings depthInside back to -1, so a depth noted in an earlier case cannot pass for this
        // one.
        theNested = Nested();
        theNested.inner = entry.inner;
        EXPECT_EQ(kHostCommandEnded, hostRunCommand("TOUTER")) << entry.inner;
        EXPECT_EQ(entry.innerOutcome, theNested.innerOutcome) << entry.inner;
        EXPECT_EQ(entry.events, reactor.events()) << entry.inner;
        EXPECT_EQ(1, theNested.depthOutside) << entry.inner;
        // Inside TOUTER at depth 1 the inner command runs at 2. If it was refused or unknown,
        // noteDepth did not run and -1 remains.
        EXPECT_EQ(entry.innerOutcome == kHostCommandEnded ? 2 : -1, theNested.depthInside)
            << entry.inner;
        EXPECT_STREQ(entry.printed ? entry.printed : "", hostTranscript()) << entry.inner;
    }
}

// The apostrophe alone does not add a level: with no command around it, the command is at depth 1.
TEST_F(CommandRun, TransparentCommandAloneRunsAtDepthOne) {
    EXPECT_EQ(kHostCommandEnded, hostRunCommand("'TTRANS"));
    EXPECT_EQ(1, theNested.depthInside);
}

TEST_F(CommandRun, UnknownNameIsReportedAndNotified) {
    // Both spellings give the same report: the name is put in upper case and the apostrophe is
    // left out.
    const char* typed[] = {"Gibtsnicht", "'gibtsnicht"};
    for (const char* name : typed) {
        reactor.clear();
        hostClearTranscript();
        EXPECT_EQ(kHostCommandUnknown, hostRunCommand(name)) << name;
        EXPECT_STREQ("\nUnbekannter Befehl \"GIBTSNICHT\".  HILFE oder ? zeigt die Befehle.",
                     hostTranscript())
            << name;
        EXPECT_EQ("unknown GIBTSNICHT", reactor.events()) << name;
    }
}

// The editor, and so the module's reactor, sees the command's own name, however
// a script prefixed it.
TEST_F(CommandRun, PrefixedNamesRunTheCommandItself) {
    // At most one underscore and one dot are taken off, in either order. "_._TENDED" would still
    // have an underscore left, so it is unknown and reported whole, as is "_" with no name behind
    // it. Blanks, tabs and line ends go too, also between apostrophe and name.
    const OutcomeCase cases[] = {
        {"_TENDED", kHostCommandEnded, "start TENDED, ended TENDED"},
        {".tended", kHostCommandEnded, "start TENDED, ended TENDED"},
        {"_.TFAILED", kHostCommandFailed, "start TFAILED, failed TFAILED"},
        {"._TCANCELLED", kHostCommandCancelled, "start TCANCELLED, cancelled TCANCELLED"},
        {"'_TPLAIN", kHostCommandEnded, "start TPLAIN, ended TPLAIN"},
        {"__TENDED", kHostCommandUnknown, "unknown __TENDED"},
        {"..TENDED", kHostCommandUnknown, "unknown ..TENDED"},
        {"_._TENDED", kHostCommandUnknown, "unknown _._TENDED"},
        {"_", kHostCommandUnknown, "unknown _"},
        {" \tTENDED\r\n", kHostCommandEnded, "start TENDED, ended TENDED"},
        {"\r\n' _TPLAIN ", kHostCommandEnded, "start TPLAIN, ended TPLAIN"},
    };
    for (const OutcomeCase& entry : cases) {
        reactor.clear();
        EXPECT_EQ(entry.outcome, hostRunCommand(entry.typed)) << entry.typed;
        EXPECT_EQ(entry.events, reactor.events()) << entry.typed;
    }
}

// A command registered with the prefix in its name is found by that name first.
TEST_F(CommandRun, NameWithAPrefixOfItsOwnComesFirst) {
    // Had the underscore been taken off first, the search would have been for TOWN, which this
    // suite does not register.
    hostAddBuiltinCommand("_TOWN", returnOutcome, &kFailed, 0);
    reactor.clear();
    EXPECT_EQ(kHostCommandFailed, hostRunCommand("_TOWN"));
    EXPECT_EQ("start _TOWN, failed _TOWN", reactor.events());
}

// Nothing is left of these once blanks and apostrophe are gone. The result is the same as for an
// unknown name, but without message or notification, and null counts as empty.
TEST_F(CommandRun, EmptyNameDoesNothing) {
    const char* typed[] = {"", "   ", "'", " \r\n", nullptr};
    for (const char* name : typed) {
        EXPECT_EQ(kHostCommandUnknown, hostRunCommand(name));
    }
    EXPECT_STREQ("", hostTranscript());
    EXPECT_EQ("", reactor.events());
}
} // namespace
