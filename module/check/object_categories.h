// Which category an object of the drawing belongs to, by its DXF type: hatches,
// dimensions and leaders, texts by default, and what [Objekte] says instead.
#pragma once
#include "presets/command_map.h"
#include "presets/preset_categories.h"

#include <array>
#include <string>
#include <vector>

class ObjectCategories {
public:
    // The entries of [Objekte] that cannot count are told in lines, one per entry,
    // which the caller prints; the rest come before the defaults, in file order.
    ObjectCategories(const std::vector<PresetCategoryChoice>& categories,
                     const std::vector<CommandMapEntry>& objectEntries,
                     std::vector<std::string>& entryNotices);

    struct TypeCategory {
        int category; // the index into the categories, or -1 for a type no category takes
        bool leader;  // a leader, whose annotation goes with it
    };
    // Asked once per object. The host keeps the type names of a drawing's objects
    // shared, so the name met last at the same address is mostly this very one and
    // its characters need not be read; else the type found last with the same
    // first letters costs one comparison, without a call. Valid while the names
    // asked about stay where they are: for one walk of the drawing.
    TypeCategory CategoryOfType(const char* dxfType) {
        SeenName& seen = m_seenNames[NameSlotOf(dxfType)];
        if (seen.name == dxfType && dxfType) {
            return seen.category;
        }
        seen.name = dxfType;
        seen.category = CategoryOfTypeName(dxfType);
        return seen.category;
    }

private:
    TypeCategory CategoryOfTypeName(const char* dxfType) {
        if (dxfType) {
            const size_t last = m_lastOfBucket[BucketOf(dxfType)];
            if (last && SameType(m_known[last - 1].type.c_str(), dxfType)) {
                return m_known[last - 1].category;
            }
        }
        return CategoryOfOtherType(dxfType);
    }

    TypeCategory CategoryOfOtherType(const char* dxfType);
    static bool SameType(const char* a, const char* b) {
        while (*a && *a == *b) {
            ++a;
            ++b;
        }
        return *a == *b;
    }
    static size_t BucketOf(const char* type) {
        const unsigned char first = (unsigned char)type[0];
        const unsigned char second = first ? (unsigned char)type[1] : 0;
        return (first * 31u + second) & (kBuckets - 1);
    }

    struct Rule {
        std::string pattern;
        std::string value; // as the file writes it
        int category;
    };
    struct KnownType {
        std::string type;
        TypeCategory category;
    };
    std::vector<Rule> m_rules;
    // A drawing holds few types: each is matched once, then found here.
    std::vector<KnownType> m_known;
    // Per pair of first letters the type found last: its index + 1 into m_known.
    static const size_t kBuckets = 256;
    std::array<size_t, kBuckets> m_lastOfBucket{};
    struct SeenName {
        const char* name = nullptr;
        TypeCategory category{-1, false};
    };
    static const size_t kNameSlots = 64;
    static size_t NameSlotOf(const char* name) {
        return (reinterpret_cast<size_t>(name) >> 3) & (kNameSlots - 1);
    }
    std::array<SeenName, kNameSlots> m_seenNames{};
};

// The first category whose section or word the value is, compared as the profile
// read compares section names (SameProfileName); -1 when it names none.
int CategoryNamed(const std::vector<PresetCategoryChoice>& categories, const std::string& value);
