// The category of an object's type: the answers kept for types met before are
// those the rules give a type met for the first time, whatever the order of the
// objects, and types of the same first letters never take each other's answer.
#include <gtest/gtest.h>

#include "check/object_categories.h"

#include <string>
#include <vector>

namespace {

// Schraffur, Bemassung, Text, then the categories [Befehle] names (none here).
const int kHatches = 0, kDimensions = 1, kTexts = 2, kNone = -1;

const std::vector<CommandMapEntry> kObjectEntries = {
    {"MLINE", "Bemassung"}, {"ML*", "Text"}, {"hatch", "Text"}, {"LW?OLYLINE", "Schraffur"}};

struct TypeCase {
    const char* type;
    int category;
    bool leader;
};

const TypeCase kTypes[] = {
    {"MLINE", kDimensions, false},
    {"MLEADER", kTexts, false},
    {"MLINEX", kTexts, false},
    // [Objekte] comes before the defaults, its patterns without regard to case.
    {"HATCH", kTexts, false},
    {"hatch", kTexts, false},
    {"HATCHX", kNone, false},
    {"LWPOLYLINE", kHatches, false},
    {"LINE", kNone, false},
    {"LEADER", kDimensions, true},
    {"LARGE_RADIAL_DIMENSION", kDimensions, false},
    {"TEXT", kTexts, false},
    {"TEX", kNone, false},
    {"T", kNone, false},
    {"", kNone, false},
    {"DIMENSION", kDimensions, false},
    {"DIMENSIONS", kNone, false},
};

ObjectCategories Categories() {
    std::vector<std::string> notices;
    ObjectCategories categories(PresetCategoryChoices({}), kObjectEntries, notices);
    EXPECT_TRUE(notices.empty());
    return categories;
}

TEST(ObjectCategories, KeptAnswersAreThoseOfTheRulesInAnyOrder) {
    ObjectCategories kept = Categories();
    // Forwards, backwards and in pairs of the same first letters, three times over.
    std::vector<size_t> order;
    const size_t count = sizeof kTypes / sizeof kTypes[0];
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < count; ++i) {
            order.push_back(round == 1 ? count - 1 - i : i);
            if (round == 2 && i + 1 < count) {
                order.push_back(i + 1);
                order.push_back(i);
            }
        }
    }
    for (size_t index : order) {
        const TypeCase& c = kTypes[index];
        const ObjectCategories::TypeCategory got = kept.CategoryOfType(c.type);
        EXPECT_EQ(c.category, got.category) << "type \"" << c.type << "\"";
        EXPECT_EQ(c.leader, got.leader) << "type \"" << c.type << "\"";
        const ObjectCategories::TypeCategory first = Categories().CategoryOfType(c.type);
        EXPECT_EQ(first.category, got.category) << "type \"" << c.type << "\", met first";
    }
    EXPECT_EQ(kNone, kept.CategoryOfType(nullptr).category);
}

} // namespace
