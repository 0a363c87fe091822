// Classes that applications register: newAcRxClass, acrxBuildClassHierarchy,
// deleteAcRxClass and acrx_abort.
#include "core/rx_class_side.h"
#include "inspect/host_view_core.h"
#include "hostapi/editor.h"
#include "hostapi/rxclass.h"
#include "tests/support/host_reset.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {
// The class dictionary is shared by all tests, so each test removes the classes it registers. The
// call counts include refused calls, which is why the expected numbers are often higher than the
// number of classes.
class ClassRegistration : public ::testing::Test {
protected:
    void SetUp() override { ResetHost(); }
    // The abort test calls acrx_abort twice and carries on, which needs the process-ending mode to
    // be off by then. It is switched on after each test.
    void TearDown() override { hostSetAbortEndsProcess(true); }

    // Deletes what a test registered, children first, so tests stay apart.
    static void removeClass(const char* name) {
        // An unknown name does nothing and isn't counted. A found class adds one to the
        // kHostDeleteClass count, so mind where this is called relative to a count check.
        if (AcRxObject* cls = acrxClassDictionary()->at(name)) {
            deleteAcRxClass(static_cast<AcRxClass*>(cls));
        }
    }
};

AcRxObject* makeReactor();

TEST_F(ClassRegistration, RegistersUnderItsNameWithItsParent) {
    AcRxClass* cls =
        newAcRxClass("TestReactorA", "AcEditorReactor", 1, makeReactor, nullptr, nullptr);
    ASSERT_NE(nullptr, cls);
    EXPECT_STREQ("TestReactorA", cls->name());
    // The parent is already registered, so the link exists at once, without
    // acrxBuildClassHierarchy.
    EXPECT_EQ(AcEditorReactor::desc(), cls->myParent());
    EXPECT_EQ(1, cls->proxyFlags());
    EXPECT_EQ(nullptr, cls->dxfName());
    EXPECT_EQ(nullptr, cls->appName());
    EXPECT_TRUE(cls->isDerivedFrom(AcRxEventReactor::desc()));
    EXPECT_EQ(static_cast<AcRxObject*>(cls), acrxClassDictionary()->at("testreactora"));
    EXPECT_TRUE(hostClassRegistered("TestReactorA"));
    EXPECT_STREQ("AcEditorReactor", hostClassParentName("TestReactorA"));
    EXPECT_EQ(1, hostClassCallCount(kHostNewClass));

    AcRxObject* made = cls->create();
    ASSERT_NE(nullptr, made);
    // The object reports AcEditorReactor, not TestReactorA: makeReactor creates a plain
    // AcEditorReactor, and registering a function under a new name doesn't change what its objects
    // say they are. The caller owns the object and deletes it.
    EXPECT_EQ(AcEditorReactor::desc(), made->isA());
    delete made;

    removeClass("TestReactorA");
    EXPECT_FALSE(hostClassRegistered("TestReactorA"));
    EXPECT_EQ(1, hostClassCallCount(kHostDeleteClass));
}

AcRxObject* makeReactor() {
    return new AcEditorReactor;
}

TEST_F(ClassRegistration, DuplicateNameIsRefusedInAnyCase) {
    AcRxClass* first = newAcRxClass("TestDuplicate", "AcRxObject", 0, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, first);
    // The same name, the same name in other case, and a class that this test did not register.
    const char* again[] = {"TestDuplicate", "TESTDUPLICATE", "AcEditor"};
    for (const char* name : again) {
        EXPECT_EQ(nullptr, newAcRxClass(name, "AcRxObject", 0, nullptr, nullptr, nullptr)) << name;
        EXPECT_NE(std::string::npos, std::string(hostLastClassRefusal()).find(name)) << name;
    }
    EXPECT_EQ(static_cast<AcRxObject*>(first), acrxClassDictionary()->at("TestDuplicate"));
    // One successful call plus three refused ones.
    EXPECT_EQ(4, hostClassCallCount(kHostNewClass));
    removeClass("TestDuplicate");
}

TEST_F(ClassRegistration, EmptyNameIsRefused) {
    EXPECT_EQ(nullptr, newAcRxClass(nullptr, "AcRxObject", 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, newAcRxClass("", "AcRxObject", 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(2, hostClassCallCount(kHostNewClass));
}

TEST_F(ClassRegistration, HierarchyResolvesAParentRegisteredLater) {
    AcRxClass* child =
        newAcRxClass("TestLateChild", "TestLateParent", 0, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, child);
    // A parent that is not registered yet doesn't stop the registration. The link stays null and
    // only the parent's name is kept, which is what acrxBuildClassHierarchy later resolves.
    EXPECT_EQ(nullptr, child->myParent());
    EXPECT_EQ(nullptr, hostClassParentName("TestLateChild"));
    EXPECT_STREQ("TestLateParent", RxClassSide::parentName(*child));

    AcRxClass* parent =
        newAcRxClass("TestLateParent", "AcEditorReactor", 0, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, parent);
    acrxBuildClassHierarchy();
    EXPECT_EQ(parent, child->myParent());
    EXPECT_TRUE(child->isDerivedFrom(AcEditorReactor::desc()));
    EXPECT_STREQ("TestLateParent", hostClassParentName("TestLateChild"));
    EXPECT_EQ(1, hostClassCallCount(kHostBuildHierarchy));

    // The child goes first, because a parent that still has children would be kept.
    removeClass("TestLateChild");
    removeClass("TestLateParent");
}

TEST_F(ClassRegistration, ParentWithChildrenIsNotDeleted) {
    AcRxClass* parent = newAcRxClass("TestParent", "AcEditorReactor", 0, nullptr, nullptr, nullptr);
    AcRxClass* child = newAcRxClass("TestChild", "TestParent", 0, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, parent);
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(parent, child->myParent());

    // Refused without touching either class, since the child would be left with a pointer to a
    // deleted parent. The refusal names the child that stands in the way.
    deleteAcRxClass(parent);
    EXPECT_TRUE(hostClassRegistered("TestParent"));
    EXPECT_EQ(parent, child->myParent());
    std::string refusal = hostLastClassRefusal();
    EXPECT_NE(std::string::npos, refusal.find("TestChild")) << refusal;

    deleteAcRxClass(child);
    EXPECT_FALSE(hostClassRegistered("TestChild"));
    deleteAcRxClass(parent);
    EXPECT_FALSE(hostClassRegistered("TestParent"));
    // The refused attempt counts too: parent refused, child deleted, parent deleted.
    EXPECT_EQ(3, hostClassCallCount(kHostDeleteClass));
}

TEST_F(ClassRegistration, DeletingWhatIsNotRegisteredChangesNothing) {
    // Made without being registered, so the unique_ptr is its only owner. Deletion has to compare
    // the object and not the name: matching by name would remove the registered class of the same
    // name, and deleting this object would free it twice.
    std::unique_ptr<AcRxClass> stranger(
        RxClassSide::make("TestStranger", "AcRxObject", 0, nullptr, nullptr, nullptr));
    AcRxClass* registered =
        newAcRxClass("TestStranger", "AcRxObject", 0, nullptr, nullptr, nullptr);
    deleteAcRxClass(stranger.get()); // same name, other object
    deleteAcRxClass(nullptr);
    EXPECT_EQ(static_cast<AcRxObject*>(registered), acrxClassDictionary()->at("TestStranger"));
    // Both calls count, the one with null included.
    EXPECT_EQ(2, hostClassCallCount(kHostDeleteClass));
    removeClass("TestStranger");
}

TEST_F(ClassRegistration, ResetSetsTheCountsBack) {
    // A refused registration, a hierarchy build and a delete of null make all three counts and the
    // refusal text non-empty, so the reset has something to clear.
    newAcRxClass("", nullptr, 0, nullptr, nullptr, nullptr);
    acrxBuildClassHierarchy();
    deleteAcRxClass(nullptr);
    hostResetCounters();
    for (int which = 0; which < kHostClassCallKinds; ++which) {
        EXPECT_EQ(0, hostClassCallCount(static_cast<HostClassCall>(which))) << which;
    }
    EXPECT_STREQ("", hostLastClassRefusal());
}

TEST_F(ClassRegistration, AbortRecordsAndPrintsTheFormattedMessage) {
    acrx_abort("Class mismatch");
    EXPECT_EQ(1, hostAbortCount());
    EXPECT_STREQ("Class mismatch", hostLastAbortMessage());
    // Arguments are formatted in the manner of printf, giving "Fehler 42". Only the latest message
    // is kept as the last one, while the transcript holds both.
    acrx_abort("%s %d", "Fehler", 42);
    EXPECT_EQ(2, hostAbortCount());
    EXPECT_STREQ("Fehler 42", hostLastAbortMessage());
    std::string transcript = hostTranscript();
    EXPECT_NE(std::string::npos, transcript.find("\nClass mismatch")) << transcript;
    EXPECT_NE(std::string::npos, transcript.find("\nFehler 42")) << transcript;
    hostResetCounters();
    EXPECT_EQ(0, hostAbortCount());
    EXPECT_STREQ("", hostLastAbortMessage());
}
} // namespace
