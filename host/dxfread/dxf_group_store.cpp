#include "dxfread/dxf_group_store.h"
#include "dxfread/dxf_group_codes.h"
#include "dxfread/dxf_line_reader.h"

#include <string.h>

static_assert(sizeof(DxfGroup) == 8, "a group is a pointer and one word");
static_assert(kDxfLineLimit < (1u << 20) && kDxfLastGroupCode < (1 << 11),
              "the size and the code fit their bits");

namespace {
// Most values are a few bytes: copied with two loads and stores that may overlap,
// inline, rather than by a call to the run time's memcpy for each.
inline void copyValue(char* to, const char* from, size_t size) {
    if (size >= 8 && size <= 16) {
        uint64_t head, tail;
        memcpy(&head, from, 8);
        memcpy(&tail, from + size - 8, 8);
        memcpy(to, &head, 8);
        memcpy(to + size - 8, &tail, 8);
    } else if (size >= 4 && size < 8) {
        uint32_t head, tail;
        memcpy(&head, from, 4);
        memcpy(&tail, from + size - 4, 4);
        memcpy(to, &head, 4);
        memcpy(to + size - 4, &tail, 4);
    } else if (size < 4) {
        for (size_t at = 0; at < size; ++at) {
            to[at] = from[at];
        }
    } else {
        memcpy(to, from, size);
    }
}
} // namespace

const char* DxfGroupStore::storeText(const char* value, size_t size) {
    if (m_textCapacity - m_textUsed < size + 1) {
        // A value longer than a block (a line may be up to 64 KB) gets a block of its own size.
        size_t capacity = size + 1 > kTextBlock ? size + 1 : kTextBlock;
        m_texts.emplace_back(new char[capacity]);
        m_textUsed = 0;
        m_textCapacity = capacity;
    }
    char* text = m_texts.back().get() + m_textUsed;
    copyValue(text, value, size);
    text[size] = '\0';
    m_textUsed += size + 1;
    return text;
}

void DxfGroupStore::addBlock() {
    m_groups.emplace_back(new DxfGroup[kPerBlock]);
    if (m_groups.size() > m_tableCapacity) {
        const size_t capacity = m_tableCapacity ? 2 * m_tableCapacity : 64;
        std::unique_ptr<DxfGroup*[]> table(new DxfGroup*[capacity]);
        for (size_t i = 0; i + 1 < m_groups.size(); ++i) {
            table[i] = m_groups[i].get();
        }
        m_tables.push_back(std::move(table));
        m_tableCapacity = capacity;
    }
    DxfGroup** table = m_tables.back().get();
    table[m_groups.size() - 1] = m_groups.back().get();
    m_table.store(table, std::memory_order_release);
}

void DxfGroupStore::add(int code, const char* value, size_t size) {
    if ((m_count & (kPerBlock - 1)) == 0) {
        addBlock();
    }
    DxfGroup& group = m_groups.back()[m_count & (kPerBlock - 1)];
    group.text = storeText(value, size);
    group.size = uint32_t(size);
    group.code = int32_t(code);
    ++m_count;
}
