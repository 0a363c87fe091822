// The categories an answer to "Kategorien" names: Alle, one, or several separated
// by commas, each as -LAYERVORGABE takes a category.
#include <gtest/gtest.h>

#include "check/check_prompts.h"

#include <string>
#include <vector>

namespace {

// The three and two of [Befehle]: one whose word begins as Alle does, one that
// begins as another does.
std::vector<PresetCategoryChoice> Categories() {
    return {{"Schraffur", "SchraffurLayer", "Schraffur", "1"},
            {"Bemassung", "BemassungsLayer", "Bemassung", "3"},
            {"Text", "TextLayer", "Text", "2"},
            {"AllgemeinLayer", "AllgemeinLayer", "AllgemeinLayer", "7"},
            {"TextrahmenLayer", "TextrahmenLayer", "TextrahmenLayer", "7"}};
}

struct Case {
    const char* answer;
    const char* chosen; // one letter per category: x taken, - not; null: refused
    const char* unknown;
};

const Case kCases[] = {
    {"", "xxxxx", nullptr},
    {"Alle", "xxxxx", nullptr},
    {"alle", "xxxxx", nullptr},
    {"A", "xxxxx", nullptr},
    {"  ALL ", "xxxxx", nullptr},
    {"Schraffur", "x----", nullptr},
    {"s", "x----", nullptr},
    {"B", "-x---", nullptr},
    {"bemassung", "-x---", nullptr},
    // The whole word first, then the first whose word the answer begins.
    {"Text", "--x--", nullptr},
    {"Te", "--x--", nullptr},
    {"Textr", "----x", nullptr},
    {"AllgemeinLayer", "---x-", nullptr},
    {"Allg", "---x-", nullptr},
    {"Schraffur,Text", "x-x--", nullptr},
    {"S, T", "x-x--", nullptr},
    {" b ,s,b", "xx---", nullptr},
    {"S,Alle", "xxxxx", nullptr},
    {"Schrank", nullptr, "Schrank"},
    {"S,X", nullptr, "X"},
    {"S,", nullptr, ""},
    {",", nullptr, ""},
    {"Allex", nullptr, "Allex"},
};

TEST(CheckCategories, AnAnswerNamesTheCategoriesAsMeant) {
    const std::vector<PresetCategoryChoice> categories = Categories();
    for (const Case& c : kCases) {
        CategoryMask chosen(categories.size(), false);
        std::string unknown = "?";
        const bool parsed = ParseCheckCategories(categories, c.answer, chosen, unknown);
        if (!c.chosen) {
            EXPECT_FALSE(parsed) << "answer \"" << c.answer << "\" names no category";
            EXPECT_EQ(c.unknown, unknown) << "answer \"" << c.answer << "\"";
            continue;
        }
        ASSERT_TRUE(parsed) << "answer \"" << c.answer << "\": refused at \"" << unknown << "\"";
        std::string shown;
        for (bool taken : chosen) {
            shown += taken ? 'x' : '-';
        }
        EXPECT_EQ(c.chosen, shown) << "answer \"" << c.answer << "\"";
    }
}

} // namespace
