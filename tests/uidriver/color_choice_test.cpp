// The colour box's choice beyond its list: a colour selected by index joins the
// list, and its last entry opens the choice of every index from 1 to 255. Also
// where the host puts a dialog when it opens.
#include "tests/uidriver/driver_fixture.h"
#include "tests/uidriver/preset_like_dialog.h"

#include <functional>
#include <vector>

namespace {

const char kMoreColors[] = "Weitere Farben...";
const char kChooserCaption[] = "Farbe w\xE4hlen";
const int kChooserNumber = 1002; // the number field of the choice

std::string EntryText(CAcUiTrueColorComboBox& box, int position) {
    char text[64] = {};
    // The length leaves out the terminating null, so at most 63 characters fit; a longer entry
    // gives an empty string.
    if (box.GetLBTextLen(position) < int(sizeof text)) {
        box.GetLBText(position, text);
    }
    return text;
}

TEST_F(DriverTest, ASelectedColourIsTheListsEntryOrANewOne) {
    struct Case {
        int index;
        int position;      // where it is selected
        int count;         // entries afterwards
        const char* entry; // the selected entry's name
    };
    // One box for the whole table: an added colour stays in the list.
    const Case cases[] = {
        {3, 4, 10, "Gr\xFCn"},   {256, 0, 10, "VonLayer"},   {0, 1, 10, "VonBlock"},
        {30, 9, 11, "Farbe 30"}, {255, 10, 12, "Farbe 255"}, {30, 9, 12, "Farbe 30"},
        {7, 8, 12, "Wei\xDF"},   {8, 11, 13, "Farbe 8"},
    };
    PresetLikeDialog dialog;
    dialog.onInit = [&](PresetLikeDialog& d) {
        CAcUiTrueColorComboBox& box = d.color;
        for (const Case& c : cases) {
            AcCmColor color;
            color.setColorIndex(Adesk::UInt16(c.index));
            EXPECT_EQ(box.SelectColor(color), c.position) << "index " << c.index;
            EXPECT_EQ(box.GetCurSel(), c.position) << "index " << c.index;
            EXPECT_EQ(box.GetCount(), c.count) << "index " << c.index;
            EXPECT_EQ(EntryText(box, c.position), c.entry) << "index " << c.index;
            EXPECT_EQ(int(box.GetCurrentItemColor().colorIndex()), c.index) << "index " << c.index;
            EXPECT_EQ(EntryText(box, box.GetCount() - 1), kMoreColors)
                << "index " << c.index << ": the choice stays the last entry";
            EXPECT_EQ(box.MoreColorsPosition(), box.GetCount() - 1) << "index " << c.index;
        }
    };
    dialog.DoModal();
}

// One run of the dialog: the lines fed to it and the state expected when it is saved.
struct ChoiceCase {
    const char* what;
    std::vector<const char*> lines;
    int position;   // the box's selection at the save
    int colorIndex; // the colour it reports then
    int windows;    // recorded: the dialog, the choices, their boxes
};

TEST_F(DriverTest, TheLastEntryChoosesAnyIndex) {
    // In the lines, 209 is the colour box and 1002 the number field of the choice; # picks an
    // entry by position or text, = types a text, and the other lines press a button or a key.
    // Index 5 is already listed, so it selects position 6 and adds nothing. A cancelled choice
    // brings back what stood before: position 4 with colour 3, or the typed 12 with no selection.
    // Each number out of range needs two OK lines, one for the choice and one for its message box,
    // so three bad numbers make 2 + 3 = 5 windows.
    const ChoiceCase cases[] = {
        {"a number typed into the choice",
         {"209#Weitere Farben...", "1002=30", "OK", "Speichern"},
         9,
         30,
         2},
        {"by its position", {"209#9", "1002= 142 ", "OK", "Speichern"}, 9, 142, 2},
        {"an index of the list", {"209#9", "1002=5", "OK", "Speichern"}, 6, 5, 2},
        {"cancelled after a pick", {"209#4", "209#9", "Abbrechen", "Speichern"}, 4, 3, 2},
        {"cancelled after typing", {"209=12", "209#9", "ESC", "Speichern"}, -1, 12, 2},
        {"a number out of range, then a good one",
         {"209#9", "1002=256", "OK", "OK", "1002=0", "OK", "OK", "1002=abc", "OK", "OK", "1002=77",
          "OK", "Speichern"},
         9,
         77,
         5},
        {"twice: the first colour stays in the list",
         {"209#9", "1002=30", "OK", "209#10", "1002=40", "OK", "Speichern"},
         10,
         40,
         3},
    };
    for (const ChoiceCase& c : cases) {
        // Records, transcript and input belong to the host and outlive a dialog; without clearing
        // them, the window count and Record(1) would mix in the case before.
        hostUiClearRecords();
        hostClearTranscript();
        hostClearInput();
        for (const char* line : c.lines) {
            hostPushInput(line);
        }
        PresetLikeDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.what;
        EXPECT_EQ(dialog.savedPosition, c.position) << c.what;
        EXPECT_EQ(dialog.savedColorIndex, c.colorIndex) << c.what;
        ASSERT_EQ(hostUiWindowCount(), c.windows) << c.what << "\n" << Transcript();
        // Records stand in the order the windows opened: 0 is the dialog, 1 the first choice.
        HostUiRecord choice = Record(1);
        EXPECT_STREQ(choice.caption, kChooserCaption) << c.what;
        EXPECT_EQ(choice.kind, kHostUiDialog) << c.what;
        EXPECT_NE(dialog.log.find("chosen "), std::string::npos)
            << c.what << ": the dialog heard of the selection";
    }
}

TEST_F(DriverTest, TheChoiceRefusesANumberOutsideTheIndices) {
    hostPushInput("209#9");
    hostPushInput("1002=300");
    // This OK brings up the message box, and no line is left to answer it. The end of input then
    // closes the box, the choice and the dialog in turn.
    hostPushInput("OK");
    PresetLikeDialog dialog;
    dialog.DoModal();
    ASSERT_GE(hostUiWindowCount(), 3) << Transcript();
    HostUiRecord box = Record(2);
    EXPECT_EQ(box.kind, kHostUiMessageBox);
    EXPECT_STREQ(box.caption, "Achtung !!!");
    EXPECT_STREQ(box.text, "Die Farbnummer muss eine ganze Zahl von 1 bis 255 sein.");
    EXPECT_EQ(dialog.savedPosition, -2) << "the end of input cancelled, nothing saved";
}

TEST_F(DriverTest, TheChoiceStartsAtTheBoxsColourAndListsInTheTerminal) {
    struct Case {
        const char* what;
        const char* before;
        const char* shown; // the number field when the choice opens
    };
    // Position 6 is Blau, so the field shows its index 5 and not the position. For "abc" the box
    // itself reports 256, which is no number the choice offers, and the field stays empty.
    const Case cases[] = {
        {"a pick", "209#6", "5"},
        {"a typed index", "209=99", "99"},
        {"no colour", "209=abc", ""},
    };
    for (const Case& c : cases) {
        hostUiClearRecords();
        hostClearTranscript();
        hostClearInput();
        hostUiSetMode(kHostUiTerminal);
        // The question mark asks for the listing of the open choice; the first ESC closes the
        // choice, the second the dialog.
        Lines({c.before, "209#9", "?", "ESC", "ESC"});
        PresetLikeDialog dialog;
        dialog.DoModal();
        // The mode goes back before the first ASSERT, which could otherwise leave the test with
        // the terminal mode still on.
        hostUiSetMode(kHostUiScript);
        ASSERT_GE(hostUiWindowCount(), 2) << c.what;
        HostUiRecord choice = Record(1);
        bool found = false;
        for (int i = 0; i < choice.controlCount; ++i) {
            // Found by its id, so the test does not depend on the order of the controls.
            if (choice.controls[i].id == kChooserNumber) {
                found = true;
                EXPECT_STREQ(choice.controls[i].text, c.shown) << c.what;
            }
        }
        EXPECT_TRUE(found) << c.what << ": no number field";
        const std::string transcript = Transcript();
        const std::string form = std::string("\n[") + kChooserCaption + "]";
        EXPECT_NE(transcript.find(form), std::string::npos) << c.what << "\n" << transcript;
        EXPECT_NE(transcript.find("Farbnummer (1 bis 255):  1002 \"" + std::string(c.shown) + "\""),
                  std::string::npos)
            << c.what << "\n"
            << transcript;
    }
}

TEST_F(DriverTest, TheGrammarNamesTheChoiceWhereAColourBoxIs) {
    hostUiSetMode(kHostUiTerminal);
    // Here the question mark is answered by the dialog itself, without opening the choice: the
    // listing must give the box's entries with their positions and explain the last one.
    Lines({"?", "ESC"});
    PresetLikeDialog dialog;
    dialog.DoModal();
    hostUiSetMode(kHostUiScript);
    const std::string transcript = Transcript();
    EXPECT_NE(transcript.find("Eintr\xE4ge von 209: 0 VonLayer, 1 VonBlock, 2 Rot, 3 Gelb, 4 "
                              "Gr\xFCn, 5 Cyan, 6 Blau, 7 Magenta, 8 Wei\xDF, 9 Weitere Farben..."),
              std::string::npos)
        << transcript;
    EXPECT_NE(
        transcript.find("\n  <id>#Weitere Farben...  \xF6"
                        "ffnet die Wahl jeder Farbe von 1 bis 255; dort 1002=<Nummer>, dann OK"),
        std::string::npos)
        << transcript;
}

// The grid as the person at a desktop sees it: the windows are not answered, a
// timer on the dialog's own loop opens the choice and paints the grid.
struct GridProbe {
    HWND dialog = nullptr;
    HWND combo = nullptr;
    // 0: nothing sent yet; 1: the choice is opening; 2: it was painted and its OK is posted; 3: it
    // has closed and the save is posted.
    int step = 0;
    int ticks = 0;
    bool painted = false;
    std::vector<COLORREF> seen; // at the middle of the cells of kProbed
};

// Runs parallel to kProbedColours: the entry at the same place there is the colour expected for
// this index.
const int kProbed[] = {1, 3, 5, 7, 250, 255};
const COLORREF kProbedColours[] = {RGB(255, 0, 0),     RGB(0, 255, 0),  RGB(0, 0, 255),
                                   RGB(255, 255, 255), RGB(51, 51, 51), RGB(255, 255, 255)};

// A timer callback gets no context of its own, so the probe reaches ProbeTick through this
// pointer; it must be set before the timer starts and is valid only while the test's dialog runs.
GridProbe* theProbe = nullptr;

BOOL CALLBACK NoteChoice(HWND window, LPARAM found) {
    char caption[64] = {};
    GetWindowTextA(window, caption, sizeof caption);
    // The caption alone is not enough: a window that is not visible yet does not count as open.
    // Without a match the caller's handle stays null.
    if (IsWindowVisible(window) && lstrcmpA(caption, kChooserCaption) == 0) {
        *reinterpret_cast<HWND*>(found) = window;
    }
    return TRUE;
}

// Has the choice paint its grid into a bitmap by sending it the owner-draw message directly, so
// the result does not depend on what covers the window on the screen.
void PaintGrid(HWND choice, GridProbe& probe) {
    HWND grid = GetDlgItem(choice, 1001);
    RECT client = {};
    GetClientRect(grid, &client);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_STATIC;
    draw.CtlID = 1001;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.hwndItem = grid;
    draw.hDC = memory;
    draw.rcItem = client;
    SendMessageA(choice, WM_DRAWITEM, 1001, reinterpret_cast<LPARAM>(&draw));
    GdiFlush();
    // The grid has 20 columns and 13 rows, and index 1 is the top left cell. Index 250 gives 249 %
    // 20 = 9 and 249 / 20 = 12, so the pixel is read in the middle of column 9 in row 12, both
    // counted from 0.
    const int width = client.right / 20, height = client.bottom / 13;
    for (int index : kProbed) {
        const int x = ((index - 1) % 20) * width + width / 2;
        const int y = ((index - 1) / 20) * height + height / 2;
        probe.seen.push_back(GetPixel(memory, x, y));
    }
    probe.painted = true;
    // A bitmap cannot be deleted properly while it is selected, so the old one goes back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

// Drives the test one step per tick. The tick that opens the choice stays inside its SendMessageA
// while the choice's own message loop delivers further ticks, which handle step 1; control comes
// back to the first tick only when the choice has closed.
void CALLBACK ProbeTick(HWND, UINT, UINT_PTR, DWORD) {
    GridProbe& probe = *theProbe;
    // At 20 ms a tick, 400 ticks are about eight seconds.
    if (++probe.ticks > 400) {
        // Never a test that hangs: whatever is open is ended.
        HWND choice = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), &NoteChoice, LPARAM(&choice));
        if (choice) {
            EndDialog(choice, 0);
        }
        EndDialog(probe.dialog, IDCANCEL);
        return;
    }
    if (probe.step == 0) {
        // Advanced before the message is sent: ticks that arrive inside it must look for the
        // choice, not open another.
        probe.step = 1;
        // Setting the selection by message sends no notification, so CBN_SELCHANGE is sent by
        // hand, as a user's pick would cause it. Position 9 is the last entry of the untouched
        // list.
        SendMessageA(probe.combo, CB_SETCURSEL, 9, 0);
        // Returns when the choice has closed: the timer goes on ticking inside.
        SendMessageA(probe.dialog, WM_COMMAND, MAKEWPARAM(IDC_COLOR, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(probe.combo));
        probe.step = 3;
        // Posted rather than sent, so this callback returns before the dialog saves and closes.
        PostMessageA(probe.dialog, WM_COMMAND, MAKEWPARAM(IDC_SAVE, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(probe.dialog, IDC_SAVE)));
    } else if (probe.step == 1) {
        HWND choice = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), &NoteChoice, LPARAM(&choice));
        if (choice) {
            probe.step = 2;
            // Typed before OK, so the test also sees the number carried back: index 5, which is
            // position 6 in the box.
            SetDlgItemTextA(choice, kChooserNumber, "5");
            PaintGrid(choice, probe);
            PostMessageA(choice, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(choice, IDOK)));
        }
    }
}

TEST_F(DriverTest, TheGridPaintsEveryIndexInItsColour) {
    hostUiSetMode(kHostUiRecordOnly);
    GridProbe probe;
    theProbe = &probe;
    PresetLikeDialog dialog;
    dialog.onInit = [&](PresetLikeDialog& d) {
        probe.dialog = d.m_hWnd;
        probe.combo = d.color.m_hWnd;
        // The callback is called from the message loop that DoModal runs, on this same thread, so
        // the probe needs no locking.
        SetTimer(d.m_hWnd, 77, 20, &ProbeTick);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    KillTimer(probe.dialog, 77);
    theProbe = nullptr;
    hostUiSetMode(kHostUiScript);
    ASSERT_TRUE(probe.painted) << "the choice did not open";
    // Equal sizes are required before the loop, which uses one index for all three arrays.
    ASSERT_EQ(probe.seen.size(), sizeof kProbed / sizeof kProbed[0]);
    for (size_t i = 0; i < probe.seen.size(); ++i) {
        EXPECT_EQ(probe.seen[i], kProbedColours[i]) << "index " << kProbed[i];
    }
    EXPECT_EQ(dialog.savedColorIndex, 5) << "the number of the choice was taken";
    EXPECT_EQ(dialog.savedPosition, 6);
}

TEST_F(DriverTest, ADialogOpensInTheMiddleOfTheScreen) {
    PresetLikeDialog dialog;
    RECT work = {};
    dialog.onInit = [&](PresetLikeDialog& d) {
        // Asked for while the window exists, because its handle is of no use once DoModal has
        // returned. rcWork leaves out the taskbar, so the middle meant is that of the free area.
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoA(MonitorFromWindow(d.m_hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
        work = monitor.rcWork;
    };
    dialog.DoModal();
    // The tolerance of 1 covers integer halving: a dialog 301 wide in a work area from 0 to 1024
    // may stand at 361 to 662, whose middle comes out as 511 against 512.
    const RECT& at = dialog.windowRect;
    ASSERT_GT(at.right - at.left, 0);
    // The test program has no window of its own: the screen's work area is the host's.
    EXPECT_NEAR((at.left + at.right) / 2, (work.left + work.right) / 2, 1)
        << at.left << "," << at.top << " " << at.right << "," << at.bottom;
    EXPECT_NEAR((at.top + at.bottom) / 2, (work.top + work.bottom) / 2, 1)
        << at.left << "," << at.top << " " << at.right << "," << at.bottom;
}

} // namespace
