// The command stack: what addCommand stores, duplicates, lookup and removal.
#include "inspect/host_view_core.h"
#include "hostapi/commands.h"

#include <gtest/gtest.h>

namespace {
// Two functions to register; the tests use their addresses and do not call them.
void firstFunction() {}
void secondFunction() {}

// Fetches the one stack of the host on each call, so every test works on the same registrations.
AcEdCommandStack* stack() {
    return acrxSysRegistryEntry<AcEdCommandStack>(ACRX_COMMAND_DOCK);
}

class CommandStack : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too. Commands left behind would make the next test's addCommand
    // of the same name fail with eDuplicateKey. The tests register TestGrp and OtherGrp, so this
    // relies on group names matching in any case.
    void TearDown() override {
        stack()->removeGroup("TESTGRP");
        stack()->removeGroup("OTHERGRP");
    }
    // The handle of the running executable, a real value to find again as the resource handle.
    HINSTANCE instance() { return GetModuleHandleA(nullptr); }
};

TEST_F(CommandStack, StoresWhatItWasGiven) {
    char group[] = "TestGrp";
    char global[] = "Vorgabe";
    char local[] = "Lokalvorgabe";
    AcEdCommand* returned = nullptr;
    ASSERT_EQ(Acad::eOk, stack()->addCommand(group, global, local, ACRX_CMD_TRANSPARENT,
                                             firstFunction, nullptr, -1, instance(), &returned));
    // The stack keeps copies: the caller's buffers may change afterwards.
    group[0] = global[0] = local[0] = 'X';

    ASSERT_NE(nullptr, returned);
    EXPECT_EQ(AcEdCommand::desc(), returned->isA());
    EXPECT_STREQ("TestGrp", returned->groupName());
    EXPECT_STREQ("Vorgabe", returned->globalName());
    EXPECT_STREQ("Lokalvorgabe", returned->localName());
    EXPECT_EQ(ACRX_CMD_TRANSPARENT, returned->commandFlags());
    EXPECT_EQ(&firstFunction, returned->functionAddr());
    EXPECT_EQ(nullptr, returned->UIContext());
    EXPECT_EQ(-1, returned->functionCode());
    EXPECT_EQ(instance(), returned->resourceHandle());

    HostCommandInfo info = {};
    // Looked up in lower case, yet the fields below must come back in the spelling given to
    // addCommand.
    ASSERT_TRUE(hostFindCommand("vorgabe", &info));
    EXPECT_STREQ("TestGrp", info.group);
    EXPECT_STREQ("Vorgabe", info.globalName);
    EXPECT_STREQ("Lokalvorgabe", info.localName);
    EXPECT_EQ(ACRX_CMD_TRANSPARENT, info.flags);
    EXPECT_EQ(reinterpret_cast<void*>(&firstFunction), info.function);
    EXPECT_EQ(-1, info.functionCode);
    EXPECT_EQ(instance(), info.resourceHandle);
    // The count also takes the group in any case: TESTGRP counts the command stored under TestGrp.
    EXPECT_EQ(1, hostCommandCountInGroup("TESTGRP"));
}

TEST_F(CommandStack, WorksWithoutAReturnPointer) {
    EXPECT_EQ(Acad::eOk, stack()->addCommand("TestGrp", "Ohne", "Ohne", 0, firstFunction, nullptr,
                                             -1, nullptr, nullptr));
    // A null info asks only whether the command exists.
    EXPECT_TRUE(hostFindCommand("OHNE", nullptr));
}

// One further registration after TestGrp/Doppelt, with the status it must return.
struct DuplicateCase {
    const char* group;
    const char* global;
    Acad::ErrorStatus expected;
};

TEST_F(CommandStack, RefusesASecondGlobalNameInTheSameGroup) {
    ASSERT_EQ(Acad::eOk, stack()->addCommand("TestGrp", "Doppelt", "Doppelt", 0, firstFunction,
                                             nullptr, -1, nullptr, nullptr));
    // The rows run in order on the same stack, and the accepted ones stay registered. Group and
    // global name together form the key, both without regard to case, so the same global name is
    // free in another group.
    const DuplicateCase cases[] = {
        {"TestGrp", "Doppelt", Acad::eDuplicateKey},
        {"testgrp", "DOPPELT", Acad::eDuplicateKey},
        {"OtherGrp", "Doppelt", Acad::eOk},
        {"TestGrp", "Anders", Acad::eOk},
    };
    for (const DuplicateCase& entry : cases) {
        // A marker that is not null and is not dereferenced. A refused call must overwrite it with
        // null; had addCommand left the pointer alone, the marker would still be there and the
        // check below would fail.
        AcEdCommand* returned = reinterpret_cast<AcEdCommand*>(1);
        EXPECT_EQ(entry.expected,
                  stack()->addCommand(entry.group, entry.global, "Lokal", 0, secondFunction,
                                      nullptr, -1, nullptr, &returned))
            << entry.group << "/" << entry.global;
        EXPECT_EQ(entry.expected != Acad::eOk, returned == nullptr)
            << entry.group << "/" << entry.global;
    }
    // The first registration is untouched by the refused one.
    AcEdCommand* kept = stack()->lookupGlobalCmd("Doppelt");
    ASSERT_NE(nullptr, kept);
    // Doppelt and Anders make two. The refused calls add nothing, and the Doppelt of OtherGrp
    // counts for its own group.
    EXPECT_EQ(2, hostCommandCountInGroup("TestGrp"));
}

// Each call has a single bad argument, a null group, an empty global name or a null function, so
// each refusal has one cause. The final count shows that a refused call leaves nothing registered.
TEST_F(CommandStack, RefusesWhatIsNoCommand) {
    EXPECT_EQ(Acad::eInvalidInput, stack()->addCommand(nullptr, "Name", "Name", 0, firstFunction,
                                                       nullptr, -1, nullptr, nullptr));
    EXPECT_EQ(Acad::eInvalidInput, stack()->addCommand("TestGrp", "", "Name", 0, firstFunction,
                                                       nullptr, -1, nullptr, nullptr));
    EXPECT_EQ(Acad::eInvalidInput, stack()->addCommand("TestGrp", "Name", "Name", 0, nullptr,
                                                       nullptr, -1, nullptr, nullptr));
    EXPECT_EQ(0, hostCommandCountInGroup("TestGrp"));
}

// A name to look up and which lookups must find it; byEither is true when byGlobal or byLocal is.
struct LookupCase {
    const char* name;
    bool byGlobal;
    bool byLocal;
    bool byEither;
};

TEST_F(CommandStack, FindsByGlobalOrLocalNameInAnyCase) {
    ASSERT_EQ(Acad::eOk, stack()->addCommand("TestGrp", "Umstellen", "\xc4ndern", 0, firstFunction,
                                             nullptr, -1, nullptr, nullptr));
    // The \xc4 and \xe4 rows need case folding beyond ASCII. A shortened name or one with a
    // trailing blank is not found, so the whole name counts and nothing is trimmed. The hex
    // escapes end here because n is no hex digit; a letter from a to f straight after one would be
    // read as part of it.
    const LookupCase cases[] = {
        {"Umstellen", true, false, true},    {"UMSTELLEN", true, false, true},
        {"umstellen", true, false, true},    {"\xc4ndern", false, true, true},
        {"\xe4NDERN", false, true, true},    {"Umstelle", false, false, false},
        {"Umstellen ", false, false, false}, {"", false, false, false},
    };
    for (const LookupCase& entry : cases) {
        EXPECT_EQ(entry.byGlobal, stack()->lookupGlobalCmd(entry.name) != nullptr)
            << "global \"" << entry.name << "\"";
        EXPECT_EQ(entry.byLocal, stack()->lookupLocalCmd(entry.name) != nullptr)
            << "local \"" << entry.name << "\"";
        EXPECT_EQ(entry.byEither, stack()->lookupCmd(entry.name) != nullptr)
            << "either \"" << entry.name << "\"";
        // The host's own search must agree with lookupCmd for every row.
        EXPECT_EQ(entry.byEither, hostFindCommand(entry.name, nullptr))
            << "host \"" << entry.name << "\"";
    }
    EXPECT_EQ(nullptr, stack()->lookupCmd(nullptr));
}

TEST_F(CommandStack, RemovesByGroupAndGlobalName) {
    ASSERT_EQ(Acad::eOk, stack()->addCommand("TestGrp", "Weg", "Fort", 0, firstFunction, nullptr,
                                             -1, nullptr, nullptr));
    // Same global and local name in a second group, to show that a removal touches only the group
    // it names.
    ASSERT_EQ(Acad::eOk, stack()->addCommand("OtherGrp", "Weg", "Fort", 0, secondFunction, nullptr,
                                             -1, nullptr, nullptr));
    EXPECT_EQ(Acad::eKeyNotFound, stack()->removeCmd("TestGrp", "Fort")); // the local name
    EXPECT_EQ(Acad::eKeyNotFound, stack()->removeCmd("NoGroup", "Weg"));
    EXPECT_EQ(Acad::eOk, stack()->removeCmd("testgrp", "WEG"));
    EXPECT_EQ(0, hostCommandCountInGroup("TestGrp"));
    // With the command of TestGrp gone, the name leads to the one left in OtherGrp.
    AcEdCommand* other = stack()->lookupCmd("Weg");
    ASSERT_NE(nullptr, other);
    EXPECT_STREQ("OtherGrp", other->groupName());
    // Removing a command a second time reports a missing key, even though OtherGrp still has one
    // of that name.
    EXPECT_EQ(Acad::eKeyNotFound, stack()->removeCmd("TestGrp", "Weg"));
    // The name can be registered again once it is gone.
    EXPECT_EQ(Acad::eOk, stack()->addCommand("TestGrp", "Weg", "Fort", 0, firstFunction, nullptr,
                                             -1, nullptr, nullptr));
}

// A command's one line for the command list: given by group and global name, kept
// as a copy, replaced by a later one, gone with the command.
TEST_F(CommandStack, KeepsTheDescriptionItsApplicationGives) {
    ASSERT_EQ(Acad::eOk, stack()->addCommand("TestGrp", "Vorgabe", "Lokal", 0, firstFunction,
                                             nullptr, -1, nullptr, nullptr));
    ASSERT_EQ(Acad::eOk, stack()->addCommand("OtherGrp", "Vorgabe", "Lokal", 0, secondFunction,
                                             nullptr, -1, nullptr, nullptr));
    HostCommandInfo info = {};
    ASSERT_TRUE(hostFindCommand("Vorgabe", &info));
    // A command without a description yields an empty string, not a null pointer.
    EXPECT_STREQ("", info.description) << "a description nobody gave";

    char text[] = "legt die Vorgabe fest";
    EXPECT_EQ(Acad::eOk, stack()->setCommandDescription("testgrp", "VORGABE", text));
    // Had the stack kept the pointer instead of a copy, the list would show "Xegt die Vorgabe
    // fest" below.
    text[0] = 'X';
    struct Refused {
        const char* group;
        const char* global;
        const char* description;
        Acad::ErrorStatus status;
    };
    // The local name is no key here, and a null group counts as one that is not found, while a
    // null text is invalid input. The walk over the commands below shows that none of these calls
    // changed the stored description.
    const Refused refused[] = {
        {"TestGrp", "Lokal", "die lokale Form", Acad::eKeyNotFound},
        {"KeineGruppe", "Vorgabe", "keine Gruppe", Acad::eKeyNotFound},
        {nullptr, "Vorgabe", "ohne Gruppe", Acad::eKeyNotFound},
        {"TestGrp", "Vorgabe", nullptr, Acad::eInvalidInput},
    };
    for (const Refused& r : refused) {
        EXPECT_EQ(r.status, stack()->setCommandDescription(r.group, r.global, r.description))
            << (r.description ? r.description : "no text");
    }
    AcEdCommand* ours = nullptr;
    // Walks by index until hostCommandAt returns false, because a lookup by name gives only one of
    // the two commands called Vorgabe. lstrcmpA heeds case, so the groups are compared in the
    // spelling they were registered with.
    for (int i = 0; hostCommandAt(i, &info); ++i) {
        if (lstrcmpA(info.group, "TestGrp") == 0) {
            EXPECT_STREQ("legt die Vorgabe fest", info.description);
        } else if (lstrcmpA(info.group, "OtherGrp") == 0) {
            EXPECT_STREQ("", info.description) << "the other group's command of that name";
        }
    }
    ours = stack()->lookupGlobalCmd("Vorgabe");
    ASSERT_NE(nullptr, ours);
    EXPECT_STREQ("", ours->description()) << "the newest registration is the other group's";

    EXPECT_EQ(Acad::eOk, stack()->setCommandDescription("OtherGrp", "Vorgabe", "neu"));
    // A second description takes the place of the first; it is neither refused nor appended.
    EXPECT_EQ(Acad::eOk, stack()->setCommandDescription("OtherGrp", "Vorgabe", "neuer"));
    EXPECT_STREQ("neuer", stack()->lookupGlobalCmd("Vorgabe")->description());

    // Removed and registered again under the same key, so a description kept by name apart from
    // the command would show up again.
    ASSERT_EQ(Acad::eOk, stack()->removeCmd("TestGrp", "Vorgabe"));
    ASSERT_EQ(Acad::eOk, stack()->addCommand("TestGrp", "Vorgabe", "Lokal", 0, firstFunction,
                                             nullptr, -1, nullptr, nullptr));
    for (int i = 0; hostCommandAt(i, &info); ++i) {
        if (lstrcmpA(info.group, "TestGrp") == 0) {
            EXPECT_STREQ("", info.description) << "the description outlived its command";
        }
    }
}

// ARX is found although no test here adds it, and its group ACAD is not among those TearDown
// removes.
TEST_F(CommandStack, HoldsTheHostsOwnCommands) {
    HostCommandInfo info = {};
    ASSERT_TRUE(hostFindCommand("arx", &info));
    EXPECT_STREQ("ACAD", info.group);
    EXPECT_STREQ("ARX", info.globalName);
}
} // namespace
