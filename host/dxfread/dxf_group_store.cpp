#include "dxfread/dxf_group_store.h"

#include <string.h>

const char* DxfGroupStore::storeText(const char* value, size_t size) {
    if (m_textCapacity - m_textUsed < size + 1) {
        // A value longer than a block (a line may be up to 64 KB) gets a block of its own size.
        size_t capacity = size + 1 > kTextBlock ? size + 1 : kTextBlock;
        m_texts.emplace_back(new char[capacity]);
        m_textUsed = 0;
        m_textCapacity = capacity;
    }
    char* text = m_texts.back().get() + m_textUsed;
    memcpy(text, value, size);
    text[size] = '\0';
    m_textUsed += size + 1;
    return text;
}

void DxfGroupStore::add(int code, const char* value, size_t size) {
    if ((m_count & (kPerBlock - 1)) == 0) {
        m_groups.emplace_back(new DxfGroup[kPerBlock]);
    }
    DxfGroup& group = m_groups.back()[m_count & (kPerBlock - 1)];
    group.text = storeText(value, size);
    group.size = uint32_t(size);
    group.code = int16_t(code);
    ++m_count;
}
