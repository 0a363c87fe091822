// The host's colour box: its list at fixed positions in a sorting combo box, the
// colour it reports, and what it paints.
#include "tests/uidriver/driver_fixture.h"
#include "tests/uidriver/preset_like_dialog.h"

#include "mfc/afx_gdi.h"

namespace {

// Runs checks on the bound colour box inside the dialog's initialisation; the end
// of input then closes the dialog.
void WithColourBox(const std::function<void(CAcUiTrueColorComboBox&)>& checks) {
    PresetLikeDialog dialog;
    dialog.onInit = [&](PresetLikeDialog& d) {
        // A failed ASSERT leaves only this lambda, so the checks are skipped but the dialog still
        // runs to its end.
        ASSERT_NE(d.color.m_hWnd, nullptr) << "bound before the texts are set";
        checks(d.color);
    };
    dialog.DoModal();
}

TEST_F(DriverTest, ColourListStandsAtFixedPositionsDespiteSorting) {
    struct Item {
        const char* name;
        DWORD_PTR index;
    };
    // Position and colour index differ: Rot stands at position 2 with index 1. The item data
    // carries the index, with 256 for VonLayer, 0 for VonBlock and 0xFFFF for the entry that is no
    // colour. An alphabetical list would begin with Blau, so this order shows that the sort style
    // has no effect.
    const Item expected[] = {{"VonLayer", 256}, {"VonBlock", 0},
                             {"Rot", 1},        {"Gelb", 2},
                             {"Gr\xFCn", 3},    {"Cyan", 4},
                             {"Blau", 5},       {"Magenta", 6},
                             {"Wei\xDF", 7},    {"Weitere Farben...", 0xFFFF}};
    WithColourBox([&](CAcUiTrueColorComboBox& box) {
        EXPECT_TRUE(::GetWindowLongA(box.m_hWnd, GWL_STYLE) & CBS_SORT) << "the template sorts";
        ASSERT_EQ(box.GetCount(), 10);
        for (int i = 0; i < 10; ++i) {
            char text[32] = {};
            box.GetLBText(i, text);
            EXPECT_STREQ(text, expected[i].name) << "position " << i;
            EXPECT_EQ(box.GetItemData(i), expected[i].index) << "position " << i;
        }
        EXPECT_EQ(box.GetCurSel(), -1) << "nothing chosen at first";
    });
}

TEST_F(DriverTest, CurrentItemColourFollowsTheChoiceElseTheText) {
    struct Case {
        int selection;
        const char* text;
        int expected;
    };
    // With a selection the item's index counts, even against a text: {2, "5"} gives 1, the index
    // of Rot. With none (-1) the text is read as a number: blanks around it are allowed, 0 to 256
    // are taken as they are, and "300", "-1", "3a" or an empty text fall back to 256.
    const Case cases[] = {
        {0, nullptr, 256}, {1, nullptr, 0},  {2, nullptr, 1},  {4, nullptr, 3},
        {8, nullptr, 7},   {-1, "3", 3},     {-1, " 12 ", 12}, {-1, "256", 256},
        {-1, "0", 0},      {-1, "abc", 256}, {-1, "300", 256}, {-1, "", 256},
        {-1, "-1", 256},   {-1, "3a", 256},  {-1, "255", 255}, {2, "5", 1},
    };
    WithColourBox([&](CAcUiTrueColorComboBox& box) {
        for (const Case& c : cases) {
            box.SetCurSel(c.selection);
            if (c.text) {
                box.SetWindowText(c.text);
            }
            ASSERT_EQ(box.GetCurSel(), c.selection) << "setting the text kept the choice";
            AcCmColor color;
            // No case expects 99, so a call that left the colour untouched would be noticed.
            color.setColorIndex(99);
            box.GetCurrentItemColor(color);
            EXPECT_EQ(int(color.colorIndex()), c.expected)
                << "selection " << c.selection << ", text \"" << (c.text ? c.text : "") << "\"";
            EXPECT_EQ(int(box.GetCurrentItemColor().colorIndex()), c.expected);
        }
    });
}

TEST_F(DriverTest, DrawItemPaintsTheSwatchAndTheName) {
    struct Case {
        int position;
        COLORREF swatch;
    };
    // Positions in the list, not colour indices: 2 is Rot, 3 Gelb, 6 Blau and 7 Magenta.
    const Case cases[] = {
        {2, RGB(255, 0, 0)}, {3, RGB(255, 255, 0)}, {6, RGB(0, 0, 255)}, {7, RGB(255, 0, 255)}};
    WithColourBox([&](CAcUiTrueColorComboBox& box) {
        const int width = 120, height = 18;
        for (const Case& c : cases) {
            CScopedWindowDC screen(nullptr);
            HDC memory = CreateCompatibleDC(screen.get());
            BITMAPINFO info = {};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = width;
            // A negative height gives rows that run from the top down.
            info.bmiHeader.biHeight = -height;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            void* bits = nullptr;
            CScopedGdiObject<HBITMAP> bitmap(
                CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
            {
                // The inner block ends the selection before DeleteDC, so its destructor still
                // meets a living device context.
                CScopedSelect select(memory, bitmap.get());
                // itemState stays zero, which means an item that is not selected; that is why the
                // background is compared with COLOR_WINDOW below.
                DRAWITEMSTRUCT draw = {};
                draw.CtlType = ODT_COMBOBOX;
                draw.CtlID = IDC_COLOR;
                draw.itemID = UINT(c.position);
                draw.itemAction = ODA_DRAWENTIRE;
                draw.hwndItem = box.m_hWnd;
                draw.hDC = memory;
                draw.rcItem = {0, 0, width, height};
                draw.itemData = box.GetItemData(c.position);
                box.DrawItem(&draw);
                // GDI may hold drawing back in a batch; the flush finishes it before the pixels
                // are read.
                GdiFlush();
                // The point (8, 9) lies in the swatch at the left; the name is looked for from x =
                // 30 on.
                EXPECT_EQ(GetPixel(memory, 8, height / 2), c.swatch) << "position " << c.position;
                COLORREF background = GetSysColor(COLOR_WINDOW);
                int inked = 0;
                for (int x = 30; x < width; ++x) {
                    for (int y = 0; y < height; ++y) {
                        if (GetPixel(memory, x, y) != background) {
                            ++inked;
                        }
                    }
                }
                // Counting pixels that differ from the background keeps the test free of font and
                // glyph shapes: more than 10 of the 90 by 18 must differ.
                EXPECT_GT(inked, 10) << "the name is written, position " << c.position;
            }
            DeleteDC(memory);
        }
    });
}

TEST_F(DriverTest, DropDownHasRoomForTheWholeList) {
    WithColourBox([](CAcUiTrueColorComboBox& box) {
        RECT dropped = {};
        // This message gives the rectangle of the dropped-down list in screen coordinates, so the
        // list need not be opened to measure it.
        box.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        // The open list: nine rows and its border.
        int item = int(box.SendMessage(CB_GETITEMHEIGHT, 0));
        // Item 0 asks for the height of a list row, not of the selection field. With rows of 16
        // pixels the list must be at least 16 * 9 + 2 = 146 high.
        EXPECT_GE(dropped.bottom - dropped.top, item * 9 + 2);
    });
}

} // namespace
