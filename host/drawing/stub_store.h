// The stubs of a drawing's objects, in blocks of a fixed count rather than one
// allocation each: a drawing of 100,000 objects would otherwise hold 100,000 small
// blocks and as many entries of an index. Whether a stub is one of them is
// answered from the blocks' addresses, so an id of another drawing, or one that
// is gone, is never followed.
#pragma once
#include "hostapi/database.h"

#include <memory>
#include <stddef.h>
#include <stdint.h>
#include <vector>

class AcDbObject;

struct AcDbStub {
    AcDbObject* object;
    AcDbDatabase* database;
};

class StubStore {
public:
    // A new stub; it stays where it is as long as this lives.
    AcDbStub* add(AcDbObject* object, AcDbDatabase* database);
    bool holds(const AcDbStub* stub) const;

private:
    static const size_t kPerBlock = 4096;

    struct Block {
        uintptr_t start;
        AcDbStub* stubs;
    };

    std::vector<std::unique_ptr<AcDbStub[]>> m_blocks;
    // The blocks by address, for holds().
    std::vector<Block> m_byAddress;
    size_t m_usedInLast = kPerBlock;
};
