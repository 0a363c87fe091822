// LAYERVORGABE in the host: what the preset dialog shows when it opens, what a save
// writes to the preset file, and that every other way out writes nothing.
#include "tests/dialog/dialog_host.h"

#include "hostapi/commands.h"
#include "tests/support/test_files.h"
#include "tests/support/module_in_host.h"
#include "tests/support/png_reader.h"

using dorq_test::ReadRawFile;
using dorq_test::WriteRawFile;

namespace {

using dorq_test::kComplete;

// The colour box lists "by layer", "by block", then the indexed colours 1 to 7.
// Position 4 is index 3.

struct Stored {
    // A key to read back from the preset file after the save, with the value expected there.
    const char* section;
    const char* key;
    const char* value; // kMissing: the key must not be there
};

// One save from start to finish: the file before, the answers, the keys afterwards and the number
// printed.
struct SaveCase {
    const char* name;
    const char* fileBefore; // null: no preset file
    std::vector<const char*> answers;
    std::vector<Stored> afterwards;
    // This is the position in the list, not the colour index, and -1 when nothing was selected in
    // box 210.
    int dimensionPosition; // printed by the save
};

// The stored index is the position minus one, from position 2 on. In the first case 209#4 stores 3
// and 210#2 stores 1, while 212#1 is "by block", which is no indexed colour, so no key is written.
// Positions 0 and 1 and an untouched box leave an existing colour as it is: in the third case the
// file keeps 1, 3 and 2. The last position, 8, gives index 7.
const SaveCase kSaveCases[] = {
    {"no file: three names, colours at 4, 2 and 1",
     nullptr,
     {"203=Schraffur", "204=Bem", "205=Text", "209#4", "210#2", "212#1", "Speichern"},
     {{"SchraffurLayer", "Layername", "Schraffur"},
      {"BemassungsLayer", "Layername", "Bem"},
      {"TextLayer", "Layername", "Text"},
      {"SchraffurLayer", "Layerfarbe", "3"},
      {"BemassungsLayer", "Layerfarbe", "1"},
      {"TextLayer", "Layerfarbe", kMissing}},
     2},
    {"no file, three names, no colours",
     nullptr,
     {"203=S", "204=B", "205=T", "Speichern"},
     {{"SchraffurLayer", "Layername", "S"},
      {"BemassungsLayer", "Layername", "B"},
      {"TextLayer", "Layername", "T"},
      {"SchraffurLayer", "Layerfarbe", kMissing},
      {"BemassungsLayer", "Layerfarbe", kMissing},
      {"TextLayer", "Layerfarbe", kMissing}},
     -1},
    {"complete file: positions 0, 1 and none leave the colours",
     kComplete,
     {"209#0", "210#1", "Speichern"},
     {{"SchraffurLayer", "Layerfarbe", "1"},
      {"BemassungsLayer", "Layerfarbe", "3"},
      {"TextLayer", "Layerfarbe", "2"}},
     1},
    {"complete file: last colour of the list for every box",
     kComplete,
     {"209#8", "210#8", "212#8",
      "203=Fl\xE4"
      "che",
      "Speichern"},
     {{"SchraffurLayer", "Layername",
       "Fl\xE4"
       "che"},
      {"SchraffurLayer", "Layerfarbe", "7"},
      {"BemassungsLayer", "Layerfarbe", "7"},
      {"TextLayer", "Layerfarbe", "7"}},
     8},
    {"complete file: position 2 is index 1",
     kComplete,
     {"212#2", "Speichern"},
     {{"TextLayer", "Layerfarbe", "1"}, {"BemassungsLayer", "Layerfarbe", "3"}},
     -1},
};

TEST_F(PresetDialogTest, SaveWritesNamesAndChosenColours) {
    for (const SaveCase& c : kSaveCases) {
        StartClean();
        if (c.fileBefore) {
            ASSERT_TRUE(WriteRawFile(PresetPath(), c.fileBefore)) << "case: " << c.name;
        }
        // The answers are queued one by one because RunLayervorgabe takes an initializer list,
        // which cannot be made from the table's vector.
        for (const char* line : c.answers) {
            hostPushInput(line);
        }
        EXPECT_EQ(hostRunCommand("LAYERVORGABE"), kHostCommandEnded) << "case: " << c.name;
        // A warning box would make this 2, so it also shows that the save met no objection.
        ASSERT_EQ(hostUiWindowCount(), 1) << "case: " << c.name;
        HostUiRecord dialog = Record(0);
        EXPECT_STREQ(dialog.closedBy, "Speichern") << "case: " << c.name;
        for (const Stored& s : c.afterwards) {
            EXPECT_EQ(StoredValue(s.section, s.key), s.value)
                << "case: " << c.name << ", " << s.section << "/" << s.key;
        }
        std::string transcript = hostTranscript();
        // Counted twice on purpose: this allows one printed line in total, the next check requires
        // that it holds the right number.
        EXPECT_EQ(CountOf(transcript, "zeilennummer ist "), 1) << "case: " << c.name;
        // The blank and line end belong to the pattern, so an expected 1 cannot match a longer
        // number that begins with 1.
        EXPECT_EQ(
            CountOf(transcript, "zeilennummer ist " + std::to_string(c.dimensionPosition) + " \n"),
            1)
            << "case: " << c.name << "\n"
            << transcript;
    }
}

// An emptied name is no layer name: the file keeps the name it held.
TEST_F(PresetDialogTest, EmptiedNameIsRefusedAndTheFileKeepsItsName) {
    ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete));
    // OK answers the refusal and ESC then leaves the dialog, which is still open.
    EXPECT_EQ(RunLayervorgabe({"204=", "Speichern", "OK", "ESC"}), kHostCommandEnded);
    // Dialog plus refusal box; the unchanged bytes below show that the other fields were not saved
    // either.
    ASSERT_EQ(hostUiWindowCount(), 2);
    EXPECT_EQ(ReadRawFile(PresetPath()), kComplete);
}

// Text expected in one control at opening, once without a preset file and once with kComplete.
struct OpenCase {
    int id;
    const char* textWithoutFile;
    const char* textWithCompleteFile;
};

// 203 to 205 are the name boxes, 209, 210 and 212 the colour boxes. A colour box shows the stored
// index as text: the hatch colour 1 appears as "1", not as its position 2 in the list.
const OpenCase kOpenCases[] = {
    {203, "", "Schraffur"}, {204, "", "Bem"}, {205, "", "Text"},
    {209, "", "1"},         {210, "", "3"},   {212, "", "2"},
};

TEST_F(PresetDialogTest, OpensEmptyWithoutAFile) {
    // ESC is the sole answer: it closes the dialog untouched, so the record shows the state right
    // after opening.
    EXPECT_EQ(RunLayervorgabe({"ESC"}), kHostCommandEnded);
    ASSERT_EQ(hostUiWindowCount(), 1);
    HostUiRecord dialog = Record(0);
    EXPECT_EQ(dialog.kind, kHostUiDialog);
    EXPECT_STREQ(dialog.caption, "Layervorgabe");
    for (const OpenCase& c : kOpenCases) {
        const HostUiControl* control = FindControl(dialog, c.id);
        // A missing control stops the test here, before the null pointer is used.
        ASSERT_NE(control, nullptr) << "control " << c.id;
        EXPECT_STREQ(control->text, c.textWithoutFile) << "control " << c.id;
    }
    // Reading the presets must not create the file as a side effect.
    EXPECT_FALSE(dorq_test::FileOrFolderExists(PresetPath())) << "opening created the file";
}

TEST_F(PresetDialogTest, ShowsStoredValuesAndLeavesSelections) {
    ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete));
    EXPECT_EQ(RunLayervorgabe({"ESC"}), kHostCommandEnded);
    ASSERT_EQ(hostUiWindowCount(), 1);
    HostUiRecord dialog = Record(0);
    for (const OpenCase& c : kOpenCases) {
        const HostUiControl* control = FindControl(dialog, c.id);
        ASSERT_NE(control, nullptr) << "control " << c.id;
        EXPECT_STREQ(control->text, c.textWithCompleteFile) << "control " << c.id;
    }
    // The boxes show the stored index as text while no list entry is selected. That is why a save
    // without a new choice prints -1 and leaves the stored colour alone.
    for (int id : {209, 210, 212}) {
        const HostUiControl* box = FindControl(dialog, id);
        ASSERT_NE(box, nullptr) << "colour box " << id;
        EXPECT_EQ(box->selected, -1) << "colour box " << id;
        // More than two entries means that colours follow "by layer" and "by block".
        EXPECT_GT(box->itemCount, 2) << "colour box " << id << " has no colours";
    }
}

TEST_F(PresetDialogTest, ShowsUmlautsAndLongNames) {
    // Twice as long as the 255 characters a save accepts: a longer name written by hand must still
    // be shown, though Speichern would refuse it.
    std::string longName(511, 'N');
    ASSERT_TRUE(WriteRawFile(PresetPath(), "[SchraffurLayer]\r\nLayername=Fl\xE4"
                                           "che \xDC"
                                           "ber\r\n"
                                           "[TextLayer]\r\nLayername=" +
                                               longName + "\r\n"));
    EXPECT_EQ(RunLayervorgabe({"ESC"}), kHostCommandEnded);
    HostUiRecord dialog = Record(0);
    ASSERT_NE(FindControl(dialog, 203), nullptr);
    // The literal is split after \xE4 because the c of "che" is a hex digit and would be taken
    // into the escape; the b of "ber" after \xDC likewise.
    EXPECT_STREQ(FindControl(dialog, 203)->text, "Fl\xE4"
                                                 "che \xDC"
                                                 "ber");
    // The file has no dimension section, so that box stays empty.
    EXPECT_STREQ(FindControl(dialog, 204)->text, "");
    // The record keeps the first characters of a long text.
    std::string shown = FindControl(dialog, 205)->text;
    // Compares as many characters as the record kept. An empty text would pass as a prefix too,
    // which is why the next check is needed.
    EXPECT_EQ(shown, longName.substr(0, shown.size()));
    EXPECT_FALSE(shown.empty());
}

// A way to leave the dialog without saving, and the command id it must end with.
struct CloseCase {
    const char* name;
    // Serves both as the answer given to the driver and as the name expected in closedBy.
    const char* closer;
    int command;
};

// Enter ends the dialog with IDOK and still must not save: storing hangs on the Speichern button,
// not on the dialog's result.
const CloseCase kCloseCases[] = {
    {"cancel button", "Abbrechen", IDCANCEL},
    {"Escape", "ESC", IDCANCEL},
    {"Enter outside the buttons", "ENTER", IDOK},
};

TEST_F(PresetDialogTest, OtherWaysOutWriteNothing) {
    for (const CloseCase& c : kCloseCases) {
        // Run with and without a file, since "writes nothing" means unchanged bytes in one case
        // and no new file in the other.
        for (bool withFile : {true, false}) {
            StartClean();
            if (withFile) {
                ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete));
            }
            // Several fields are changed first, one of them emptied, so there is something to
            // lose. The emptied name must not bring a refusal either, as the name check belongs to
            // saving: the window count stays 1.
            EXPECT_EQ(RunLayervorgabe({"203=Neu", "205=", "210#4", "209#6", c.closer}),
                      kHostCommandEnded)
                << "case: " << c.name;
            ASSERT_EQ(hostUiWindowCount(), 1) << "case: " << c.name;
            HostUiRecord dialog = Record(0);
            EXPECT_STREQ(dialog.closedBy, c.closer) << "case: " << c.name;
            EXPECT_EQ(dialog.result, c.command) << "case: " << c.name;
            if (withFile) {
                EXPECT_EQ(ReadRawFile(PresetPath()), kComplete) << "case: " << c.name;
            } else {
                EXPECT_FALSE(dorq_test::FileOrFolderExists(PresetPath())) << "case: " << c.name;
            }
            // The line is printed by a save attempt, so none may appear here.
            EXPECT_EQ(CountOf(hostTranscript(), "zeilennummer"), 0) << "case: " << c.name;
        }
    }
}

TEST_F(PresetDialogTest, SaveKeepsHandWrittenLines) {
    // Only the text section is known to the dialog, and it has no colour yet. The save has to add
    // two sections and one key around the lines written by hand.
    const char handWritten[] = "; Vorgaben des Bueros, bitte nicht loeschen\r\n"
                               "[Eigene]\r\nPlotter=A3\r\n"
                               "[TextLayer]\r\n; Schriftfeld\r\nLayername=Text\r\nStil=ISO\r\n";
    ASSERT_TRUE(WriteRawFile(PresetPath(), handWritten));
    EXPECT_EQ(RunLayervorgabe({"203=S", "204=B", "205=Beschriftung", "212#3", "Speichern"}),
              kHostCommandEnded);
    // Comments cannot be read through the profile format's keys, so the raw text is searched for
    // them.
    std::string raw = ReadRawFile(PresetPath());
    const char* kept[] = {"; Vorgaben des Bueros, bitte nicht loeschen", "[Eigene]", "Plotter=A3",
                          "; Schriftfeld", "Stil=ISO"};
    for (const char* line : kept) {
        EXPECT_NE(raw.find(line), std::string::npos) << "lost: " << line << "\n" << raw;
    }
    EXPECT_EQ(StoredValue("TextLayer", "Layername"), "Beschriftung");
    // 212#3 is position 3, hence index 2, here added as a new key.
    EXPECT_EQ(StoredValue("TextLayer", "Layerfarbe"), "2");
    EXPECT_EQ(StoredValue("Eigene", "Plotter"), "A3");
}

TEST_F(PresetDialogTest, EveryOpeningReadsTheFileAnew) {
    // The first run leaves "Erste" in the file and perhaps in the module's memory; the second
    // opening must show neither.
    EXPECT_EQ(RunLayervorgabe({"203=Erste", "204=Bem", "205=Text", "Speichern"}),
              kHostCommandEnded);
    // Replaces the whole file between the two openings, as an editor would, without the module
    // being told.
    ASSERT_TRUE(WriteRawFile(PresetPath(), "[SchraffurLayer]\r\nLayername=VonHand\r\n"));
    // Without this, Record(0) would still be the first dialog and the check below would look at
    // the wrong opening.
    hostUiClearRecords();
    EXPECT_EQ(RunLayervorgabe({"ESC"}), kHostCommandEnded);
    HostUiRecord dialog = Record(0);
    ASSERT_NE(FindControl(dialog, 203), nullptr);
    EXPECT_STREQ(FindControl(dialog, 203)->text, "VonHand");
}

// Looks at the registration in the host's command table; the command itself is not run.
TEST_F(PresetDialogTest, CommandIsRegisteredTransparent) {
    HostCommandInfo info = {};
    ASSERT_TRUE(hostFindCommand("Layervorgabe", &info));
    EXPECT_STREQ(info.group, "Dorqmorvane");
    EXPECT_STREQ(info.globalName, "Layervorgabe");
    EXPECT_STREQ(info.localName, "Layervorgabe");
    // Compared for equality, so any further flag fails the test as well. The transparent flag lets
    // the command run while another one is active.
    EXPECT_EQ(info.flags, ACRX_CMD_TRANSPARENT);
    EXPECT_EQ(info.functionCode, -1);
    // The resource handle has to be the module's own: the host program's would make a lookup of
    // the dialog search the wrong file.
    EXPECT_EQ(info.resourceHandle, hostAppModule(ModulePath().c_str()));
}

TEST_F(PresetDialogTest, ScreenshotOfTheDialog) {
    ASSERT_TRUE(WriteRawFile(PresetPath(), kComplete));
    std::string picture = ProgramFolder() + "\\dialog.png";
    // Removes a picture from an earlier run, which could otherwise pass for this one.
    DeleteFileA(picture.c_str());
    RECT window = {};
    ScriptedInput answers;
    // The size can be taken only while the dialog exists, so both the measuring and the request
    // for the picture happen just before ESC closes it.
    answers.then("ESC", [&] {
        HWND dialog = FindWindowA(nullptr, "Layervorgabe");
        GetWindowRect(dialog, &window);
        hostUiSaveScreenshot(picture.c_str());
    });
    EXPECT_EQ(hostRunCommand("LAYERVORGABE"), kHostCommandEnded);
    EXPECT_TRUE(answers.used());
    // Checked after the command: the action merely asks for the picture, and this tells whether it
    // was written.
    EXPECT_TRUE(hostUiScreenshotSaved());

    PngImage image = ReadStoredPng(ReadWholeFile(picture));
    ASSERT_TRUE(image.ok) << image.error;
    // The picture must be as large as the whole window with its frame, since GetWindowRect
    // includes the title bar and borders.
    EXPECT_EQ(image.width, uint32_t(window.right - window.left));
    EXPECT_EQ(image.height, uint32_t(window.bottom - window.top));
    // Colour type 2 is RGB without alpha or palette. The three bytes per pixel used below depend
    // on it, so the test stops here for any other type.
    ASSERT_EQ(image.colorType, 2);
    // The picture shows the controls: the face of the dialog and the white of the
    // three name boxes, not one flat colour.
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    const COLORREF field = GetSysColor(COLOR_WINDOW);
    // A PNG row starts with one filter byte before its pixels: at a width of 300 a row takes 901
    // bytes.
    const size_t row = size_t(image.width) * 3 + 1;
    size_t facePixels = 0, fieldPixels = 0;
    for (uint32_t y = 0; y < image.height; ++y) {
        for (uint32_t x = 0; x < image.width; ++x) {
            // Skips the full rows above, the filter byte of this row and the pixels to the left.
            // At a width of 300, pixel x=2, y=1 starts at 901 + 1 + 6 = 908.
            const uint8_t* p = &image.raw[size_t(y) * row + 1 + size_t(x) * 3];
            // PNG stores red, green, blue; RGB packs them into the byte order of the COLORREF
            // values that GetSysColor returns.
            COLORREF c = RGB(p[0], p[1], p[2]);
            // The comparison counts as 0 or 1, so this adds one for each pixel of exactly that
            // colour.
            facePixels += c == face;
            fieldPixels += c == field;
        }
    }
    const size_t all = size_t(image.width) * image.height;
    // The limits are wide because fonts and scaling change the layout. For 400 by 300 pixels,
    // 120000 in all, the face must cover more than 30000 and the white more than 2400 but less
    // than 60000.
    EXPECT_GT(facePixels, all / 4) << "little of the dialog's face";
    EXPECT_GT(fieldPixels, all / 50) << "no name boxes to be seen";
    EXPECT_LT(fieldPixels, all / 2) << "mostly white: nothing painted";
}

} // namespace
