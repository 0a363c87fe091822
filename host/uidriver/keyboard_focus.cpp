/*
 * Moves the keyboard focus to a control of a visible, enabled top-level window, or to the window
 * itself when the control cannot take it.
 */
#include "uidriver/keyboard_focus.h"

bool GiveKeyboardFocus(HWND topLevel, HWND control) {
    if (!IsWindow(topLevel) || !IsWindowVisible(topLevel) || !IsWindowEnabled(topLevel)) {
        return false;
    }
    if (!control || !IsWindow(control) || GetAncestor(control, GA_ROOT) != topLevel ||
        !IsWindowVisible(control) || !IsWindowEnabled(control)) {
        control = topLevel;
    }
    SetForegroundWindow(topLevel);
    SetFocus(nullptr);
    SetFocus(control);
    return true;
}
