// The reactor object against the host editor: attaching, detaching, and a host
// without an editor.
#include "reactor/dorq_command_reactor.h"

#include "inspect/host_view_core.h"

#include <gtest/gtest.h>

namespace {

// Snapshot of the host's running add and remove counts. Nothing here resets those counts, so a
// test compares two snapshots, as in before.adds + 1, and does not expect absolute values.
struct EditorCalls {
    int adds;
    int removes;
    static EditorCalls Now() {
        return {hostEditorCallCount(kHostAddReactor), hostEditorCallCount(kHostRemoveReactor)};
    }
};

// Takes the editor out of the system registry for the life of the object.
class NoHostEditor {
public:
    // Keeps the entry that remove() returns, so the destructor can put the same object back under
    // the same key.
    NoHostEditor() : m_editor(acrxSysRegistry()->remove(ACRX_EDITOR_OBJ)) {}
    ~NoHostEditor() { acrxSysRegistry()->atPut(ACRX_EDITOR_OBJ, m_editor); }
    // A copy would put the editor back as soon as the first of the two objects died, while the
    // other still stood for its absence.
    NoHostEditor(const NoHostEditor&) = delete;
    NoHostEditor& operator=(const NoHostEditor&) = delete;

private:
    AcRxObject* m_editor;
};

TEST(ReactorAttachment, AutoAttachAddsOnceAndDestructionRemoves) {
    const EditorCalls before = EditorCalls::Now();
    {
        DorqCommandReactor reactor(true);
        EXPECT_TRUE(reactor.IsAttached());
        EXPECT_TRUE(hostEditorHoldsReactor(&reactor));
        EXPECT_EQ(before.adds + 1, EditorCalls::Now().adds);
        EXPECT_NE(reactor.GetEditor(), nullptr);
    }
    // Taken after the inner scope has closed, so it includes the remove request made by the
    // destructor.
    const EditorCalls after = EditorCalls::Now();
    EXPECT_EQ(before.adds + 1, after.adds);
    EXPECT_EQ(before.removes + 1, after.removes);
    EXPECT_EQ(0, hostEditorReactorCount());
}

TEST(ReactorAttachment, WithoutAutoAttachNothingIsAsked) {
    const EditorCalls before = EditorCalls::Now();
    {
        DorqCommandReactor reactor(false);
        EXPECT_FALSE(reactor.IsAttached());
        EXPECT_FALSE(hostEditorHoldsReactor(&reactor));
    }
    const EditorCalls after = EditorCalls::Now();
    EXPECT_EQ(before.adds, after.adds);
    EXPECT_EQ(before.removes, after.removes);
}

TEST(ReactorAttachment, AttachOnAnAttachedReactorRemovesAndAddsAgain) {
    DorqCommandReactor reactor(true);
    const EditorCalls before = EditorCalls::Now();
    // Attach on an attached reactor is no empty call: one remove and one add are expected, so
    // requests stay paired and the reactor ends up held.
    reactor.Attach();
    const EditorCalls after = EditorCalls::Now();
    EXPECT_EQ(before.removes + 1, after.removes);
    EXPECT_EQ(before.adds + 1, after.adds);
    EXPECT_TRUE(reactor.IsAttached());
    EXPECT_TRUE(hostEditorHoldsReactor(&reactor));
}

TEST(ReactorAttachment, DetachTwiceAsksOnce) {
    DorqCommandReactor reactor(true);
    const EditorCalls before = EditorCalls::Now();
    reactor.Detach();
    EXPECT_FALSE(reactor.IsAttached());
    EXPECT_FALSE(hostEditorHoldsReactor(&reactor));
    // The flag is already cleared, so this call sends no request and the count stays at +1, not
    // +2.
    reactor.Detach();
    EXPECT_EQ(before.removes + 1, EditorCalls::Now().removes);
    reactor.Attach();
    EXPECT_TRUE(reactor.IsAttached());
    EXPECT_EQ(before.adds + 1, EditorCalls::Now().adds);
}

TEST(ReactorAttachment, WithoutAHostEditorNothingAttaches) {
    // Declared before the reactor and so destroyed after it: the reactor's destructor also runs
    // without an editor.
    NoHostEditor noEditor;
    const EditorCalls before = EditorCalls::Now();
    DorqCommandReactor reactor(true);
    EXPECT_FALSE(reactor.IsAttached());
    EXPECT_EQ(reactor.GetEditor(), nullptr);
    reactor.Attach();
    EXPECT_FALSE(reactor.IsAttached());
    reactor.Detach();
    EXPECT_EQ(before.adds, EditorCalls::Now().adds);
    EXPECT_EQ(before.removes, EditorCalls::Now().removes);
}

TEST(ReactorAttachment, DetachWithoutAHostEditorKeepsTheFlag) {
    DorqCommandReactor reactor(true);
    {
        NoHostEditor noEditor;
        // No remove can be sent now, so the flag must stay set. If it were cleared, the Detach
        // below would do nothing and the editor would keep a pointer to a dead reactor.
        reactor.Detach();
        EXPECT_TRUE(reactor.IsAttached());
    }
    reactor.Detach();
    EXPECT_FALSE(reactor.IsAttached());
    EXPECT_FALSE(hostEditorHoldsReactor(&reactor));
}

} // namespace
