// Where the groups of a read file live: the value bytes in large blocks of text
// (each value followed by a NUL), the groups in blocks of a fixed count. Nothing
// moves once stored, so a group's text stays where it is, and the store grows
// without copying what it holds.
//
// One thread may add groups while another reads those added before it was told of
// them (with a release and an acquire between the two, dxf_reading_pipe.h): the
// table of blocks the reading goes through is replaced, never changed in place,
// when it grows, and the tables it replaced stay until the store ends.
#pragma once
#include <atomic>
#include <memory>
#include <stddef.h>
#include <stdint.h>
#include <vector>

// One group as read: its code and its value line as it stood in the file, without
// the line end (the file's own bytes, in the file's own encoding).
// The size and the code share one word (a line holds at most kDxfLineLimit bytes,
// a code is at most 1071), so that a group takes 8 bytes, not 12: a drawing has
// millions of them.
struct DxfGroup {
    const char* text;
    uint32_t size : 20;
    int32_t code : 12;
};

class DxfGroupStore {
public:
    DxfGroupStore() = default;
    DxfGroupStore(const DxfGroupStore&) = delete;
    DxfGroupStore& operator=(const DxfGroupStore&) = delete;

    // Stores a copy of the value; its index is size() before the call.
    void add(int code, const char* value, size_t size);

    uint32_t size() const { return m_count; }
    const DxfGroup& operator[](uint32_t index) const {
        return m_table.load(std::memory_order_relaxed)[index >> kShift][index & (kPerBlock - 1)];
    }

private:
    static const uint32_t kShift = 14;
    static const uint32_t kPerBlock = 1u << kShift;
    static const size_t kTextBlock = 1024 * 1024;

    const char* storeText(const char* value, size_t size);
    void addBlock();

    // The blocks' addresses, as operator[] reads them: the last of m_tables. On a
    // line of memory of its own, apart from the counts that every group added
    // changes, so that a thread reading groups never takes that line from the
    // thread adding them.
    alignas(64) std::atomic<DxfGroup**> m_table{nullptr};
    alignas(64) std::vector<std::unique_ptr<DxfGroup[]>> m_groups;
    std::vector<std::unique_ptr<DxfGroup*[]>> m_tables;
    size_t m_tableCapacity = 0;
    std::vector<std::unique_ptr<char[]>> m_texts;
    size_t m_textUsed = 0;
    size_t m_textCapacity = 0;
    uint32_t m_count = 0;
};
