// CFileFind on a file, a folder, a pattern and nothing.
#include <gtest/gtest.h>

#include <string>

#include "mfc/afx.h"

namespace {

class FileFindTest : public ::testing::Test {
protected:
    void SetUp() override {
        char cwd[MAX_PATH];
        ASSERT_NE(GetCurrentDirectoryA(MAX_PATH, cwd), 0u);
        root = std::string(cwd) + "\\file_find_probe";
        // The result is not checked, so a folder left by an aborted run does not stop the setup.
        CreateDirectoryA(root.c_str(), nullptr);
        CreateDirectoryA((root + "\\folder").c_str(), nullptr);
        Touch(root + "\\one.ini");
        Touch(root + "\\two.ini");
    }
    // Files and the inner folder go first, because RemoveDirectoryA removes only empty
    // directories.
    void TearDown() override {
        DeleteFileA((root + "\\one.ini").c_str());
        DeleteFileA((root + "\\two.ini").c_str());
        RemoveDirectoryA((root + "\\folder").c_str());
        RemoveDirectoryA(root.c_str());
    }
    static void Touch(const std::string& path) {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
        // The file was opened without sharing, so it has to be closed before a test or TearDown
        // can work with it.
        CloseHandle(file);
    }
    std::string root;
};

TEST_F(FileFindTest, FindsFilesAndFoldersButNotWhatIsMissing) {
    struct Case {
        const char* name;
        BOOL found;
        BOOL directory;
        const char* fileName;
    };
    const Case cases[] = {
        {"\\one.ini", TRUE, FALSE, "one.ini"},
        {"\\folder", TRUE, TRUE, "folder"},
        {"\\missing.ini", FALSE, FALSE, ""},
        {"\\no-such-folder\\one.ini", FALSE, FALSE, ""},
    };
    for (const Case& c : cases) {
        CFileFind finder;
        EXPECT_EQ(finder.FindFile((root + c.name).c_str()), c.found) << c.name;
        // Nothing is known of the entry before stepping onto it.
        EXPECT_FALSE(finder.IsDirectory()) << c.name;
        // The result says whether another entry follows, not whether this step worked: one.ini
        // gives FALSE, yet its data can be read from here on.
        EXPECT_FALSE(finder.FindNextFile()) << c.name << ": a single entry is the last";
        EXPECT_EQ(finder.IsDirectory(), c.directory) << c.name;
        EXPECT_STREQ(finder.GetFileName(), c.fileName) << c.name;
    }
}

TEST_F(FileFindTest, PatternStepsThroughEveryEntryThenStops) {
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile((root + "\\*.ini").c_str()));
    std::string names;
    BOOL more = TRUE;
    int steps = 0;
    // The entry is used even when the step returned FALSE, or the last one would be lost: TRUE for
    // the first file, FALSE for the second, two steps in all. The limit of 10 ends a search that
    // never stops.
    while (more && steps < 10) {
        more = finder.FindNextFile();
        names += std::string(finder.GetFileName()) + " ";
        ++steps;
    }
    EXPECT_EQ(steps, 2);
    // Each name is looked up separately, as the order of the entries is up to the file system.
    EXPECT_NE(names.find("one.ini"), std::string::npos) << names;
    EXPECT_NE(names.find("two.ini"), std::string::npos) << names;
    EXPECT_FALSE(finder.FindNextFile()) << "after the last entry";
}

TEST_F(FileFindTest, CloseEndsTheSearchAndTheFinderCanSearchAgain) {
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile((root + "\\folder").c_str()));
    finder.FindNextFile();
    ASSERT_TRUE(finder.IsDirectory());
    finder.Close();
    EXPECT_FALSE(finder.FindNextFile());
    EXPECT_FALSE(finder.IsDirectory());
    EXPECT_TRUE(finder.FindFile((root + "\\one.ini").c_str()));
    finder.FindNextFile();
    EXPECT_STREQ(finder.GetFileName(), "one.ini");
    // A new search forgets the old one, also without Close.
    EXPECT_FALSE(finder.FindFile((root + "\\missing.ini").c_str()));
    EXPECT_STREQ(finder.GetFileName(), "");
}

TEST_F(FileFindTest, NoNameSearchesTheCurrentFolder) {
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryA(root.c_str()));
    CFileFind finder;
    BOOL found = finder.FindFile();
    // Restored before the check, so a failure cannot leave the process in the probe folder, which
    // TearDown could then not remove.
    SetCurrentDirectoryA(previous);
    EXPECT_TRUE(found);
}

} // namespace
