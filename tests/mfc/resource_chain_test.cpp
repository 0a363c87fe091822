// The resource chain: the program first, then each extension module in the order
// it entered; nothing of a module once it has left.
#include <gtest/gtest.h>

#include <string>

#include "mfc/afxdllx.h"
#include "framework/afx_test_seam.h"
#include "tests/mfc/test_resource_ids.h"

namespace {

// Two DLLs built from the same resources, so that the order of the chain shows.
const char kFirstDll[] = "mfc_test_resources.dll";
const char kSecondDll[] = "mfc_test_resources2.dll";

// Owns one LoadLibrary reference for as long as the object lives. Copying is deleted because two
// owners would give the same reference back twice. A failed load leaves m_module null, which the
// destructor skips and SetUp of the fixture reports.
class LoadedDll {
public:
    explicit LoadedDll(const char* name) : m_module(LoadLibraryA(name)) {}
    ~LoadedDll() {
        if (m_module) {
            FreeLibrary(m_module);
        }
    }
    LoadedDll(const LoadedDll&) = delete;
    LoadedDll& operator=(const LoadedDll&) = delete;
    HMODULE get() const { return m_module; }

private:
    HMODULE m_module;
};

// Google Test builds a new fixture for each test, so the DLLs are loaded afresh and both records
// start uninitialised. Tests put modules into the chain through Attach and read the result through
// Owner or Expect.
class ResourceChainTest : public ::testing::Test {
protected:
    // The DLLs are loaded by member initialisers, where a failure cannot stop the test. The check
    // is made here, before a null handle could reach Attach or be compared in Owner.
    void SetUp() override {
        ASSERT_NE(first.get(), nullptr) << kFirstDll;
        ASSERT_NE(second.get(), nullptr) << kSecondDll;
    }
    // Runs before the LoadedDll members are destroyed, so the chain lets go of both modules while
    // their images are still mapped. Both records are terminated whatever the test attached, which
    // relies on termination being harmless for a record that has already left. Clearing the
    // resource handle keeps one test's choice from reaching the next.
    void TearDown() override {
        AfxSetResourceHandle(nullptr);
        AfxTermExtensionModule(firstRecord);
        AfxTermExtensionModule(secondRecord);
    }

    // Which module AfxFindResourceHandle names for the resource, or "none" when the
    // handle it gives does not hold it.
    std::string Owner(int id) const {
        // The handle alone proves nothing: for a resource found nowhere the function still gives
        // the current resource handle. Without the second lookup, IDR_NOWHERE would be reported as
        // "program" instead of "none".
        HINSTANCE found = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_RCDATA);
        if (!found || !FindResourceA(found, MAKEINTRESOURCE(id), RT_RCDATA)) {
            return "none";
        }
        if (found == GetModuleHandleA(nullptr)) {
            return "program";
        }
        if (found == first.get()) {
            return "first";
        }
        if (found == second.get()) {
            return "second";
        }
        // Reached when a module outside this test holds the resource. It makes the comparison fail
        // with a readable word instead of passing as one of the known owners.
        return "other";
    }

    // Puts a module into the chain in the two steps an extension DLL uses: fill the record, then
    // create the entry from it.
    void Attach(AFX_EXTENSION_MODULE& record, HMODULE module) {
        // A failed assertion leaves only Attach, so no entry is made from an unfilled record, but
        // the calling test goes on.
        ASSERT_TRUE(AfxInitExtensionModule(record, module));
        // The pointer is dropped on purpose: creating the entry is what puts it into the chain,
        // and AfxTermExtensionModule takes it out again. A test that wants to delete the entry
        // itself has to create it directly.
        new CDynLinkLibrary(record);
    }

    struct Case {
        int id;
        const char* owner;
    };
    // Uses EXPECT, so one wrong owner does not hide the rows after it. Owner returns a
    // std::string, so the comparison is by text and not by pointer.
    void Expect(const Case* cases, size_t count, const char* situation) const {
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(Owner(cases[i].id), cases[i].owner)
                << situation << ": resource " << cases[i].id;
        }
    }

    LoadedDll first{kFirstDll};
    LoadedDll second{kSecondDll};
    AFX_EXTENSION_MODULE firstRecord = {FALSE, nullptr, nullptr};
    AFX_EXTENSION_MODULE secondRecord = {FALSE, nullptr, nullptr};
};

TEST_F(ResourceChainTest, NothingAttachedFindsOnlyTheProgram) {
    const Case cases[] = {{IDR_ONLY_IN_PROGRAM, "program"},
                          {IDR_IN_PROGRAM_AND_DLL, "program"},
                          {IDR_ONLY_IN_DLL, "none"},
                          {IDR_NOWHERE, "none"}};
    Expect(cases, sizeof cases / sizeof cases[0], "nothing attached");
    // Pins the fallback that Owner has to allow for: a failed search answers with the current
    // resource handle, not with null.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(IDR_NOWHERE), RT_RCDATA),
              AfxGetResourceHandle());
    EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleA(nullptr));
}

TEST_F(ResourceChainTest, ProgramFirstThenModulesInTheOrderTheyEntered) {
    Attach(firstRecord, first.get());
    Attach(secondRecord, second.get());
    EXPECT_TRUE(firstRecord.bInitialized);
    EXPECT_EQ(firstRecord.hModule, first.get());
    EXPECT_EQ(firstRecord.hResource, first.get());
    // Resource 800 is in both DLLs, so "first" shows that the module attached earlier wins.
    // Resource 600 is in the program as well, and the program still comes before both.
    const Case cases[] = {{IDR_ONLY_IN_PROGRAM, "program"},
                          {IDR_IN_PROGRAM_AND_DLL, "program"},
                          {IDR_ONLY_IN_DLL, "first"},
                          {IDR_NOWHERE, "none"}};
    Expect(cases, sizeof cases / sizeof cases[0], "both attached");
}

TEST_F(ResourceChainTest, TerminationTakesOnlyThatModuleOut) {
    Attach(firstRecord, first.get());
    Attach(secondRecord, second.get());
    // FALSE limits the termination to this record's module. Resource 800 then falls through to the
    // second DLL, which shows that its entry stayed in the chain.
    AfxTermExtensionModule(firstRecord, FALSE);
    EXPECT_FALSE(firstRecord.bInitialized);
    const Case afterFirst[] = {{IDR_ONLY_IN_DLL, "second"}, {IDR_IN_PROGRAM_AND_DLL, "program"}};
    Expect(afterFirst, sizeof afterFirst / sizeof afterFirst[0], "first terminated");

    AfxTermExtensionModule(secondRecord, FALSE);
    const Case afterBoth[] = {{IDR_ONLY_IN_DLL, "none"}, {IDR_ONLY_IN_PROGRAM, "program"}};
    Expect(afterBoth, sizeof afterBoth / sizeof afterBoth[0], "both terminated");

    // A second termination finds nothing left and does no harm.
    AfxTermExtensionModule(secondRecord, FALSE);
    Expect(afterBoth, sizeof afterBoth / sizeof afterBoth[0], "terminated twice");
}

TEST_F(ResourceChainTest, TerminatingAllEmptiesTheChain) {
    Attach(firstRecord, first.get());
    Attach(secondRecord, second.get());
    // Only the first record is passed, yet the second module has to leave too. That is the
    // difference TRUE makes from the FALSE calls in the test before.
    AfxTermExtensionModule(firstRecord, TRUE);
    const Case cases[] = {{IDR_ONLY_IN_DLL, "none"}};
    Expect(cases, 1, "all terminated");
}

TEST_F(ResourceChainTest, DeletingTheEntryTakesTheModuleOut) {
    ASSERT_TRUE(AfxInitExtensionModule(firstRecord, first.get()));
    // Created here and not through Attach, because the test needs the pointer to delete the entry.
    CDynLinkLibrary* entry = new CDynLinkLibrary(firstRecord);
    EXPECT_EQ(Owner(IDR_ONLY_IN_DLL), "first");
    EXPECT_TRUE(entry->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_STREQ(entry->GetRuntimeClass()->m_lpszClassName, "CDynLinkLibrary");
    // The record is not terminated at this point, so the change from "first" to "none" comes from
    // the entry's destructor alone.
    delete entry;
    EXPECT_EQ(Owner(IDR_ONLY_IN_DLL), "none");
}

TEST_F(ResourceChainTest, ResourceHandleSetExplicitlyIsSearchedFirst) {
    Attach(firstRecord, first.get());
    AfxSetResourceHandle(second.get());
    EXPECT_EQ(AfxGetResourceHandle(), second.get());
    // The handle set takes the program's place at the head of the search. Resource 800 comes from
    // the second DLL although the first is attached, and resource 700 is no longer found because
    // the program is not searched.
    const Case cases[] = {{IDR_IN_PROGRAM_AND_DLL, "second"},
                          {IDR_ONLY_IN_DLL, "second"},
                          {IDR_ONLY_IN_PROGRAM, "none"}};
    Expect(cases, sizeof cases / sizeof cases[0], "resource handle set to the second DLL");
    // Null does not mean "no module": it brings the program back as the resource handle.
    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), GetModuleHandleA(nullptr));
}

TEST_F(ResourceChainTest, InitialisationFailsForUnusableHandles) {
    struct Bad {
        const char* what;
        HMODULE module;
    };
    const Bad cases[] = {{"null handle", nullptr},
                         {"handle of no module", reinterpret_cast<HMODULE>(0x7AB00000)}};
    for (const Bad& c : cases) {
        // A fresh record for each handle, so one failure cannot influence the next row.
        AFX_EXTENSION_MODULE record = {FALSE, nullptr, nullptr};
        EXPECT_FALSE(AfxInitExtensionModule(record, c.module)) << c.what;
        EXPECT_FALSE(record.bInitialized) << c.what;
    }
}

TEST_F(ResourceChainTest, FailureSeamFailsOnceForARealModule) {
    // The seam must be set before the call it is to break. The module handle is a good one, so the
    // failure can come only from the seam.
    AfxTestFailNextExtensionInit();
    EXPECT_FALSE(AfxInitExtensionModule(firstRecord, first.get()));
    EXPECT_FALSE(firstRecord.bInitialized);
    EXPECT_EQ(Owner(IDR_ONLY_IN_DLL), "none");
    // Only the next one fails.
    EXPECT_TRUE(AfxInitExtensionModule(firstRecord, first.get()));
}

} // namespace
