/*
 * Reads a window and its visible direct children into a plain record, and tells a message box from
 * a dialog by what it contains. SnapshotWindow decides the kind first, because only a message box
 * gets its message text filled in, then lists the controls in window order. The small readers for
 * id, text, class and visibility are also used to find the controls an answer names, so listing
 * and answering see the same set.
 */
#include "uidriver/window_snapshot.h"

#include <string.h>
#include <vector>

#include "mfc/afxwin.h"

namespace {

void Copy(char* to, size_t size, const std::string& from) {
    lstrcpynA(to, from.c_str(), int(size));
}

bool IsMessageBoxButton(int id) {
    // The upper bound 11 is IDCONTINUE.
    return id >= IDOK && id <= 11;
}

// A message box has only buttons with the box's answer ids and static texts or an
// icon; a framework dialog is known by its object.
bool LooksLikeMessageBox(HWND hWnd) {
    // Looks up an existing MFC object without making a temporary one, so a system message box
    // gives null here and is judged by its children.
    CWnd* bound = CWnd::FromHandlePermanent(hWnd);
    if (bound && bound->IsKindOf(RUNTIME_CLASS(CDialog))) {
        return false;
    }
    bool hasButton = false;
    for (HWND child = GetWindow(hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsShown(child)) {
            continue;
        }
        std::string cls = ClassName(child);
        if (lstrcmpiA(cls.c_str(), "Button") == 0) {
            if (!IsMessageBoxButton(ControlId(child))) {
                return false;
            }
            hasButton = true;
        } else if (lstrcmpiA(cls.c_str(), "Static") != 0) {
            return false;
        }
    }
    // A window with static texts alone counts as a dialog.
    return hasButton;
}

// The box's message: its first static that shows text rather than an icon.
std::string MessageText(HWND hWnd) {
    for (HWND child = GetWindow(hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsShown(child) || lstrcmpiA(ClassName(child).c_str(), "Static") != 0) {
            continue;
        }
        LONG style = GetWindowLongA(child, GWL_STYLE);
        // The static's type is a masked number, so it is compared whole and not tested as a bit.
        if ((style & SS_TYPEMASK) == SS_ICON || (style & SS_TYPEMASK) == SS_BITMAP) {
            continue;
        }
        std::string text = WindowText(child);
        if (!text.empty()) {
            return text;
        }
    }
    return std::string();
}

} // namespace

int ControlId(HWND hControl) {
    int id = GetDlgCtrlID(hControl);
    // A static declared with id -1 comes back as the 16-bit 0xFFFF; this restores the -1.
    return id == 0xFFFF ? -1 : id;
}

std::string WindowText(HWND hWnd) {
    int length = GetWindowTextLengthA(hWnd);
    if (length <= 0) {
        return std::string();
    }
    // One extra byte for the terminator. The reported length can exceed the real text, so the
    // result ends at the first null byte.
    std::vector<char> text(size_t(length) + 1, '\0');
    GetWindowTextA(hWnd, text.data(), length + 1);
    return text.data();
}

std::string ClassName(HWND hWnd) {
    char name[64] = {};
    GetClassNameA(hWnd, name, sizeof name);
    return name;
}

bool IsShown(HWND hControl) {
    // Tests the control's own style bit. IsWindowVisible would also ask for visible parents and
    // find nothing in a dialog that is not shown yet.
    return (GetWindowLongA(hControl, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Hidden controls are passed over, so an id shared by a hidden and a visible control finds the
// visible one.
HWND FindControl(HWND hParent, int id) {
    for (HWND child = GetWindow(hParent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsShown(child) && ControlId(child) == id) {
            return child;
        }
    }
    return nullptr;
}

bool IsDialogWindowClass(HWND hWnd) {
    // The class name Windows gives its standard dialogs, message boxes included.
    return ClassName(hWnd) == "#32770";
}

void SnapshotWindow(HWND hWnd, HostUiRecord& record) {
    // The count has to start at 0, and an empty closedBy later marks the window as not yet closed.
    // This needs the record to stay plain data, without members such as std::string.
    memset(&record, 0, sizeof record);
    record.kind = LooksLikeMessageBox(hWnd) ? kHostUiMessageBox : kHostUiDialog;
    Copy(record.caption, sizeof record.caption, WindowText(hWnd));
    if (record.kind == kHostUiMessageBox) {
        Copy(record.text, sizeof record.text, MessageText(hWnd));
    }
    // Controls beyond kHostUiMaxControls are left out.
    for (HWND child = GetWindow(hWnd, GW_CHILD); child && record.controlCount < kHostUiMaxControls;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsShown(child)) {
            continue;
        }
        HostUiControl& control = record.controls[record.controlCount++];
        control.id = ControlId(child);
        std::string cls = ClassName(child);
        Copy(control.className, sizeof control.className, cls);
        Copy(control.text, sizeof control.text, WindowText(child));
        // Stays -1 for controls that are no lists, the same value a list reports when nothing is
        // selected.
        control.selected = -1;
        if (lstrcmpiA(cls.c_str(), "ComboBox") == 0) {
            control.selected = int(SendMessageA(child, CB_GETCURSEL, 0, 0));
            control.itemCount = int(SendMessageA(child, CB_GETCOUNT, 0, 0));
        } else if (lstrcmpiA(cls.c_str(), "ListBox") == 0) {
            control.selected = int(SendMessageA(child, LB_GETCURSEL, 0, 0));
            control.itemCount = int(SendMessageA(child, LB_GETCOUNT, 0, 0));
        }
    }
}
