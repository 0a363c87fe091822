/*
 * Draws a window into a memory bitmap and saves it as PNG. SaveWindowPicture has the window
 * repaint, lets PaintFrame draw the border and caption, and copies the client area over them. It
 * then turns the bitmap's padded blue-green-red rows into the tight red-green-blue ones
 * WritePngFile takes. Positions in the bitmap count from the window's upper left corner.
 */
#include "uidriver/screenshot.h"

#include <vector>

#include "uidriver/png_writer.h"
#include "mfc/afx_gdi.h"

namespace {

// Owns its device context and cannot be copied, so the context is deleted once; get() is null when
// creation failed.
class MemoryDC {
public:
    MemoryDC() : m_hDC(CreateCompatibleDC(nullptr)) {}
    ~MemoryDC() {
        if (m_hDC) {
            DeleteDC(m_hDC);
        }
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    HDC get() const { return m_hDC; }

private:
    HDC m_hDC;
};

// The frame and caption, drawn here: where a window manager decorates windows the
// window's own pixels hold no frame to copy.
void PaintFrame(HWND hWnd, HDC dc, int width, int height) {
    RECT all = {0, 0, width, height};
    FillRect(dc, &all, GetSysColorBrush(COLOR_3DFACE));
    DrawEdge(dc, &all, EDGE_RAISED, BF_RECT);
    LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    // WS_CAPTION is made of two bits, and a plain border sets one of them, so the whole mask is
    // compared.
    if ((style & WS_CAPTION) != WS_CAPTION) {
        return;
    }
    RECT window;
    GetWindowRect(hWnd, &window);
    POINT client = {0, 0};
    ClientToScreen(hWnd, &client);
    RECT clientRect;
    GetClientRect(hWnd, &clientRect);
    const int left = client.x - window.left;
    const int top = client.y - window.top;
    const int captionHeight = GetSystemMetrics(SM_CYCAPTION);
    // The strip right above the client area. With the client area at 3,22 and 200 wide and a
    // caption height of 18 it runs from 3,4 to 203,21, and the close button below is 13 pixels
    // square at 188,6.
    RECT caption = {left, top - captionHeight, left + clientRect.right, top - 1};
    if (caption.top < 0) {
        caption.top = 0;
    }
    DrawCaption(hWnd, dc, &caption, DC_ACTIVE | DC_TEXT | DC_GRADIENT);
    if (style & WS_SYSMENU) {
        const int size = caption.bottom - caption.top - 4;
        RECT close = {caption.right - size - 2, caption.top + 2, caption.right - 2,
                      caption.top + 2 + size};
        DrawFrameControl(dc, &close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
    }
}

} // namespace

bool SaveWindowPicture(HWND hWnd, const std::string& pngPath) {
    RECT rect;
    if (!IsWindow(hWnd) || !GetWindowRect(hWnd, &rect)) {
        return false;
    }
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) {
        return false;
    }
    // RDW_UPDATENOW has the painting done before the call returns, so the copy below finds current
    // pixels.
    RedrawWindow(hWnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);

    MemoryDC memory;
    if (!memory.get()) {
        return false;
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    CScopedGdiObject<HBITMAP> bitmap(
        CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap.get() || !bits) {
        return false;
    }
    {
        CScopedSelect select(memory.get(), bitmap.get());
        PaintFrame(hWnd, memory.get(), width, height);
        // The client area as the window painted it, children included.
        POINT client = {0, 0};
        ClientToScreen(hWnd, &client);
        RECT clientRect;
        GetClientRect(hWnd, &clientRect);
        CScopedWindowDC clientDC(hWnd);
        // Has to come after PaintFrame, which fills the whole bitmap.
        BitBlt(memory.get(), client.x - rect.left, client.y - rect.top, clientRect.right,
               clientRect.bottom, clientDC.get(), 0, 0, SRCCOPY);
        // GDI may batch its drawing, which has to be finished before bits is read directly.
        GdiFlush();
    }

    // Bitmap rows are padded to four bytes: a width of 5 gives 15 bytes and a stride of 16.
    const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
    const uint8_t* source = static_cast<const uint8_t*>(bits);
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = source + stride * size_t(y);
        uint8_t* to = &rgb[size_t(y) * size_t(width) * 3];
        for (int x = 0; x < width; ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    return WritePngFile(pngPath, width, height, rgb.data());
}
