/*
 * Hands out stubs from blocks of 4096 and tells by address alone whether a stub is one of them.
 * add() fills the newest block and starts another when it is full; holds() searches the blocks
 * sorted by address and does not read through the pointer it is given.
 */
#include "drawing/stub_store.h"

#include <algorithm>

AcDbStub* StubStore::add(AcDbObject* object, AcDbDatabase* database) {
    if (m_usedInLast == kPerBlock) {
        m_blocks.emplace_back(new AcDbStub[kPerBlock]);
        AcDbStub* stubs = m_blocks.back().get();
        const Block block = {reinterpret_cast<uintptr_t>(stubs), stubs};
        m_byAddress.insert(
            std::upper_bound(m_byAddress.begin(), m_byAddress.end(), block,
                             [](const Block& a, const Block& b) { return a.start < b.start; }),
            block);
        m_usedInLast = 0;
    }
    AcDbStub* stub = m_blocks.back().get() + m_usedInLast++;
    *stub = AcDbStub{object, database};
    return stub;
}

bool StubStore::holds(const AcDbStub* stub) const {
    const uintptr_t address = reinterpret_cast<uintptr_t>(stub);
    auto after =
        std::upper_bound(m_byAddress.begin(), m_byAddress.end(), address,
                         [](uintptr_t value, const Block& block) { return value < block.start; });
    // Also the way out while there are no blocks, so back() below has one to return.
    if (after == m_byAddress.begin()) {
        return false;
    }
    const Block& block = *(after - 1);
    const uintptr_t offset = address - block.start;
    if (offset % sizeof(AcDbStub) != 0) {
        return false;
    }
    const size_t index = offset / sizeof(AcDbStub);
    // Only the newest block can be partly filled: with 10 stubs used, index 10 is refused there
    // but accepted in an older block.
    const bool last = block.stubs == m_blocks.back().get();
    return index < (last ? m_usedInLast : kPerBlock);
}
