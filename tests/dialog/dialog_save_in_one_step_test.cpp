// A save replaces the preset file in one step or not at all: whatever keeps it
// from being written, the file keeps its bytes, the warning comes, the dialog
// stays open, and no copy is left beside the file.
#include "tests/dialog/dialog_host.h"

#include <windows.h>

#include "tests/support/test_files.h"
#include "tests/support/unwritable_file.h"

using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

namespace {

// Besides the known keys this holds comments, a foreign section and an extra key, none of which
// the dialog knows. A save that rebuilt the file from the dialog's values would lose them.
const char kHandWritten[] = "; Vorgaben des Bueros\r\n"
                            "[Eigene]\r\nPlotter=A3\r\n"
                            "[SchraffurLayer]\r\n; Schraffuren\r\nLayername=Schraffur\r\n"
                            "Layerfarbe=1\r\n"
                            "[BemassungsLayer]\r\nLayername=Bem\r\nLayerfarbe=3\r\n"
                            "[TextLayer]\r\nLayername=Text\r\nLayerfarbe=2\r\nStil=ISO\r\n";

using dorq_test::UnwritableFile;

// A way of keeping the file from being written, with the cause the warning must give for it.
struct ObstacleCase {
    const char* name;
    UnwritableFile::Way way;
    const char* cause;
};

// A file open elsewhere for reading and writing is written in place: see the saves
// of tests/presets/preset_save_where_test.cpp.
const ObstacleCase kObstacleCases[] = {
    {"read-only attribute", UnwritableFile::kReadOnlyAttribute, kReadOnlyCause},
    {"read-only file", UnwritableFile::kReadOnly, kReadOnlyCause},
    {"locked, sharing nothing", UnwritableFile::kLocked, kHeldCause},
    {"a folder where the file should be", UnwritableFile::kFolder, kFolderCause},
};

TEST_F(PresetDialogTest, AnObstructedSaveLeavesTheFileAsItWasAndNoCopy) {
    for (const ObstacleCase& c : kObstacleCases) {
        SetUp();
        const bool folder = c.way == UnwritableFile::kFolder;
        // The folder case needs the path free, since the obstacle itself takes the file's place.
        if (!folder) {
            ASSERT_TRUE(WriteRawFile(PresetPath(), kHandWritten)) << "case: " << c.name;
        }
        // Read before the obstacle is applied, while the file can still be opened; for the folder
        // case the value is not used.
        const std::string bytesBefore = ReadRawFile(PresetPath());
        UnwritableFile obstruction(PresetPath(), c.way);
        obstruction.Apply();
        ASSERT_TRUE(obstruction.refusesWrites()) << "case: " << c.name;
        // Taken after Apply, so an obstacle that adds a name to the folder is part of the expected
        // listing and only what the save leaves behind makes a difference.
        const std::vector<std::string> listingBefore = FolderListing();

        EXPECT_EQ(RunLayervorgabe({"203=SchraffurNeu1", "204=Bem2", "205=Text", "210#4",
                                   "Speichern", "OK", "Abbrechen"}),
                  kHostCommandEnded)
            << "case: " << c.name;

        ASSERT_EQ(hostUiWindowCount(), 2) << "case: " << c.name;
        HostUiRecord warning = Record(1);
        EXPECT_EQ(warning.kind, kHostUiMessageBox) << "case: " << c.name;
        EXPECT_STREQ(warning.caption, "Achtung !!!") << "case: " << c.name;
        EXPECT_EQ(std::string(warning.text), ExpectedWarning(c.cause)) << "case: " << c.name;
        EXPECT_STREQ(Record(0).closedBy, "Abbrechen")
            << "case: " << c.name << ": the dialog did not stay open";
        EXPECT_EQ(CountOf(hostTranscript(), "zeilennummer ist 4 \n"), 1) << "case: " << c.name;
        // The listing holds names alone, so this catches a leftover temporary or backup copy,
        // whatever it is called.
        EXPECT_EQ(FolderListing(), listingBefore) << "case: " << c.name << ": a copy was left";
        // The save must not have cleared the obstacle either, for example by removing a read-only
        // attribute and then giving up.
        EXPECT_TRUE(obstruction.refusesWrites()) << "case: " << c.name;
        // Releasing the folder case succeeds only while the folder is empty, so this also shows
        // that no file was put inside it.
        EXPECT_TRUE(obstruction.Release())
            << "case: " << c.name << ": the folder is no longer empty";
        // Compared after Release, when the file can be read again; the folder case has no bytes to
        // compare.
        if (!folder) {
            EXPECT_EQ(ReadRawFile(PresetPath()), bytesBefore) << "case: " << c.name;
        }
    }
}

// The two starting points of a successful save: creating the file and replacing an existing one.
struct SavedCase {
    const char* name;
    const char* fileBefore; // null: no preset file
};

const SavedCase kSavedCases[] = {
    {"no file: made as a copy of nothing", nullptr},
    {"hand-written file", kHandWritten},
};

TEST_F(PresetDialogTest, ASuccessfulSaveLeavesOnlyThePresetFile) {
    for (const SavedCase& c : kSavedCases) {
        SetUp();
        if (c.fileBefore) {
            ASSERT_TRUE(WriteRawFile(PresetPath(), c.fileBefore)) << "case: " << c.name;
        }
        // Taken before the save, so the listing must come out the same except for a newly created
        // preset file.
        std::vector<std::string> listingBefore = FolderListing();
        EXPECT_EQ(
            RunLayervorgabe({"203=SchraffurNeu1", "204=Bem", "205=Text", "212#3", "Speichern"}),
            kHostCommandEnded)
            << "case: " << c.name;
        ASSERT_EQ(hostUiWindowCount(), 1) << "case: " << c.name;
        EXPECT_STREQ(Record(0).closedBy, "Speichern") << "case: " << c.name;
        EXPECT_EQ(StoredValue("SchraffurLayer", "Layername"), "SchraffurNeu1")
            << "case: " << c.name;
        // 212#3 picks list position 3, which is colour index 2.
        EXPECT_EQ(StoredValue("TextLayer", "Layerfarbe"), "2") << "case: " << c.name;
        if (!c.fileBefore) {
            // The one new name allowed. FolderListing returns sorted names, so the expected list
            // is sorted again after the push; comparing it unsorted could fail for the order
            // alone.
            listingBefore.push_back("clayer.ini");
            std::sort(listingBefore.begin(), listingBefore.end());
        } else {
            const std::string raw = ReadRawFile(PresetPath());
            // One sample from each place a rewrite could drop: leading comment, foreign section,
            // comment inside a known section, unknown key.
            for (const char* kept :
                 {"; Vorgaben des Bueros", "Plotter=A3", "; Schraffuren", "Stil=ISO"}) {
                EXPECT_NE(raw.find(kept), std::string::npos)
                    << "case: " << c.name << ": lost " << kept;
            }
        }
        EXPECT_EQ(FolderListing(), listingBefore) << "case: " << c.name;
    }
}

} // namespace
