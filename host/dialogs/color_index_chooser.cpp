/*
 * Lets the user pick a colour index in a modal dialog that is built in memory. The number field
 * holds the whole state: a click on the grid writes the index into it, its change notification
 * repaints the grid, and painting reads the number back to mark the chosen swatch. OK reads the
 * same field, while a double click ends the dialog with the swatch's index directly. The chosen
 * index travels back as the dialog's result, with 0 for none.
 */
#include "dialogs/color_index_chooser.h"

#include <string>
#include <vector>

#include "mfc/afx_gdi.h"
#include "dialogs/color_list.h"
#include "dialogs/color_palette.h"
#include "dialogs/dialog_template.h"
#include "dialogs/window_placement.h"

namespace {

const int kColumns = 20;
const int kRows = 13; // 255 indices in rows of 20
const short kCellUnits = 10;

// Windows-1252.
const char kCaption[] = "Farbe w\xE4hlen";
const char kNumberLabel[] = "Farbnummer (1 bis 255):";
const char kBadNumber[] = "Die Farbnummer muss eine ganze Zahl von 1 bis 255 sein.";

// ColorIndexFromText also accepts 0 and 256, which have no swatch here; they become 0 like
// unreadable text.
int NumberInField(HWND dialog) {
    char text[16] = {};
    GetDlgItemTextA(dialog, kChooserNumberId, text, sizeof text);
    const int index = ColorIndexFromText(text);
    return index >= 1 && index <= 255 ? index : 0;
}

// Indices count from 1, row by row: 21 lands in column 0 of row 1, and 255 in column 14 of row 12.
RECT CellRect(const RECT& grid, int index) {
    const int width = (grid.right - grid.left) / kColumns;
    const int height = (grid.bottom - grid.top) / kRows;
    const int column = (index - 1) % kColumns, row = (index - 1) / kColumns;
    RECT cell = {grid.left + column * width, grid.top + row * height,
                 grid.left + (column + 1) * width, grid.top + (row + 1) * height};
    return cell;
}

void DrawGrid(const DRAWITEMSTRUCT& item, int chosen) {
    // The cells are rounded down to whole pixels, so a strip can remain at the right and bottom;
    // the fill covers it, the gaps and the old mark.
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    for (int index = 1; index <= 255; ++index) {
        RECT cell = CellRect(item.rcItem, index);
        InflateRect(&cell, -1, -1);
        CScopedGdiObject<HBRUSH> fill(CreateSolidBrush(IndexedColorSwatch(index)));
        if (fill.get()) {
            FillRect(item.hDC, &cell, fill.get());
        }
        FrameRect(item.hDC, &cell, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        // Growing the cell back puts the black frame in the one-pixel gap around the grey one. The
        // neighbours keep the same gap, so painting them later does not overwrite it.
        if (index == chosen) {
            InflateRect(&cell, 1, 1);
            FrameRect(item.hDC, &cell, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
    }
}

// The index under the last message's cursor position, 0 outside every swatch.
int IndexAtCursor(HWND grid) {
    // A click notification carries no position, so it comes from the mouse message being handled.
    // The casts to short keep the negative coordinates of a screen left of or above the main one.
    DWORD at = GetMessagePos();
    POINT point = {short(LOWORD(at)), short(HIWORD(at))};
    ScreenToClient(grid, &point);
    RECT client;
    GetClientRect(grid, &client);
    // The cell size must be computed as in CellRect, or clicks would miss the painted swatches.
    const int width = (client.right - client.left) / kColumns;
    const int height = (client.bottom - client.top) / kRows;
    if (width <= 0 || height <= 0 || point.x < 0 || point.y < 0) {
        return 0;
    }
    const int column = point.x / width, row = point.y / height;
    const int index = row * kColumns + column + 1;
    // Without the column check, a click in the strip right of the first row would give column 20
    // and so index 21, the first swatch of the next row. The unused cells after 255 fall to the
    // range check.
    return column < kColumns && index >= 1 && index <= 255 ? index : 0;
}

void ShowNumber(HWND dialog, int index) {
    SetDlgItemTextA(dialog, kChooserNumberId, std::to_string(index).c_str());
}

INT_PTR CALLBACK ChooserProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        if (lParam >= 1 && lParam <= 255) {
            ShowNumber(dialog, int(lParam));
        }
        CenterOverOwner(dialog);
        // TRUE leaves the focus to the dialog manager, which gives it to the first tab stop, the
        // number field.
        return TRUE;
    case WM_DRAWITEM:
        if (wParam == kChooserGridId) {
            DrawGrid(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), NumberInField(dialog));
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam), code = HIWORD(wParam);
        // The first click of a double click has already arrived as STN_CLICKED and set the number.
        if (id == kChooserGridId && (code == STN_CLICKED || code == STN_DBLCLK)) {
            const int index = IndexAtCursor(GetDlgItem(dialog, kChooserGridId));
            if (index) {
                ShowNumber(dialog, index);
                if (code == STN_DBLCLK) {
                    EndDialog(dialog, index);
                }
            }
            return TRUE;
        }
        if (id == kChooserNumberId && code == EN_CHANGE) {
            // This also runs when ShowNumber sets the text, so clicks and typing share one way to
            // repaint. DrawGrid fills its own background, hence no erase.
            InvalidateRect(GetDlgItem(dialog, kChooserGridId), nullptr, FALSE);
            return TRUE;
        }
        if (id == IDOK) {
            const int index = NumberInField(dialog);
            if (!index) {
                MessageBoxA(dialog, kBadNumber, "Achtung !!!", MB_OK | MB_ICONWARNING);
                // WM_NEXTDLGCTL, unlike a bare SetFocus, also keeps the default button right and
                // selects the field's text for retyping.
                SendMessageA(dialog, WM_NEXTDLGCTL,
                             reinterpret_cast<WPARAM>(GetDlgItem(dialog, kChooserNumberId)), TRUE);
                return TRUE;
            }
            EndDialog(dialog, index);
            return TRUE;
        }
        // Esc and the caption's close box arrive here as IDCANCEL too.
        if (id == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

} // namespace

int ChooseColorIndex(HWND owner, int startIndex) {
    // Sizes are in dialog units: the grid is 200 by 104 and the dialog 214 by 156, which leaves a
    // margin of 7 around the controls.
    const short gridWidth = kColumns * kCellUnits, gridHeight = kRows * 8;
    const short width = gridWidth + 14;
    DialogTemplate form(kCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, width,
                        short(gridHeight + 52));
    form.Add(0x0082, "", kChooserGridId, SS_OWNERDRAW | SS_NOTIFY, 7, 7, gridWidth, gridHeight);
    const short below = short(gridHeight + 13);
    form.Add(0x0082, kNumberLabel, -1, SS_LEFT, 7, short(below + 2), 90, 8);
    form.Add(0x0081, "", kChooserNumberId, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 100, below, 40,
             13);
    form.Add(0x0080, "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, short(width - 114),
             short(below + 18), 50, 14);
    form.Add(0x0080, "Abbrechen", IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, short(width - 57),
             short(below + 18), 50, 14);
    const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), form.Get(), owner,
                                                   &ChooserProc, LPARAM(startIndex));
    // A dialog that could not be created gives -1 or 0, so the caller sees a failure as a cancel.
    return result > 0 && result <= 255 ? int(result) : 0;
}
