/*
 * Stores object pointers under names in a plain list searched from the front. Each entry carries
 * an upper-case copy of its key, so a search converts just the wanted key. The other operations go
 * through find(), where -1 stands for an absent or null key.
 */
#include "core/host_dictionary.h"
#include "core/classes.h"
#include "core/names.h"

AcRxClass* AcRxDictionary::desc() {
    static AcRxClass* const cls = hostRegisterBuiltinClass("AcRxDictionary", AcRxObject::desc());
    return cls;
}

AcRxClass* AcRxDictionary::isA() const {
    return desc();
}

int HostDictionary::find(const char* key) const {
    if (!key) {
        return -1;
    }
    std::string upper = upperName(key);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].upperKey == upper) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AcRxObject* HostDictionary::at(const char* key) const {
    int index = find(key);
    return index < 0 ? nullptr : m_entries[index].object;
}

// Returns the object it displaces, which the caller must look after. After "Foo" is put, putting
// "FOO" replaces the object, while the entry keeps its place and the spelling "Foo". Null comes
// back both for a new entry and for a refused empty key.
AcRxObject* HostDictionary::atPut(const char* key, AcRxObject* object) {
    if (!key || !*key) {
        return nullptr;
    }
    int index = find(key);
    if (index >= 0) {
        AcRxObject* before = m_entries[index].object;
        m_entries[index].object = object;
        return before;
    }
    m_entries.push_back(Entry{key, upperName(key), object});
    return nullptr;
}

AcRxObject* HostDictionary::remove(const char* key) {
    int index = find(key);
    if (index < 0) {
        return nullptr;
    }
    AcRxObject* object = m_entries[index].object;
    // Later entries move down by one, so a walk by index must not step forward after a removal.
    m_entries.erase(m_entries.begin() + index);
    return object;
}

bool HostDictionary::has(const char* key) const {
    return find(key) >= 0;
}

Adesk::UInt32 HostDictionary::numEntries() const {
    return static_cast<Adesk::UInt32>(m_entries.size());
}
