// A list that grows by blocks and never moves what it holds: a tidy's step takes
// tens of thousands of records one by one, and a vector would copy them all each
// time it grows, on fresh memory every time. The blocks start small, so a step of
// a few records keeps a few, and grow to a fixed size.
#pragma once
#include <memory>
#include <stddef.h>
#include <vector>

template <class Item> class BlockList {
public:
    bool empty() const { return m_size == 0; }
    size_t size() const { return m_size; }

    void push_back(const Item& item) {
        if (m_blocks.empty() || m_blocks.back().used == m_blocks.back().room) {
            const size_t room = m_blocks.empty()                   ? kFirstRoom
                                : m_blocks.back().room < kLastRoom ? m_blocks.back().room * 2
                                                                   : kLastRoom;
            m_blocks.push_back(Block{std::unique_ptr<Item[]>(new Item[room]), room, 0});
        }
        Block& last = m_blocks.back();
        last.items[last.used++] = item;
        ++m_size;
    }

    Item& back() { return m_blocks.back().items[m_blocks.back().used - 1]; }

    void pop_back() {
        --m_size;
        if (--m_blocks.back().used == 0) {
            m_blocks.pop_back();
        }
    }

    // Calls each(item) for every item, in the order they were added.
    template <class Each> void forEach(Each each) {
        for (Block& block : m_blocks) {
            for (size_t i = 0; i < block.used; ++i) {
                each(block.items[i]);
            }
        }
    }

    size_t bytes() const {
        size_t total = m_blocks.capacity() * sizeof(Block);
        for (const Block& block : m_blocks) {
            total += block.room * sizeof(Item);
        }
        return total;
    }

private:
    static const size_t kFirstRoom = 16;
    static const size_t kLastRoom = 4096;

    struct Block {
        std::unique_ptr<Item[]> items;
        size_t room;
        size_t used;
    };
    std::vector<Block> m_blocks;
    size_t m_size = 0;
};
