/*
 * Picks a rectangle to centre over, works out the window's new corner in screen coordinates, then
 * clamps it to the work area of the window's monitor and moves it. Size and stacking order stay as
 * they are.
 */
#include "dialogs/window_placement.h"

namespace {

// A minimised window still counts as visible, but its rectangle is no place to centre on, hence
// the IsIconic test.
bool ShownRect(HWND window, RECT& rect) {
    return window && IsWindowVisible(window) && !IsIconic(window) && GetWindowRect(window, &rect);
}

} // namespace

void CenterOverOwner(HWND window) {
    RECT own;
    if (!GetWindowRect(window, &own)) {
        return;
    }
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT over = monitor.rcWork;
    RECT found;
    if (ShownRect(GetWindow(window, GW_OWNER), found) || ShownRect(GetConsoleWindow(), found)) {
        over = found;
    }
    const int width = own.right - own.left, height = own.bottom - own.top;
    // An owner from 100 to 500 and a width of 200 give x = 100 + (400 - 200) / 2 = 200.
    int x = over.left + ((over.right - over.left) - width) / 2;
    int y = over.top + ((over.bottom - over.top) - height) / 2;
    // Never past the edges of the work area, so the caption stays within reach.
    const RECT& work = monitor.rcWork;
    if (x + width > work.right) {
        x = work.right - width;
    }
    if (y + height > work.bottom) {
        y = work.bottom - height;
    }
    // Left and top are clamped last, so a window larger than the work area keeps its upper left
    // corner on screen.
    x = x < work.left ? work.left : x;
    y = y < work.top ? work.top : y;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
