#include "drawing/shared_names.h"

#include <string.h>

const char* SharedNames::kept(const char* name, size_t size) {
    if (m_last && m_last->size() == size && memcmp(m_last->data(), name, size) == 0) {
        return m_last->c_str();
    }
    // Looked up before it is added: an emplace would make a node for every name met.
    std::string key(name, size);
    auto found = m_names.find(key);
    m_last = found != m_names.end() ? &*found : &*m_names.insert(std::move(key)).first;
    return m_last->c_str();
}

const char* SharedNames::kept(const char* name) {
    return kept(name, strlen(name));
}
