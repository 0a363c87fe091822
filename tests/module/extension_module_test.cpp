// Attaching the module's extension-module state to the framework.
#include <gtest/gtest.h>

#include "lifecycle/extension_module.h"
#include "framework/afx_test_seam.h"

namespace {

// One attach attempt: validModule false passes a null handle, and failInit sets the seam so that a
// good handle fails too.
struct AttachCase {
    const char* name;
    bool validModule;
    bool failInit;
    bool expectAttached;
};

TEST(ExtensionModule, AttachedFlagFollowsTheInitialisation) {
    const AttachCase cases[] = {
        {"program module", true, false, true},
        {"initialisation fails", true, true, false},
        {"null module", false, false, false},
    };
    for (const AttachCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExtensionModuleState state = {};
        if (c.failInit) {
            // Set just before the attach, since the seam breaks the next initialisation, whichever
            // record that is for.
            AfxTestFailNextExtensionInit();
        }
        AttachExtensionModule(state, c.validModule ? GetModuleHandleA(nullptr) : nullptr);
        EXPECT_EQ(c.expectAttached, state.attached != FALSE);
        // Also run after the failed attaches, where detaching must cope with a state that was not
        // attached.
        DetachExtensionModule(state);
        EXPECT_FALSE(state.attached);
    }
}

TEST(ExtensionModule, SecondAttachKeepsTheFirst) {
    ExtensionModuleState state = {};
    AttachExtensionModule(state, GetModuleHandleA(nullptr));
    ASSERT_TRUE(state.attached);
    // Were it initialised again, the seam would make that fail and clear the flag.
    AfxTestFailNextExtensionInit();
    // The seam is still set after this call, because an attached state is not initialised again.
    AttachExtensionModule(state, GetModuleHandleA(nullptr));
    EXPECT_TRUE(state.attached);
    DetachExtensionModule(state);
    EXPECT_FALSE(state.attached);
    // Leave the seam unused for whoever comes next.
    AFX_EXTENSION_MODULE spare = {};
    // This call uses up the waiting failure. Otherwise the first initialisation in a later test
    // would fail for no visible reason.
    AfxInitExtensionModule(spare, GetModuleHandleA(nullptr));
    AfxTermExtensionModule(spare, FALSE);
}

TEST(ExtensionModule, DetachWithoutAttachDoesNothing) {
    ExtensionModuleState state = {};
    // The zeroed state is one that no attach has touched.
    DetachExtensionModule(state);
    EXPECT_FALSE(state.attached);
}

} // namespace
