// The table operations on tables built here, against the running host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inspect/host_view_core.h"
#include "hostapi/lisp.h"
#include "lifecycle/record_tables.h"
#include "tests/module/unit_strings.h"

namespace {

HINSTANCE ProgramInstance() {
    return GetModuleHandleA(nullptr);
}

// The long test string: a letter every ten places, digits between.
std::string LongName(size_t length) {
    std::string text;
    // Gives A123456789B123 and so on, so a cut or shifted copy shows where it went wrong. With
    // length 131 the last place is index 130, which is the letter N. After Z at index 250 the
    // letters begin again with A.
    for (size_t i = 0; i < length; ++i) {
        text += (i % 10 == 0) ? static_cast<char>('A' + (i / 10) % 26)
                              : static_cast<char>('0' + i % 10);
    }
    return text;
}

// The second pointer is the last slot itself, not one past it, because a table is bounded by a
// marker at each end. The vector must have at least one slot. It must also outlive the table and
// stay unchanged, since the table only points into it.
template <class R> RecordTable<R> TableOf(const std::vector<R*>& slots) {
    return {slots.data(), slots.data() + slots.size() - 1};
}

// Only its address matters: the test checks that the host was given this function and does not run
// it.
void CommandFunction() {}

// ---- Commands ----------------------------------------------------------------

struct CommandCase {
    const char* globalName;
    const char* localName; // null: from the string resource
    // Used when localName is null. Rows with a given name carry 0xffffffff or 0 here, and neither
    // may lead to a string lookup.
    Adesk::UInt32 localNameId;
    Adesk::Int32 flags;
    std::string expectedLocalName;
    // True for the rows with the session flag, alone or combined, whose commands are registered
    // without a resource handle.
    bool expectNullResourceHandle;
};

// Covers both sources of the local name, a text in the record and a string resource, and shows
// that the session flag decides the resource handle.
TEST(CommandRecords, AddedWithTheirNamesFlagsAndResourceHandle) {
    const std::vector<CommandCase> cases = {
        {"DORQGIVEN", "Gegeben", 0xffffffffu, ACRX_CMD_TRANSPARENT, "Gegeben", false},
        {"DORQLONG", nullptr, IDS_TEST_LONG_NAME, ACRX_CMD_MODAL, LongName(131), false},
        {"DORQSHORT", nullptr, IDS_TEST_SHORT_NAME, ACRX_CMD_MODAL, "kurz", false},
        {"DORQSESSION", "Sitzung", 0, ACRX_CMD_SESSION, "Sitzung", true},
        {"DORQSESSIONT", "SitzungT", 0, ACRX_CMD_SESSION | ACRX_CMD_TRANSPARENT, "SitzungT", true},
    };
    std::vector<CommandRecord> records;
    records.reserve(cases.size());
    for (const CommandCase& c : cases) {
        records.push_back({"DorqUnitGroup", c.globalName, c.localName, c.flags, &CommandFunction,
                           nullptr, c.localNameId});
    }
    // Markers at both ends, empty slots between the records.
    std::vector<CommandRecord*> slots = {nullptr};
    // Addresses are taken only now, after the last record has been added, so the vector can no
    // longer move its elements. The five records give twelve slots: one marker, five pairs of
    // record and empty slot, and the closing marker.
    for (CommandRecord& record : records) {
        slots.push_back(&record);
        slots.push_back(nullptr);
    }
    slots.push_back(nullptr);

    AddCommandRecords(TableOf(slots), ProgramInstance());
    // Checked before the single commands, so that an empty slot taken for a record, or a record
    // added twice, shows as a wrong total.
    EXPECT_EQ(static_cast<int>(cases.size()), hostCommandCountInGroup("DorqUnitGroup"));
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.globalName);
        HostCommandInfo info = {};
        ASSERT_TRUE(hostFindCommand(c.globalName, &info));
        EXPECT_STREQ("DorqUnitGroup", info.group);
        EXPECT_STREQ(c.globalName, info.globalName);
        EXPECT_EQ(c.expectedLocalName, info.localName);
        EXPECT_EQ(c.flags, info.flags);
        // The host keeps the function as an untyped pointer, so the address is cast for the
        // comparison.
        EXPECT_EQ(reinterpret_cast<void*>(&CommandFunction), info.function);
        EXPECT_EQ(-1, info.functionCode);
        EXPECT_EQ(c.expectNullResourceHandle ? nullptr : ProgramInstance(), info.resourceHandle);
    }

    // Removal gets the same table but no instance handle, so it has to manage without loading the
    // local names from the string resource.
    RemoveCommandRecords(TableOf(slots));
    EXPECT_EQ(0, hostCommandCountInGroup("DorqUnitGroup"));
    for (const CommandCase& c : cases) {
        HostCommandInfo info = {};
        EXPECT_FALSE(hostFindCommand(c.globalName, &info)) << c.globalName;
    }
}

TEST(CommandRecords, TableWithOnlyMarkersAddsNothing) {
    const int before = hostCommandCountInGroup("DorqUnitEmpty");
    // The two inner slots are empty as well. They must be stepped over without being read as
    // records.
    std::vector<CommandRecord*> slots = {nullptr, nullptr, nullptr, nullptr};
    AddCommandRecords(TableOf(slots), ProgramInstance());
    EXPECT_EQ(before, hostCommandCountInGroup("DorqUnitEmpty"));
}

// ---- Classes -------------------------------------------------------------------

// Three classes, each derived from the one before; the names carry the case's
// prefix so that no case meets another's classes.
enum TestClass { kBase, kDerived, kLeaf, kTestClasses };
// Kept at namespace scope because a ClassRecord holds plain function pointers without arguments.
// The functions below can find the current case's names and classes only here.
std::string theClassNames[kTestClasses];
AcRxClass* theClasses[kTestClasses];

// The host refuses a name it holds already: the class is then someone else's.
bool InitClass(TestClass which, const char* parent) {
    // The result is stored even when it is null, so the accessor of a refused class returns null
    // and not a pointer from an earlier case.
    theClasses[which] =
        newAcRxClass(theClassNames[which].c_str(), parent, 1, nullptr, nullptr, nullptr);
    return theClasses[which] != nullptr;
}
bool InitBase() {
    return InitClass(kBase, "AcRxObject");
}
bool InitDerived() {
    return InitClass(kDerived, theClassNames[kBase].c_str());
}
// Names its parent by text, so it can run before the parent's own registration. The mixed and
// reversed table orders depend on this.
bool InitLeaf() {
    return InitClass(kLeaf, theClassNames[kDerived].c_str());
}
AcRxClass* BaseDesc() {
    return theClasses[kBase];
}
AcRxClass* DerivedDesc() {
    return theClasses[kDerived];
}
AcRxClass* LeafDesc() {
    return theClasses[kLeaf];
}

// Pairs each class with its own accessor and initialiser and starts it as not registered. The
// default branch serves kLeaf and keeps a return on every path.
ClassRecord MakeClassRecord(TestClass which) {
    switch (which) {
    case kBase:
        return {&BaseDesc, &InitBase, false};
    case kDerived:
        return {&DerivedDesc, &InitDerived, false};
    default:
        return {&LeafDesc, &InitLeaf, false};
    }
}

struct ClassCase {
    const char* prefix;
    // Table order; -1 is an empty slot.
    std::vector<int> order;
};

// The orders put parents before, after and between their children. Registration must work in table
// order, while removal has to find the order from the class tree and not from the table.
TEST(ClassRecords, RegisteredOnceBuiltAndRemovedDerivedFirst) {
    const std::vector<ClassCase> cases = {
        {"DorqOne", {kBase}},
        {"DorqPair", {kBase, kDerived}},
        {"DorqPairReversed", {kDerived, kBase}},
        {"DorqChain", {kBase, kDerived, kLeaf}},
        {"DorqChainMixed", {kLeaf, -1, kBase, -1, kDerived}},
        {"DorqChainReversed", {-1, kLeaf, kDerived, kBase, -1}},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.prefix);
        const char* suffixes[kTestClasses] = {"Base", "Derived", "Leaf"};
        for (int i = 0; i < kTestClasses; ++i) {
            theClassNames[i] = std::string(c.prefix) + suffixes[i];
            // Clears what the case before left, since those classes have been deleted and the
            // pointers lead nowhere.
            theClasses[i] = nullptr;
        }
        std::vector<ClassRecord> records;
        // Needed for correctness here, not just for speed: the loop stores the address of each new
        // record at once. If the vector grew later, the earlier slots would point to freed memory.
        records.reserve(c.order.size());
        std::vector<ClassRecord*> slots = {nullptr};
        // Counts the real records. For DorqChainMixed the order has five places, two of them
        // empty, so 3 is expected.
        int recordCount = 0;
        for (int which : c.order) {
            if (which < 0) {
                slots.push_back(nullptr);
                continue;
            }
            records.push_back(MakeClassRecord(static_cast<TestClass>(which)));
            slots.push_back(&records.back());
            ++recordCount;
        }
        slots.push_back(nullptr);

        // Reset for each case, so the counts below belong to this table alone.
        hostResetCounters();
        EXPECT_EQ(recordCount, RegisterClassRecords(TableOf(slots)));
        EXPECT_EQ(recordCount, hostClassCallCount(kHostNewClass));
        // One build for the whole table, however many classes it holds.
        EXPECT_EQ(1, hostClassCallCount(kHostBuildHierarchy));
        for (const ClassRecord& record : records) {
            EXPECT_TRUE(record.registered);
            // Asserted because the next line calls through the pointer.
            ASSERT_NE(nullptr, record.classAccessor());
            EXPECT_TRUE(hostClassRegistered(record.classAccessor()->name()));
        }

        // The host refuses to delete a class that still has children, so a wrong
        // order leaves a class behind.
        UnregisterClassRecords(TableOf(slots));
        EXPECT_STREQ("", hostLastClassRefusal());
        EXPECT_EQ(recordCount, hostClassCallCount(kHostDeleteClass));
        EXPECT_EQ(1, hostClassCallCount(kHostBuildHierarchy)) << "the tree is not rebuilt";
        for (int which : c.order) {
            if (which >= 0) {
                // Asked by name and not through the accessor, because the class object may no
                // longer exist after the deletion.
                EXPECT_FALSE(hostClassRegistered(theClassNames[which].c_str()))
                    << theClassNames[which];
            }
        }
        // The mark must be taken back, or a second removal would try to delete the classes again.
        for (const ClassRecord& record : records) {
            EXPECT_FALSE(record.registered);
        }
    }
}

TEST(ClassRecords, TableWithoutRecordsBuildsNoHierarchy) {
    const std::vector<std::vector<ClassRecord*>> tables = {
        {nullptr, nullptr},
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE("table " + std::to_string(i));
        hostResetCounters();
        EXPECT_EQ(0, RegisterClassRecords(TableOf(tables[i])));
        EXPECT_EQ(0, hostClassCallCount(kHostNewClass));
        EXPECT_EQ(0, hostClassCallCount(kHostBuildHierarchy));
        // Removal has to accept a table from which nothing was registered.
        UnregisterClassRecords(TableOf(tables[i]));
        EXPECT_EQ(0, hostClassCallCount(kHostDeleteClass));
    }
}

// A class of the record's name that was there before belongs to someone else: the
// record is not marked, and neither its unload nor the tree touches that class.
TEST(ClassRecords, AClassOfTheSameNameFromElsewhereIsNeitherMarkedNorRemoved) {
    theClassNames[kBase] = "DorqTakenBase";
    theClassNames[kDerived] = "DorqTakenDerived";
    // Takes the name before the table does, so the table's base class is the one the host refuses.
    AcRxClass* other = newAcRxClass("DorqTakenBase", "AcRxObject", 1, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, other);
    theClasses[kBase] = nullptr;
    theClasses[kDerived] = nullptr;
    std::vector<ClassRecord> records = {MakeClassRecord(kBase), MakeClassRecord(kDerived)};
    std::vector<ClassRecord*> slots = {nullptr, &records[0], &records[1], nullptr};
    hostResetCounters();
    // The refused base does not stop the loop: the derived record after it is still registered and
    // counted, which gives 1 of 2.
    EXPECT_EQ(1, RegisterClassRecords(TableOf(slots))) << "only the derived class is the table's";
    EXPECT_FALSE(records[0].registered);
    EXPECT_TRUE(records[1].registered);
    // The parent is found by name, so the derived class hangs under the other's class.
    EXPECT_STREQ("DorqTakenBase", hostClassParentName("DorqTakenDerived"));
    UnregisterClassRecords(TableOf(slots));
    // The refusal of the base registration may still be the last one recorded, so the text need
    // not be empty. It only must not come from an attempted deletion.
    EXPECT_EQ(std::string::npos, std::string(hostLastClassRefusal()).find("deleteAcRxClass"))
        << hostLastClassRefusal();
    EXPECT_EQ(1, hostClassCallCount(kHostDeleteClass));
    EXPECT_FALSE(hostClassRegistered("DorqTakenDerived"));
    EXPECT_TRUE(hostClassRegistered("DorqTakenBase")) << "the other's class was removed";
    // The test made this class, so it also removes it. The derived class has already gone, so no
    // child stands in the way.
    deleteAcRxClass(other);
}

TEST(ClassRecords, OnlyRegisteredRecordsAreRemoved) {
    theClassNames[kBase] = "DorqNeverRegistered";
    theClasses[kBase] = nullptr;
    // The record starts with registered false, and that mark alone must keep the removal from
    // asking for a deletion.
    ClassRecord record = MakeClassRecord(kBase);
    std::vector<ClassRecord*> slots = {nullptr, &record, nullptr};
    hostResetCounters();
    UnregisterClassRecords(TableOf(slots));
    EXPECT_EQ(0, hostClassCallCount(kHostDeleteClass));
}

// ---- LISP functions ---------------------------------------------------------------

std::vector<char> theCalls;
// Each of the three functions leaves its own letter, so the list shows which one ran and how
// often.
int CallA() {
    theCalls.push_back('A');
    return RTNORM;
}
int CallB() {
    theCalls.push_back('B');
    return RTNORM;
}
int CallC() {
    theCalls.push_back('C');
    return RTNORM;
}

// The slots hold addresses of this object's own members, so a copy would still point to the
// original's records. The tests therefore build a table in place.
struct LispTable {
    LispFunctionRecord a = {"dorq-a", &CallA, true, 0};
    // Has no name of its own, so the name comes from the string resource. It is also the one
    // record whose flag is false.
    LispFunctionRecord b = {nullptr, &CallB, false, IDS_TEST_SHORT_NAME};
    LispFunctionRecord c = {"dorq-c", &CallC, true, 0};
    // Empty slots take no number: a is 0, b is 1, c is 2.
    std::vector<LispFunctionRecord*> slots = {nullptr, &a, nullptr, nullptr, &b, &c, nullptr};
};

TEST(LispRecords, DefinedAndUndefinedOncePerRecord) {
    LispTable table;
    hostResetCounters();
    // The second record's name comes from the string resource.
    const char* names[] = {"dorq-a", "kurz", "dorq-c"};
    DefineLispFunctions(TableOf(table.slots), ProgramInstance());
    EXPECT_EQ(3, hostLispCallCount(kHostDefun));
    // The flag decides this: a and c are registered as functions as well, b is only defined. That
    // gives 2 of 3.
    EXPECT_EQ(2, hostLispCallCount(kHostRegFunc));
    for (const char* name : names) {
        EXPECT_TRUE(hostLispFunctionDefined(name)) << name;
    }
    // Takes the instance too, because b's name has to be loaded again before it can be undefined.
    UndefineLispFunctions(TableOf(table.slots), ProgramInstance());
    EXPECT_EQ(3, hostLispCallCount(kHostUndef));
    for (const char* name : names) {
        EXPECT_FALSE(hostLispFunctionDefined(name)) << name;
    }
    // Defining and undefining number the records by themselves and do not ask the host which
    // function is meant.
    EXPECT_EQ(0, hostLispCallCount(kHostGetFunCode));
}

// Codes 0 to 2 reach A, B and C although empty slots lie between them. Code 3 is one past the last
// record, and with -1 and 1000 it must call nothing.
TEST(LispRecords, InvokeCallsTheRecordWithTheHostsCode) {
    const struct {
        int code;
        std::vector<char> calls;
    } cases[] = {
        {0, {'A'}}, {1, {'B'}}, {2, {'C'}}, {3, {}}, {-1, {}}, {1000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        LispTable table;
        // The list is shared by all tests of this file, so letters from the row before would
        // otherwise be counted again.
        theCalls.clear();
        hostResetCounters();
        hostSetFunCode(c.code);
        InvokeLispFunction(TableOf(table.slots));
        // Asked exactly once, even when no record matches the code.
        EXPECT_EQ(1, hostLispCallCount(kHostGetFunCode));
        EXPECT_EQ(c.calls, theCalls);
    }
    // Puts the host's code back to -1, which matches no record, so that a later test does not
    // inherit 1000.
    hostSetFunCode(-1);
}

TEST(LispRecords, EmptyTableOnlyAsksForTheCode) {
    std::vector<LispFunctionRecord*> slots = {nullptr, nullptr};
    hostResetCounters();
    DefineLispFunctions(TableOf(slots), ProgramInstance());
    UndefineLispFunctions(TableOf(slots), ProgramInstance());
    // Code 0 would choose the first record if there were one, so the empty table is tested with a
    // code that could match.
    hostSetFunCode(0);
    InvokeLispFunction(TableOf(slots));
    hostSetFunCode(-1);
    EXPECT_EQ(0, hostLispCallCount(kHostDefun));
    EXPECT_EQ(0, hostLispCallCount(kHostRegFunc));
    EXPECT_EQ(0, hostLispCallCount(kHostUndef));
    EXPECT_EQ(1, hostLispCallCount(kHostGetFunCode));
}

} // namespace
