// Objects of the drawing in the order met: the list of what a check would move.
#pragma once
#include "hostapi/database.h"

#include <stddef.h>

#include <memory>
#include <utility>
#include <vector>

// Grown in blocks of many objects and never copied: on a big drawing a vector's
// regrowth, or a block per few hundred objects, costs the walk that fills it more
// than the walk's own work.
class ObjectList {
public:
    static const size_t kBlock = 8192;

    void push_back(AcDbObjectId id) {
        if (m_size == m_blocks.size() * kBlock) {
            m_blocks.emplace_back(new AcDbObjectId[kBlock]);
        }
        m_blocks.back()[m_size % kBlock] = id;
        ++m_size;
    }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    AcDbObjectId operator[](size_t at) const { return m_blocks[at / kBlock][at % kBlock]; }

    // Room at the end for a caller that fills it itself, object by object, without
    // a call: [first, last) counts as filled until Unfill gives back what was not.
    struct Room {
        AcDbObjectId* first;
        AcDbObjectId* last;
    };
    Room AddRoom() {
        if (m_size == m_blocks.size() * kBlock) {
            m_blocks.emplace_back(new AcDbObjectId[kBlock]);
        }
        AcDbObjectId* block = m_blocks.back().get();
        const Room room{block + m_size % kBlock, block + kBlock};
        m_size = m_blocks.size() * kBlock;
        return room;
    }
    void Unfill(size_t count) { m_size -= count; }

    void swap(ObjectList& other) {
        m_blocks.swap(other.m_blocks);
        std::swap(m_size, other.m_size);
    }

    class const_iterator {
    public:
        const_iterator(const ObjectList& list, size_t at) : m_list(&list), m_at(at) {}
        AcDbObjectId operator*() const { return (*m_list)[m_at]; }
        const_iterator& operator++() {
            ++m_at;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }

    private:
        const ObjectList* m_list;
        size_t m_at;
    };
    const_iterator begin() const { return const_iterator(*this, 0); }
    const_iterator end() const { return const_iterator(*this, m_size); }

private:
    std::vector<std::unique_ptr<AcDbObjectId[]>> m_blocks;
    size_t m_size = 0;
};
