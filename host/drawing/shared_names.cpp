#include "drawing/shared_names.h"

#include <string.h>

const char* SharedNames::kept(const char* name, size_t size) {
    if (m_last && m_last->size() == size && memcmp(m_last->data(), name, size) == 0) {
        return m_last->c_str();
    }
    m_last = &*m_names.emplace(name, size).first;
    return m_last->c_str();
}

const char* SharedNames::kept(const char* name) {
    return kept(name, strlen(name));
}
