// The small blocks of the drawing's records: every size from 1 to the largest gets
// a block of its own, aligned to 16, that no other block overlaps while both are
// taken; a block given back is taken again for its size; two threads that take and
// give at once never get the same block.
#include "drawing/small_blocks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>
#include <vector>
#include <windows.h>

namespace {
struct Taken {
    uintptr_t start;
    size_t size;
};

// Whether any two of the blocks overlap.
bool overlap(std::vector<Taken> taken) {
    std::sort(taken.begin(), taken.end(),
              [](const Taken& a, const Taken& b) { return a.start < b.start; });
    for (size_t i = 1; i < taken.size(); ++i) {
        if (taken[i - 1].start + taken[i - 1].size > taken[i].start) {
            return true;
        }
    }
    return false;
}

TEST(SmallBlocks, EverySizeHasABlockOfItsOwn) {
    std::vector<Taken> taken;
    for (int round = 0; round < 3; ++round) {
        for (size_t size = 1; size <= kSmallBlockLargest; ++size) {
            void* block = takeSmallBlock(size);
            ASSERT_NE(nullptr, block) << "size " << size;
            EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(block) % 16) << "size " << size;
            // Written whole: a block too small would spoil its neighbour's pattern.
            memset(block, int(size & 0xFF), size);
            taken.push_back(Taken{reinterpret_cast<uintptr_t>(block), size});
        }
    }
    EXPECT_FALSE(overlap(taken));
    for (const Taken& block : taken) {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(block.start);
        for (size_t at = 0; at < block.size; ++at) {
            ASSERT_EQ(block.size & 0xFF, bytes[at]) << "size " << block.size << ", byte " << at;
        }
        giveSmallBlock(reinterpret_cast<void*>(block.start), block.size);
    }
}

TEST(SmallBlocks, BlockGivenBackIsTakenAgainForItsSize) {
    const size_t sizes[] = {1, 16, 17, 100, 240, kSmallBlockLargest};
    for (size_t size : sizes) {
        void* first = takeSmallBlock(size);
        giveSmallBlock(first, size);
        void* second = takeSmallBlock(size);
        EXPECT_EQ(first, second) << "size " << size;
        giveSmallBlock(second, size);
    }
}

struct Churn {
    size_t size;
    std::vector<Taken> kept;
};

DWORD WINAPI churn(void* parameter) {
    Churn& work = *static_cast<Churn*>(parameter);
    std::vector<void*> passing;
    for (int i = 0; i < 200000; ++i) {
        passing.push_back(takeSmallBlock(work.size));
        if (passing.size() == 64) {
            for (void* block : passing) {
                giveSmallBlock(block, work.size);
            }
            passing.clear();
        }
        if (i % 100 == 0) {
            work.kept.push_back(
                Taken{reinterpret_cast<uintptr_t>(takeSmallBlock(work.size)), work.size});
        }
    }
    for (void* block : passing) {
        giveSmallBlock(block, work.size);
    }
    return 0;
}

TEST(SmallBlocks, TwoThreadsNeverGetTheSameBlock) {
    Churn works[2] = {{48, {}}, {48, {}}};
    HANDLE threads[2];
    for (int t = 0; t < 2; ++t) {
        threads[t] = CreateThread(nullptr, 0, churn, &works[t], 0, nullptr);
        ASSERT_NE(nullptr, threads[t]);
    }
    WaitForMultipleObjects(2, threads, TRUE, INFINITE);
    std::vector<Taken> kept;
    for (int t = 0; t < 2; ++t) {
        CloseHandle(threads[t]);
        kept.insert(kept.end(), works[t].kept.begin(), works[t].kept.end());
    }
    EXPECT_EQ(4000u, kept.size());
    EXPECT_FALSE(overlap(kept));
    for (const Taken& block : kept) {
        giveSmallBlock(reinterpret_cast<void*>(block.start), block.size);
    }
}
} // namespace
