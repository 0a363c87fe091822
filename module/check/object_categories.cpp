/*
 * Builds an ordered list of rules from type patterns to category indexes, then answers for a DXF
 * type with the first rule that matches. Entries from the file go in ahead of the defaults, so
 * they win. Each answer is remembered by type name, and the inline lookups of the class come here
 * only when their own shortcuts miss.
 */
#include "check/object_categories.h"

#include "check/check_report.h"
#include "presets/preset_names.h"
#include "presets/preset_text.h"

#include <string.h>

namespace {

// Each type's category by its section, as the file names it.
struct DefaultType {
    const char* type;
    const char* section;
};
const DefaultType kDefaultTypes[] = {
    {"HATCH", kHatchSection},
    {"DIMENSION", kDimensionSection},
    {"ARC_DIMENSION", kDimensionSection},
    // The jogged radius is the one dimension a DXF file names apart from the rest.
    {"LARGE_RADIAL_DIMENSION", kDimensionSection},
    {"LEADER", kDimensionSection},
    {"TEXT", kTextSection},
    {"MTEXT", kTextSection},
};

const char kLeaderType[] = "LEADER";

// A type's name in a DXF file is short and of letters, digits and underscores.
const size_t kLongestTypePattern = 64;

// Wildcards pass along with letters, digits and underscores. An empty pattern would pass too; the
// constructor turns it away before asking.
bool NamesTypes(const std::string& pattern) {
    if (pattern.size() > kLongestTypePattern) {
        return false;
    }
    for (char c : pattern) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '*' && c != '?') {
            return false;
        }
    }
    return true;
}

} // namespace

int CategoryNamed(const std::vector<PresetCategoryChoice>& categories, const std::string& value) {
    for (size_t i = 0; i < categories.size(); ++i) {
        if (SameProfileName(categories[i].section, value) ||
            SameProfileName(categories[i].word, value)) {
            return int(i);
        }
    }
    return -1;
}

ObjectCategories::ObjectCategories(const std::vector<PresetCategoryChoice>& categories,
                                   const std::vector<CommandMapEntry>& objectEntries,
                                   std::vector<std::string>& entryNotices) {
    for (const CommandMapEntry& entry : objectEntries) {
        if (entry.pattern.empty() || entry.section.empty()) {
            entryNotices.push_back(ObjectEntryIncomplete(entry.pattern, entry.section));
            continue;
        }
        if (!NamesTypes(entry.pattern)) {
            entryNotices.push_back(ObjectEntryNamesNoType(entry.pattern, entry.section));
            continue;
        }
        const int category = CategoryNamed(categories, entry.section);
        if (category < 0) {
            entryNotices.push_back(ObjectEntryNamesNoCategory(entry.pattern, entry.section));
            continue;
        }
        // The first entry of a type counts, as in [Befehle]; a later one that says
        // otherwise is told, so that the user sees which one holds.
        const Rule* earlier = nullptr;
        // Only equal pattern texts count as the same, ignoring case. Overlapping ones such as
        // "*TEXT" and "MTEXT" both stay, and their order decides.
        for (const Rule& rule : m_rules) {
            if (!earlier && UpperText(rule.pattern) == UpperText(entry.pattern)) {
                earlier = &rule;
            }
        }
        if (earlier) {
            if (earlier->category != category) {
                entryNotices.push_back(ObjectEntryContradicts(entry.pattern, entry.section,
                                                              earlier->pattern, earlier->value));
            }
            continue;
        }
        m_rules.push_back({entry.pattern, entry.section, category});
    }
    // Added last, so a default answers only for types that no entry matched. A default whose
    // section is not among the categories keeps -1 and still ends the search for its type.
    for (const DefaultType& type : kDefaultTypes) {
        m_rules.push_back({type.type, std::string(), CategoryNamed(categories, type.section)});
    }
}

ObjectCategories::TypeCategory ObjectCategories::CategoryOfOtherType(const char* dxfType) {
    if (!dxfType) {
        return {-1, false};
    }
    // A reference into a fixed array, so it stays valid when m_known grows below.
    size_t& last = m_lastOfBucket[BucketOf(dxfType)];
    for (size_t i = 0; i < m_known.size(); ++i) {
        if (SameType(m_known[i].type.c_str(), dxfType)) {
            // Stored as index + 1 because 0 means that nothing was found yet for these first
            // letters.
            last = i + 1;
            return m_known[i].category;
        }
    }
    // The leader flag follows the type name alone: a LEADER that an entry puts into another
    // category still brings its annotation along.
    TypeCategory category{-1, strcmp(dxfType, kLeaderType) == 0};
    for (const Rule& rule : m_rules) {
        if (MatchesCommandPattern(rule.pattern.c_str(), dxfType)) {
            category.category = rule.category;
            break;
        }
    }
    // Types without a category are remembered as well, so the patterns run once per type. The
    // third type gets index 2 and its bucket holds 3.
    m_known.push_back({dxfType, category});
    last = m_known.size();
    return category;
}
