// The save works wherever a plain write of the file would work: through a link, on
// a file of its own access rights, in a folder that takes no new files, on a file
// another program holds open; and it refuses, naming the cause, where it cannot.
// with_save_fixtures.sh prepares the link, the mode and the folder, and the names of
// lock files taken by what is no file of the save's, and checks the link, the mode
// and those names afterwards.
#include <gtest/gtest.h>

#include "presets/preset_file.h"
#include "presets/preset_file_update.h"
#include "tests/support/test_files.h"

#include <stdio.h>

namespace {

using dorq_test::CurrentFolder;
using dorq_test::FileOrFolderExists;
using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

const char kBefore[] = "[SchraffurLayer]\r\nLayername=Alt\r\nLayerfarbe=3\r\n";
const char kAfter[] = "[SchraffurLayer]\r\nLayername=Neu\r\nLayerfarbe=3\r\n";

enum class Holder { kNone, kSharingReadAndWrite, kSharingNothing, kReadOnlyAttribute };

struct WhereCase {
    const char* what;
    const char* file;     // under fixtures
    const char* readFrom; // where the bytes are compared: the link's target
    Holder holder;
    SaveFailure failure; // kNone: the save works
    const char* after;   // null: no file
    bool replaced;       // by a new file in one step, rather than written in place
};

const WhereCase kCases[] = {
    {"an ordinary file", "held\\clayer.ini", "held\\clayer.ini", Holder::kNone, SaveFailure::kNone,
     kAfter, true},
    {"a link to a shared file", "link\\clayer.ini", "shared\\clayer.ini", Holder::kNone,
     SaveFailure::kNone, kAfter, true},
    {"a file of mode 0640", "mode\\clayer.ini", "mode\\clayer.ini", Holder::kNone,
     SaveFailure::kNone, kAfter, false},
    {"a folder that takes no new files", "protected\\clayer.ini", "protected\\clayer.ini",
     Holder::kNone, SaveFailure::kNone, kAfter, false},
    {"a missing file in a folder that takes no new files", "protected\\fehlt.ini",
     "protected\\fehlt.ini", Holder::kNone, SaveFailure::kNoNewFiles, nullptr, false},
    {"held open, sharing reading and writing", "held\\clayer.ini", "held\\clayer.ini",
     Holder::kSharingReadAndWrite, SaveFailure::kNone, kAfter, false},
    {"held open in a folder that takes no new files", "protected\\clayer.ini",
     "protected\\clayer.ini", Holder::kSharingReadAndWrite, SaveFailure::kNone, kAfter, false},
    {"held open, sharing nothing", "held\\clayer.ini", "held\\clayer.ini", Holder::kSharingNothing,
     SaveFailure::kHeldElsewhere, kBefore, false},
    {"the read-only attribute", "held\\clayer.ini", "held\\clayer.ini", Holder::kReadOnlyAttribute,
     SaveFailure::kReadOnly, kBefore, false},
};

// The file's identity on its volume; 0 when there is no file.
unsigned long long FileIndex(const std::string& path) {
    HANDLE file =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION information = {};
    const bool known =
        file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &information);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
    return known ? (ULONGLONG(information.nFileIndexHigh) << 32) | information.nFileIndexLow : 0;
}

std::string Fixture(const char* name) {
    return CurrentFolder() + "\\fixtures\\" + name;
}

// The names in a fixture folder, sorted: a save leaves no file of its own behind.
std::string Listing(const std::string& folder) {
    std::string names;
    WIN32_FIND_DATAA found = {};
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        names += std::string(found.cFileName) + "\n";
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

TEST(PresetSaveWhere, WorksWhereAPlainWriteWorksAndNamesTheCauseWhereNot) {
    ASSERT_TRUE(FileOrFolderExists(Fixture("protected\\clayer.ini")))
        << "run through tests/presets/with_save_fixtures.sh";
    CreateDirectoryA(Fixture("held").c_str(), nullptr);
    for (const WhereCase& c : kCases) {
        const std::string path = Fixture(c.file);
        const std::string readFrom = Fixture(c.readFrom);
        if (c.after) {
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            ASSERT_TRUE(WriteRawFile(path, kBefore)) << c.what;
        }
        const std::string folder = path.substr(0, path.rfind('\\'));
        const std::string listing = Listing(folder);
        const unsigned long long indexBefore = FileIndex(readFrom);
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.holder == Holder::kSharingReadAndWrite || c.holder == Holder::kSharingNothing) {
            held = CreateFileA(
                path.c_str(), GENERIC_READ | GENERIC_WRITE,
                c.holder == Holder::kSharingNothing ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE,
                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(INVALID_HANDLE_VALUE, held) << c.what;
        } else if (c.holder == Holder::kReadOnlyAttribute) {
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
        }

        PresetFileUpdate update(path);
        update.Write("SchraffurLayer", "Layername", "Neu");
        const bool saved = update.Commit();

        if (held != INVALID_HANDLE_VALUE) {
            CloseHandle(held);
        }
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(c.failure == SaveFailure::kNone, saved)
            << c.what << ": " << SaveFailureWords(update.Failure());
        EXPECT_EQ(int(c.failure), int(update.Failure().what))
            << c.what << ": " << SaveFailureWords(update.Failure());
        if (c.after) {
            EXPECT_EQ(c.after, ReadRawFile(readFrom)) << c.what;
        } else {
            EXPECT_FALSE(FileOrFolderExists(readFrom)) << c.what;
        }
        EXPECT_EQ(listing, Listing(folder)) << c.what << ": a file was left or lost";
        if (c.after) {
            EXPECT_EQ(c.replaced, indexBefore != FileIndex(readFrom))
                << c.what << (c.replaced ? ": written in place" : ": replaced");
        }
        if (c.after == kAfter) {
            EXPECT_EQ("Neu", ReadPresetValue(path, "SchraffurLayer", "Layername")) << c.what;
        }
    }
    // The shared file is the one the link names, and it is still the link's.
    EXPECT_EQ(kAfter, ReadRawFile(Fixture("link\\clayer.ini")));
}

// A save that may block runs on a thread of its own, so that the test fails
// instead of hanging.
struct TimedSave {
    std::string path;
    std::string value;
    bool saved = false;
    SaveFailureCause failure;
};

DWORD WINAPI RunSave(void* parameter) {
    TimedSave& save = *static_cast<TimedSave*>(parameter);
    PresetFileUpdate update(save.path);
    update.Write("SchraffurLayer", "Layername", save.value);
    save.saved = update.Commit();
    save.failure = update.Failure();
    return 0;
}

// False when the save did not end within the time.
bool SaveWithin(TimedSave& save, DWORD ms) {
    HANDLE thread = CreateThread(nullptr, 0, &RunSave, &save, 0, nullptr);
    if (!thread) {
        return false;
    }
    const bool ended = WaitForSingleObject(thread, ms) == WAIT_OBJECT_0;
    CloseHandle(thread);
    return ended;
}

// The name of the lock file is taken by what the save did not make: it is never
// opened through, deleted or made where it leads; the save locks the file itself
// and succeeds, every time, without a word.
TEST(PresetSaveWhere, ALockNameTakenByWhatIsNoFileIsLeftAsItIs) {
    ASSERT_TRUE(FileOrFolderExists(Fixture("oddlock\\fifo\\clayer.ini")))
        << "run through tests/presets/with_save_fixtures.sh";
    for (const char* odd : {"link", "dangling", "loop", "fifo"}) {
        const std::string folder = Fixture("oddlock\\") + odd;
        const std::string listing = Listing(folder);
        for (const char* value : {"Neu", "Neuer"}) {
            TimedSave save;
            save.path = folder + "\\clayer.ini";
            save.value = value;
            if (!SaveWithin(save, 20000)) {
                // The thread still blocks: nothing more of this program can be trusted.
                ADD_FAILURE() << odd << ": the save did not end within 20 s";
                fflush(stdout);
                ExitProcess(1);
            }
            EXPECT_TRUE(save.saved)
                << odd << ", " << value << ": " << SaveFailureWords(save.failure);
            EXPECT_EQ(std::string("[SchraffurLayer]\r\nLayername=") + value +
                          "\r\nLayerfarbe=3\r\n",
                      ReadRawFile(save.path))
                << odd << ", " << value;
        }
        EXPECT_EQ(listing, Listing(folder)) << odd << ": a file was left or lost";
    }
    EXPECT_EQ("fremd\n", ReadRawFile(Fixture("elsewhere\\victim")));
}

} // namespace
