// The sections kept from one command to the next are read anew as soon as the
// search for the file tells another stamp, and always without a stamp.
#include <gtest/gtest.h>

#include "presets/preset_file.h"
#include "presets/preset_sections_kept.h"
#include "tests/support/test_files.h"

#include <string>

namespace {

std::string Thaw(const PresetFileSections& file) {
    return file.Section("Optionen").Value("Auftauen");
}

TEST(PresetSectionsKept, ReadAgainWhenTheStampChangesOrIsMissing) {
    const std::string path = dorq_test::FreshFolder("sections_kept") + "\\clayer.ini";
    ASSERT_TRUE(dorq_test::WriteRawFile(path, "[Optionen]\r\nAuftauen=1\r\n"));
    PresetFileStamp first;
    ASSERT_TRUE(PresetFileExists(path, first));
    PresetSectionsKept kept;
    const auto read = kept.Of(path, &first);
    EXPECT_EQ("1", Thaw(*read));
    EXPECT_EQ(read, kept.Of(path, &first)) << "same stamp: the sections kept";

    // Another length gives another stamp, whatever the clock's step.
    ASSERT_TRUE(dorq_test::WriteRawFile(path, "[Optionen]\r\nAuftauen=0 \r\n"));
    PresetFileStamp second;
    ASSERT_TRUE(PresetFileExists(path, second));
    const auto again = kept.Of(path, &second);
    EXPECT_EQ("0", Thaw(*again)) << "new stamp: the file read anew";
    EXPECT_EQ("1", Thaw(*read)) << "an earlier share stays as it was read";

    ASSERT_TRUE(dorq_test::WriteRawFile(path, "[Optionen]\r\nAuftauen=2 \r\n"));
    EXPECT_EQ("2", Thaw(*kept.Of(path, nullptr))) << "no stamp: read every time";
    EXPECT_NE(kept.Of(path, nullptr), kept.Of(path, nullptr)) << "no stamp: nothing kept";
}

} // namespace
