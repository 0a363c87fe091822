// The host's dictionary: keys kept as given, found without regard to case, entries
// in the order they were first put. It does not own what it holds.
#pragma once
#include "hostapi/rxclass.h"

#include <string>
#include <vector>

class HostDictionary : public AcRxDictionary {
public:
    AcRxObject* at(const char* key) const override;
    AcRxObject* atPut(const char* key, AcRxObject* object) override;
    AcRxObject* remove(const char* key) override;
    bool has(const char* key) const override;
    Adesk::UInt32 numEntries() const override;

    // Host side: walking the entries.
    AcRxObject* entryAt(size_t index) const { return m_entries[index].object; }
    const char* keyAt(size_t index) const { return m_entries[index].key.c_str(); }

private:
    struct Entry {
        std::string key;
        std::string upperKey;
        AcRxObject* object;
    };
    int find(const char* key) const;

    std::vector<Entry> m_entries;
};
