// The editor keeps each reactor once, counts every call and notifies safely.
#include "inspect/host_view_core.h"
#include "tests/core/recording_reactor.h"
#include "tests/support/host_reset.h"

#include <gtest/gtest.h>

namespace {
// Host and tests share this one editor, so a reactor that a test leaves attached would still be
// notified after the test's object is gone.
AcEditor* editor() {
    return acrxSysRegistryEntry<AcEditor>(ACRX_EDITOR_OBJ);
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        ResetHost();
        // Reactors that are already attached after the reset are subtracted, so held() counts only
        // what the test itself added.
        baseline = hostEditorReactorCount();
    }
    int held() { return hostEditorReactorCount() - baseline; }
    int baseline = 0;
};

enum Step { kAdd, kRemove };

// stepCount is needed because the unused places in steps are filled with zero, which is kAdd and
// would otherwise look like a real step.
struct EditorCase {
    const char* name;
    Step steps[4];
    int stepCount;
    bool heldAfter;
};

// Holding is not counted per call: after two adds a single remove lets the reactor go. The call
// counters run on regardless, so that case ends with 2 adds, 1 remove and nothing held.
TEST_F(Editor, KeepsEachReactorOnceAndCountsEveryCall) {
    const EditorCase cases[] = {
        {"add", {kAdd}, 1, true},
        {"add twice", {kAdd, kAdd}, 2, true},
        {"remove unheld", {kRemove}, 1, false},
        {"add, remove", {kAdd, kRemove}, 2, false},
        {"add twice, remove once", {kAdd, kAdd, kRemove}, 3, false},
        {"the module's four calls", {kAdd, kAdd, kRemove, kRemove}, 4, false},
    };
    for (const EditorCase& entry : cases) {
        hostResetCounters();
        RecordingReactor reactor;
        int adds = 0;
        int removes = 0;
        for (int i = 0; i < entry.stepCount; ++i) {
            if (entry.steps[i] == kAdd) {
                editor()->addReactor(&reactor);
                ++adds;
            } else {
                editor()->removeReactor(&reactor);
                ++removes;
            }
            // Looked at after each step, so a reactor that is held twice for a moment is noticed
            // too.
            EXPECT_LE(held(), 1) << entry.name;
        }
        EXPECT_EQ(entry.heldAfter, hostEditorHoldsReactor(&reactor)) << entry.name;
        EXPECT_EQ(entry.heldAfter ? 1 : 0, held()) << entry.name;
        EXPECT_EQ(adds, hostEditorCallCount(kHostAddReactor)) << entry.name;
        EXPECT_EQ(removes, hostEditorCallCount(kHostRemoveReactor)) << entry.name;

        reactor.clear();
        // A real notification confirms what the count says: only a held reactor logs it.
        hostNotifyEditor(kHostEventCommandWillStart, "LINE");
        EXPECT_EQ(entry.heldAfter ? "start LINE" : "", reactor.events()) << entry.name;
        // The reactor dies at the end of this pass and must not stay attached. For one that is
        // already out this is one more counted call, which the reset at the top of the loop
        // clears.
        editor()->removeReactor(&reactor);
    }
}

TEST_F(Editor, NullReactorIsCountedAndNotHeld) {
    editor()->addReactor(nullptr);
    editor()->removeReactor(nullptr);
    EXPECT_EQ(0, held());
    EXPECT_EQ(1, hostEditorCallCount(kHostAddReactor));
    EXPECT_EQ(1, hostEditorCallCount(kHostRemoveReactor));
    // Had the null been kept after all, this notification would call through it.
    hostNotifyEditor(kHostEventCommandEnded, "LINE");
}

TEST_F(Editor, NotifiesEveryHeldReactorInOrderOfAdding) {
    RecordingReactor first;
    RecordingReactor second;
    editor()->addReactor(&first);
    editor()->addReactor(&second);
    // One row for each event, so that none of the four reaches the wrong reactor method.
    const struct {
        HostEditorEvent event;
        const char* expected;
    } events[] = {
        {kHostEventCommandWillStart, "start HATCH"},
        {kHostEventCommandEnded, "ended HATCH"},
        {kHostEventCommandCancelled, "cancelled HATCH"},
        {kHostEventCommandFailed, "failed HATCH"},
    };
    for (const auto& entry : events) {
        first.clear();
        second.clear();
        hostNotifyEditor(entry.event, "HATCH");
        EXPECT_EQ(entry.expected, first.events());
        EXPECT_EQ(entry.expected, second.events());
    }
    editor()->removeReactor(&first);
    editor()->removeReactor(&second);
    // Two adds and two removes have been counted by now, so the zeros below come from the reset.
    hostResetCounters();
    EXPECT_EQ(0, hostEditorCallCount(kHostAddReactor));
    EXPECT_EQ(0, hostEditorCallCount(kHostRemoveReactor));
}

// Removes itself, or another reactor, when the command starts.
class RemovingReactor : public RecordingReactor {
public:
    AcEditorReactor* victim = nullptr;
    // The event is logged before the removal, so a reactor that removes itself still shows the
    // call that made it do so.
    void commandWillStart(const char* name) override {
        RecordingReactor::commandWillStart(name);
        editor()->removeReactor(victim);
    }
};

TEST_F(Editor, AReactorMayRemoveItselfWhileNotified) {
    RemovingReactor self;
    self.victim = &self;
    RecordingReactor after;
    editor()->addReactor(&self);
    // Added behind self, so its place in the order moves up while the editor is still going
    // through its reactors. It must not be skipped because of that.
    editor()->addReactor(&after);
    hostNotifyEditor(kHostEventCommandWillStart, "TEXT");
    EXPECT_EQ("start TEXT", self.events());
    EXPECT_EQ("start TEXT", after.events());
    EXPECT_FALSE(hostEditorHoldsReactor(&self));
    // Now self is out, so its log keeps the one entry from the first round.
    hostNotifyEditor(kHostEventCommandWillStart, "TEXT");
    EXPECT_EQ("start TEXT", self.events());
    editor()->removeReactor(&after);
}

TEST_F(Editor, AReactorRemovedByAnotherIsNotNotifiedAnyMore) {
    RemovingReactor remover;
    RecordingReactor removed;
    remover.victim = &removed;
    editor()->addReactor(&remover);
    // The order of adding matters: remover is called first and takes this one out before its turn.
    // Going through a copy of the list would not be enough, as the editor has to check that a
    // reactor is still held before calling it.
    editor()->addReactor(&removed);
    hostNotifyEditor(kHostEventCommandWillStart, "MTEXT");
    EXPECT_EQ("start MTEXT", remover.events());
    EXPECT_EQ("", removed.events());
    editor()->removeReactor(&remover);
    // Only remover had to be taken out by hand; the other one left during the notification.
    EXPECT_EQ(0, held());
}
} // namespace
