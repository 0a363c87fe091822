// The one owner of a handle closes what it holds exactly once, and takes both
// forms of "no handle" the system gives for none.
#include "win32/unique_handle.h"

#include <gtest/gtest.h>
#include <utility>

namespace {
// Whether the process still has the handle open.
bool IsOpen(HANDLE handle) {
    // GetHandleInformation fails for a value that is not in the process's handle table; flags is
    // there only because the call needs an output. Windows may give a closed value out again, so a
    // check for "closed" must come before the next handle is made.
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != 0;
}

// Without a name each call makes an event object of its own, so no two handles here share one.
HANDLE NewEvent() {
    return CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

TEST(UniqueHandle, NullAndInvalidAreNoHandle) {
    for (HANDLE none : {HANDLE(nullptr), INVALID_HANDLE_VALUE}) {
        UniqueHandle held(none);
        EXPECT_FALSE(held.valid()) << none;
        EXPECT_TRUE(held.close()) << none << ": nothing to close is no failure";
        EXPECT_FALSE(UniqueHandle::isHandle(none)) << none;
    }
    EXPECT_FALSE(UniqueHandle().valid());
}

TEST(UniqueHandle, ClosesWhatItHoldsOnEveryWayOut) {
    // Both events exist before the owner takes one, so the values differ and the second cannot be
    // the first one's value used again.
    const HANDLE first = NewEvent();
    const HANDLE second = NewEvent();
    ASSERT_TRUE(IsOpen(first) && IsOpen(second));
    {
        UniqueHandle held(first);
        EXPECT_TRUE(held.valid());
        EXPECT_EQ(first, held.get());
        held.reset(second);
        EXPECT_FALSE(IsOpen(first)) << "reset closes the handle held before";
        EXPECT_TRUE(IsOpen(second));
    }
    EXPECT_FALSE(IsOpen(second)) << "the owner's end closes it";

    const HANDLE third = NewEvent();
    UniqueHandle closing(third);
    EXPECT_TRUE(closing.close());
    EXPECT_FALSE(IsOpen(third));
    EXPECT_FALSE(closing.valid());
    EXPECT_TRUE(closing.close()) << "a second close closes nothing";
}

TEST(UniqueHandle, MovedAndReleasedHandlesAreClosedOnceByTheirNewOwner) {
    const HANDLE handle = NewEvent();
    UniqueHandle from(handle);
    UniqueHandle to(std::move(from));
    EXPECT_FALSE(from.valid());
    EXPECT_EQ(handle, to.get());
    UniqueHandle other(NewEvent());
    const HANDLE replaced = other.get();
    other = std::move(to);
    EXPECT_FALSE(IsOpen(replaced)) << "the moved-to owner closed its own first";
    EXPECT_EQ(handle, other.get());
    const HANDLE released = other.release();
    EXPECT_EQ(handle, released);
    EXPECT_FALSE(other.valid());
    // After release the owner is empty, so this reset has nothing to close. Had release kept the
    // handle, the check below would find it closed.
    other.reset();
    EXPECT_TRUE(IsOpen(released)) << "a released handle is the caller's";
    CloseHandle(released);
}
} // namespace
