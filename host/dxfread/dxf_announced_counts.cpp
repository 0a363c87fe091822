#include "dxfread/dxf_announced_counts.h"
#include "dxfcodes/dxf_record_codes.h"
#include "dxfread/dxf_group_codes.h"
#include "dxfread/dxf_group_store.h"

#include <string.h>

namespace {
struct CountedType {
    const char* type;
    int countCode;
    int itemCode;
};

const CountedType kCounted[] = {
    {"HATCH", 91, 92},      // boundary paths, each starting with its type flags
    {"LWPOLYLINE", 90, 10}, // vertices
    {"SPLINE", 72, 40},     // knots
    {"SPLINE", 73, 10},     // control points
    {"SPLINE", 74, 11},     // fit points
};

// The group's line: every group is two lines, its code and its value.
unsigned long valueLineOf(uint32_t index) {
    return 2ul * index + 2ul;
}
} // namespace

void DxfAnnouncedCounts::start(const char* type) {
    m_ruleCount = 0;
    m_inExtendedData = false;
    for (const CountedType& counted : kCounted) {
        // The first letters differ for most types: no call for them.
        if (type[0] == counted.type[0] && strcmp(type, counted.type) == 0 &&
            m_ruleCount < kMaxRules) {
            m_rules[m_ruleCount++] = Rule{counted.countCode, counted.itemCode, 0, 0, 0, false};
        }
    }
}

void DxfAnnouncedCounts::add(const DxfGroupStore& groups, uint32_t index) {
    if (m_ruleCount == 0 || m_inExtendedData) {
        return;
    }
    const DxfGroup& group = groups[index];
    if (isDxfExtendedData(group.code)) {
        m_inExtendedData = true;
        return;
    }
    for (int at = 0; at < m_ruleCount; ++at) {
        Rule& rule = m_rules[at];
        if (group.code == rule.countCode && !rule.seen) {
            long long number = 0;
            parseDxfInteger(group.text, group.size, number);
            rule.countGroup = index;
            rule.announced = number;
            rule.seen = true;
        } else if (group.code == rule.itemCode && rule.seen) {
            ++rule.found;
        }
    }
}

bool DxfAnnouncedCounts::check(DxfReadFailure& failure) const {
    for (int at = 0; at < m_ruleCount; ++at) {
        // More items than announced are accepted: 4 announced and 5 found passes, 5 announced and
        // 4 found fails.
        const Rule& rule = m_rules[at];
        // A negative count announces nothing a reader could take.
        if (rule.seen && (rule.announced < 0 || (unsigned long long)rule.announced > rule.found)) {
            failure.line = valueLineOf(rule.countGroup);
            failure.what = std::to_string(rule.announced) + " Gruppen " +
                           std::to_string(rule.itemCode) + " erwartet (Anzahl in Gruppencode " +
                           std::to_string(rule.countCode) + "), " + std::to_string(rule.found) +
                           " gefunden";
            return false;
        }
    }
    return true;
}
