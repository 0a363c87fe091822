// The sections kept from one command to the next are those of the file's very
// bytes: a file rewritten with the same length and its old write time is read anew.
#include <gtest/gtest.h>

#include "presets/preset_sections_kept.h"
#include "tests/support/test_files.h"

#include <string>

namespace {

std::string Thaw(const PresetFileSections& file) {
    return file.Section("Optionen").Value("Auftauen");
}

void PutTimeBack(const std::string& path, const FILETIME& written) {
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    SetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
}

TEST(PresetSectionsKept, KeptWhileTheBytesStayReadAgainWhenTheyChange) {
    const std::string path = dorq_test::FreshFolder("sections_kept") + "\\clayer.ini";
    ASSERT_TRUE(dorq_test::WriteRawFile(path, "[Optionen]\r\nAuftauen=1\r\n"));
    WIN32_FILE_ATTRIBUTE_DATA before = {};
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &before));
    PresetSectionsKept kept;
    const auto read = kept.Of(path);
    EXPECT_EQ("1", Thaw(*read));
    EXPECT_EQ(read, kept.Of(path)) << "same bytes: the sections kept";

    // The same length and the old write time: only the bytes tell.
    ASSERT_TRUE(dorq_test::WriteRawFile(path, "[Optionen]\r\nAuftauen=0\r\n"));
    PutTimeBack(path, before.ftLastWriteTime);
    WIN32_FILE_ATTRIBUTE_DATA after = {};
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &after));
    ASSERT_EQ(0, CompareFileTime(&before.ftLastWriteTime, &after.ftLastWriteTime));
    const auto again = kept.Of(path);
    EXPECT_EQ("0", Thaw(*again)) << "other bytes: the file read anew";
    EXPECT_EQ("1", Thaw(*read)) << "an earlier share stays as it was read";

    // A file that cannot be read as bytes is read section by section, every time.
    ASSERT_TRUE(DeleteFileA(path.c_str()));
    EXPECT_EQ("", Thaw(*kept.Of(path))) << "no file: nothing kept";
    EXPECT_NE(kept.Of(path), kept.Of(path)) << "no file: nothing kept";
}

} // namespace
