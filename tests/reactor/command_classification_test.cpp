/*
 * Looks up a table of command names with PresetSectionOfCommand and compares each result with the
 * section named beside it, or with null where the name is no preset command. Fifteen names must be
 * found, in three sections; the other rows differ from them in case, length or padding, or are
 * unrelated. The null pointer has its own test because the table only holds strings.
 */
#include "reactor/command_classification.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* command;
    const char* section; // null: no preset command
};

// HATCHX and HATC sit either side of HATCH, so a comparison by prefix fails in whichever direction
// it is done.
const Case kCases[] = {
    {"BHATCH", "SchraffurLayer"},
    {"HATCH", "SchraffurLayer"},
    {"DIMLINEAR", "BemassungsLayer"},
    {"DIMALIGNED", "BemassungsLayer"},
    {"DIMORDINATE", "BemassungsLayer"},
    {"DIMRADIUS", "BemassungsLayer"},
    {"DIMDIAMETER", "BemassungsLayer"},
    {"DIMANGULAR", "BemassungsLayer"},
    {"QDIM", "BemassungsLayer"},
    {"DIMBASLINE", "BemassungsLayer"},
    {"DIMCONTINUE", "BemassungsLayer"},
    {"QLEADER", "BemassungsLayer"},
    {"DIMCENTER", "BemassungsLayer"},
    {"MTEXT", "TextLayer"},
    {"TEXT", "TextLayer"},
    // Whole names only, byte for byte.
    {"hatch", nullptr},
    {"Hatch", nullptr},
    {"HATCHX", nullptr},
    {"HATC", nullptr},
    {"HATCH ", nullptr},
    {" HATCH", nullptr},
    {"DIM", nullptr},
    {"DIMLINEAR2", nullptr},
    {"TEXTX", nullptr},
    {"MTEX", nullptr},
    {"LINE", nullptr},
    {"LAYERVORGABE", nullptr},
    {"-LAYERVORGABE", nullptr},
    {"", nullptr},
    {"\xc4TEXT", nullptr},
};

TEST(CommandClassification, FindsTheSectionOfExactlyTheFifteenNames) {
    for (const Case& c : kCases) {
        const char* found = PresetSectionOfCommand(c.command);
        if (c.section) {
            // Ends the whole test at the first name not found; the EXPECT lines let the remaining
            // rows run.
            ASSERT_NE(found, nullptr) << "command \"" << c.command << "\"";
            EXPECT_STREQ(c.section, found) << "command \"" << c.command << "\"";
        } else {
            EXPECT_EQ(found, nullptr) << "command \"" << c.command << "\" is no preset command";
        }
    }
}

TEST(CommandClassification, NullNameIsNoPresetCommand) {
    EXPECT_EQ(PresetSectionOfCommand(nullptr), nullptr);
}

} // namespace
