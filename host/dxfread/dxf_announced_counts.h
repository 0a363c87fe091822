// Counts an entity announces of what follows in it (the paths of a HATCH, the
// points of an LWPOLYLINE, the knots and points of a SPLINE), checked against the
// groups that do follow, so that a model built from the document can trust them. A
// count larger than its groups (a hatch of 2,147,483,647 paths and one path) makes
// the file unreadable; nothing is ever sized by a count.
#pragma once
#include "dxfread/dxf_read_failure.h"

#include <stdint.h>

class DxfGroupStore;

class DxfAnnouncedCounts {
public:
    // A new entity of that type; the groups of the object follow.
    void start(const char* type);
    void add(const DxfGroupStore& groups, uint32_t index);
    // False, with the failure at the count's line, when a count exceeds its groups.
    bool check(DxfReadFailure& failure) const;

private:
    struct Rule {
        int countCode;
        int itemCode;
        uint32_t countGroup;
        long long announced;
        unsigned long found;
        bool seen;
    };
    static const int kMaxRules = 3;
    Rule m_rules[kMaxRules];
    int m_ruleCount = 0;
    bool m_inExtendedData = false;
};
