// The list of objects to move keeps every object, in order, across the edges of
// its blocks.
#include <gtest/gtest.h>

#include "check/object_list.h"

#include <vector>

namespace {

// Ids of no drawing: only their identity counts here.
AcDbObjectId IdOf(size_t n) {
    return AcDbObjectId(reinterpret_cast<AcDbStub*>((n + 1) * 8));
}

ObjectList ListOf(size_t count) {
    ObjectList list;
    for (size_t n = 0; n < count; ++n) {
        list.push_back(IdOf(n));
    }
    return list;
}

TEST(ObjectList, KeepsEveryObjectInOrderAcrossBlocks) {
    const size_t block = ObjectList::kBlock;
    const size_t sizes[] = {0, 1, block - 1, block, block + 1, 3 * block + 5};
    for (size_t size : sizes) {
        const ObjectList list = ListOf(size);
        EXPECT_EQ(size, list.size()) << "size " << size;
        EXPECT_EQ(size == 0, list.empty()) << "size " << size;
        size_t n = 0;
        for (const AcDbObjectId& id : list) {
            if (id != IdOf(n) || list[n] != IdOf(n)) {
                ADD_FAILURE() << "size " << size << ": object " << n << " is not the one added";
                break;
            }
            ++n;
        }
        EXPECT_EQ(size, n) << "size " << size << ": the walk over the list";
    }
}

TEST(ObjectList, SwapExchangesTheWholeLists) {
    ObjectList a = ListOf(ObjectList::kBlock + 2);
    ObjectList b = ListOf(3);
    a.swap(b);
    ASSERT_EQ(3u, a.size());
    ASSERT_EQ(ObjectList::kBlock + 2, b.size());
    EXPECT_EQ(IdOf(2), a[2]);
    EXPECT_EQ(IdOf(ObjectList::kBlock + 1), b[ObjectList::kBlock + 1]);
    // Filled again after the swap, each goes on from its own end.
    a.push_back(IdOf(3));
    EXPECT_EQ(IdOf(3), a[3]);
    EXPECT_EQ(4u, a.size());
}

// The walk fills the room the list gives and gives back what it did not fill;
// what it wrote is then the list, and a push_back goes on after it.
TEST(ObjectList, RoomFilledByTheCallerAndGivenBack) {
    const size_t block = ObjectList::kBlock;
    struct RoomCase {
        size_t before; // pushed before the room is asked for
        size_t written;
    };
    const RoomCase cases[] = {{0, 0}, {0, 5}, {0, block}, {3, 0}, {3, block - 3}, {block, 7}};
    for (const RoomCase& c : cases) {
        ObjectList list = ListOf(c.before);
        const ObjectList::Room room = list.AddRoom();
        ASSERT_EQ(block - c.before % block, size_t(room.last - room.first))
            << "before " << c.before << ": the room is the rest of the last block";
        for (size_t n = 0; n < c.written; ++n) {
            room.first[n] = IdOf(c.before + n);
        }
        list.Unfill(size_t(room.last - room.first) - c.written);
        list.push_back(IdOf(c.before + c.written));
        const size_t size = c.before + c.written + 1;
        ASSERT_EQ(size, list.size()) << "before " << c.before << ", written " << c.written;
        for (size_t n = 0; n < size; ++n) {
            if (list[n] != IdOf(n)) {
                ADD_FAILURE() << "before " << c.before << ", written " << c.written << ": object "
                              << n << " is not the one added";
                break;
            }
        }
    }
}

} // namespace
