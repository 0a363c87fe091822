// A screenshot of the dialog the driver answers: a PNG of the window's size.
#include <stdio.h>
#include <string.h>

#include "tests/uidriver/driver_fixture.h"
#include "tests/support/png_reader.h"
#include "tests/uidriver/preset_like_dialog.h"

namespace {

// Asking while no window is being answered only arms the screenshot. The next dialog takes it, and
// hostUiScreenshotSaved turns true then. The dialog's rectangle, kept from its opening, gives the
// size the picture must have.
TEST_F(DriverTest, NextDialogIsSavedAsAPngOfItsSize) {
    const char path[] = "next_dialog.png";
    // A file left by an earlier run must not pass for this picture.
    remove(path);
    ASSERT_TRUE(hostUiSaveScreenshot(path));
    EXPECT_FALSE(hostUiScreenshotSaved()) << "armed, not yet taken";
    Lines({"ESC"});
    PresetLikeDialog dialog;
    dialog.DoModal();
    EXPECT_TRUE(hostUiScreenshotSaved());

    PngImage image = ReadStoredPng(ReadWholeFile(path));
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_EQ(image.width, uint32_t(dialog.windowRect.right - dialog.windowRect.left));
    EXPECT_EQ(image.height, uint32_t(dialog.windowRect.bottom - dialog.windowRect.top));
    EXPECT_EQ(image.colorType, 2);
    // Caption and client area stand where the window has them, in their colours
    // and in the file's byte order (red, green, blue).
    const int clientLeft = dialog.clientOrigin.x - dialog.windowRect.left;
    const int clientTop = dialog.clientOrigin.y - dialog.windowRect.top;
    // The caption is sampled three rows above the client area, so that row has to lie inside the
    // picture.
    ASSERT_GT(clientTop, 3);
    const size_t row = size_t(image.width) * 3 + 1;
    // Each row starts with a filter byte, so a pixel lies at y * row + 1 + x * 3. In a picture 300
    // wide a row takes 901 bytes, and pixel (2, 1) starts at 901 + 1 + 6 = 908.
    auto pixel = [&](int x, int y) {
        const uint8_t* p = &image.raw[size_t(y) * row + 1 + size_t(x) * 3];
        return RGB(p[0], p[1], p[2]);
    };
    // A caption may be drawn as a gradient between these two colours, so either of them counts.
    const COLORREF captionColors[] = {GetSysColor(COLOR_ACTIVECAPTION),
                                      GetSysColor(COLOR_GRADIENTACTIVECAPTION)};
    int captionPixels = 0;
    for (uint32_t x = 0; x < image.width; ++x) {
        COLORREF c = pixel(int(x), clientTop - 3);
        if (c == captionColors[0] || c == captionColors[1]) {
            ++captionPixels;
        }
    }
    // A third of the row is enough, because the title text, the buttons and a gradient's blended
    // colours take up the rest.
    EXPECT_GT(captionPixels, int(image.width) / 3) << "caption row " << clientTop - 3;
    EXPECT_EQ(pixel(clientLeft + 2, clientTop + 2), GetSysColor(COLOR_3DFACE));
    remove(path);
}

// Inside an answer the window is already open, so the request is carried out before the call
// returns instead of waiting for the next dialog. The handler looks for the file itself, since a
// check after DoModal could not tell when it was written.
TEST_F(DriverTest, ScreenshotAskedForWhileTheDriverAnswersIsTakenAtOnce) {
    const char path[] = "open_dialog.png";
    remove(path);
    bool returned = false;
    bool fileThere = false;
    PresetLikeDialog dialog;
    // The save handler runs while the driver answers the dialog.
    dialog.onSave = [&](PresetLikeDialog&) {
        returned = hostUiSaveScreenshot(path);
        fileThere = GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
    };
    Lines({"Speichern"});
    dialog.DoModal();
    EXPECT_TRUE(returned);
    EXPECT_TRUE(fileThere) << "written before the handler went on";
    EXPECT_TRUE(hostUiScreenshotSaved());
    PngImage image = ReadStoredPng(ReadWholeFile(path));
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_EQ(image.width, uint32_t(dialog.windowRect.right - dialog.windowRect.left));
    remove(path);
}

// Both an empty and a null path are turned down with false.
TEST_F(DriverTest, ScreenshotRefusesAnEmptyPath) {
    EXPECT_FALSE(hostUiSaveScreenshot(""));
    EXPECT_FALSE(hostUiSaveScreenshot(nullptr));
}

} // namespace
