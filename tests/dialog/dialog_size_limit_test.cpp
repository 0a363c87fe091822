// A save on a disk that is full at 4 KiB: the program runs with a file-size limit
// of 4,096 bytes (with_file_size_limit.sh), where the profile write reports
// success for a cut file. The preset file must keep its bytes and the warning
// must come; a save that fits is stored.
#include "tests/dialog/dialog_host.h"

#include <windows.h>

#include "tests/support/test_files.h"

using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

namespace {

const size_t kLimit = 4096;

const char kSections[] = "[SchraffurLayer]\r\nLayername=Schraffur\r\nLayerfarbe=1\r\n"
                         "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
                         "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\n";

// A preset file of exactly `size` bytes in the form the profile write gives it,
// the sections and comment lines, so that a save changes its size by exactly
// the change of the values.
std::string FileWithComments(bool commentsFirst, size_t size) {
    const std::string sections = kSections;
    std::string comments;
    const std::string line = "; Vorgabe des Bueros, bitte nicht loeschen ......\r\n";
    while (sections.size() + comments.size() + 2 * line.size() < size) {
        comments += line;
    }
    const size_t rest = size - sections.size() - comments.size() - 2;
    comments += ";" + std::string(rest - 1, '-') + "\r\n";
    return commentsFirst ? comments + sections : sections + comments;
}

// True when a write of the program may not pass the limit.
bool LimitInEffect() {
    const std::string scratch = ProgramFolder() + "\\limit-probe.bin";
    WriteRawFile(scratch, std::string(kLimit + 1, 'x'));
    const size_t landed = ReadRawFile(scratch).size();
    DeleteFileA(scratch.c_str());
    return landed <= kLimit;
}

struct LimitCase {
    const char* name;
    bool commentsFirst;
    const char* typed;
    bool saved;
};

const LimitCase kLimitCases[] = {
    // 9 characters become 13: the saved file would end 2 bytes past the limit.
    {"comments after the sections: the cut falls in a comment", false, "203=SchraffurNeu1", false},
    {"comments first: the cut falls at the last colour", true, "203=SchraffurNeu1", false},
    {"a shorter name fits and is stored", true, "203=S", true},
};

TEST_F(PresetDialogTest, ASaveCutByAFullDiskLeavesTheFileAsItWas) {
    ASSERT_TRUE(LimitInEffect())
        << "this program must run with a file-size limit of " << kLimit
        << " bytes (tests/dialog/with_file_size_limit.sh, through prlimit); the machine did not "
           "set it, so a full disk could not be reproduced";
    for (const LimitCase& c : kLimitCases) {
        SetUp();
        const std::string before = FileWithComments(c.commentsFirst, kLimit - 2);
        ASSERT_TRUE(WriteRawFile(PresetPath(), before)) << "case: " << c.name;
        const std::vector<std::string> listingBefore = FolderListing();
        EXPECT_EQ(RunLayervorgabe({c.typed, "Speichern", "OK", "Abbrechen"}), kHostCommandEnded)
            << "case: " << c.name;
        EXPECT_EQ(FolderListing(), listingBefore) << "case: " << c.name << ": a copy was left";
        EXPECT_EQ(CountOf(hostTranscript(), "zeilennummer ist -1 \n"), 1) << "case: " << c.name;
        if (c.saved) {
            ASSERT_EQ(hostUiWindowCount(), 1) << "case: " << c.name;
            EXPECT_STREQ(Record(0).closedBy, "Speichern") << "case: " << c.name;
            EXPECT_EQ(StoredValue("SchraffurLayer", "Layername"), "S") << "case: " << c.name;
            // The fixture is in the profile write's own form, so the cases above
            // would have grown it by exactly 4 bytes.
            EXPECT_EQ(ReadRawFile(PresetPath()).size(), before.size() - 8)
                << "case: " << c.name << ": the fixture is not in the form the save writes";
            continue;
        }
        ASSERT_EQ(hostUiWindowCount(), 2) << "case: " << c.name;
        EXPECT_EQ(std::string(Record(1).text), ExpectedWarning(kDiskFullCause))
            << "case: " << c.name;
        EXPECT_STREQ(Record(0).closedBy, "Abbrechen") << "case: " << c.name;
        EXPECT_EQ(ReadRawFile(PresetPath()), before) << "case: " << c.name;
    }
}

} // namespace
