/*
 * Fills a combo box with colours, draws them with swatches and turns the selection or typed text
 * into a colour. The item data carries the colour index, so lookups go by data and not by
 * position. The last entry opens the index chooser; a colour picked there is inserted before it
 * and selected. Since that entry is already selected when its notification arrives, the box
 * remembers its previous position and text through NoteState and returns to them when the user
 * cancels.
 */
#include "mfc/afxwin.h"
#include "mfc/afx_gdi.h"
#include "hostapi/dialogs.h"

#include <string>
#include <vector>

#include "dialogs/color_index_chooser.h"
#include "dialogs/color_list.h"
#include "dialogs/color_palette.h"

namespace {

const unsigned short kByLayer = 256;
// The item data of the last entry, which stands for no colour.
const DWORD_PTR kMoreColors = 0xFFFF;
const char kMoreColorsName[] = "Weitere Farben...";

// Keeps a DC's text colour and background mode for the scope.
class TextStateScope {
public:
    TextStateScope(HDC dc, COLORREF color)
        : m_dc(dc), m_oldColor(SetTextColor(dc, color)), m_oldMode(SetBkMode(dc, TRANSPARENT)) {}
    ~TextStateScope() {
        SetBkMode(m_dc, m_oldMode);
        SetTextColor(m_dc, m_oldColor);
    }
    // A copy would restore the DC a second time.
    TextStateScope(const TextStateScope&) = delete;
    TextStateScope& operator=(const TextStateScope&) = delete;

private:
    HDC m_dc;
    COLORREF m_oldColor;
    int m_oldMode;
};

// Gives null for colours added later through the chooser and for the entry that opens it.
const ColorListEntry* EntryForIndex(DWORD_PTR colorIndex) {
    for (int i = 0; i < kColorListSize; ++i) {
        if (kColorList[i].colorIndex == colorIndex) {
            return &kColorList[i];
        }
    }
    return nullptr;
}

} // namespace

IMPLEMENT_DYNAMIC(CAcUiTrueColorComboBox, CComboBox)

CAcUiTrueColorComboBox::CAcUiTrueColorComboBox() : m_lastPosition(-1), m_lastText() {}

CAcUiTrueColorComboBox::~CAcUiTrueColorComboBox() {}

void CAcUiTrueColorComboBox::PreSubclassWindow() {
    CComboBox::PreSubclassWindow();
    ResetContent();
    // The template's boxes sort (CBS_SORT): inserting at a position keeps the order.
    for (int i = 0; i < kColorListSize; ++i) {
        int at = InsertString(i, kColorList[i].name);
        // CB_ERR and CB_ERRSPACE are negative; an entry that failed to go in gets no data.
        if (at >= 0) {
            SetItemData(at, kColorList[i].colorIndex);
        }
    }
    int more = InsertString(kColorListSize, kMoreColorsName);
    if (more >= 0) {
        SetItemData(more, kMoreColors);
    }
    // A drop-down box opens as far as its window reaches: make room for the whole list.
    int itemHeight = int(SendMessage(CB_GETITEMHEIGHT, 0));
    // The index -1 asks for the height of the selection field instead of a list row.
    int fieldHeight = int(SendMessage(CB_GETITEMHEIGHT, WPARAM(-1)));
    if (itemHeight > 0 && fieldHeight > 0) {
        RECT rect;
        ::GetWindowRect(m_hWnd, &rect);
        // Nine colours and the chooser entry make ten rows: a field of 16 and rows of 14 need 16 +
        // 140 + 8 = 164 pixels. A taller window keeps its size.
        int wanted = fieldHeight + itemHeight * (kColorListSize + 1) + 8;
        if (rect.bottom - rect.top < wanted) {
            ::SetWindowPos(m_hWnd, nullptr, 0, 0, rect.right - rect.left, wanted,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

void CAcUiTrueColorComboBox::GetCurrentItemColor(AcCmColor& color) const {
    // By layer is the answer whenever neither the selection nor the text gives an index: typed
    // "30" gives 30, but a typed word gives 256.
    int index = kByLayer;
    int selected = GetCurSel();
    if (selected >= 0) {
        DWORD_PTR data = GetItemData(selected);
        // Keeps out the chooser entry's 0xFFFF as well as the error value of GetItemData.
        if (data <= kByLayer) {
            index = int(data);
        }
    } else if (m_hWnd) {
        int length = GetWindowTextLength();
        std::vector<char> text(size_t(length > 0 ? length : 0) + 1, '\0');
        GetWindowText(text.data(), int(text.size()));
        int fromText = ColorIndexFromText(text.data());
        if (fromText >= 0) {
            index = fromText;
        }
    }
    color.setColorIndex(Adesk::UInt16(index));
}

// Searches from the end, where the entry normally stands.
int CAcUiTrueColorComboBox::MoreColorsPosition() const {
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (GetItemData(i) == kMoreColors) {
            return i;
        }
    }
    return -1;
}

int CAcUiTrueColorComboBox::SelectColor(const AcCmColor& color) {
    const int index = int(color.colorIndex());
    // Indices run up to 256, so a larger value has no entry and must not get one.
    if (index > kByLayer || !m_hWnd) {
        return -1;
    }
    int position = -1;
    for (int i = 0; i < GetCount() && position < 0; ++i) {
        if (GetItemData(i) == DWORD_PTR(index)) {
            position = i;
        }
    }
    if (position < 0) {
        // Before the last entry, which stays last.
        const int more = MoreColorsPosition();
        // The first extra colour, say 30, goes to position 9 and moves the chooser entry to 10.
        // Should that entry be missing, more is -1, which makes InsertString append.
        position = InsertString(more, IndexedColorName(index).c_str());
        if (position < 0) {
            return -1;
        }
        // Without the data, the next search for this index would miss the entry and insert it
        // twice.
        SetItemData(position, DWORD_PTR(index));
    }
    SetCurSel(position);
    return position;
}

// Position -1 means that the field holds typed text, which is why the text is remembered as well.
// It is emptied first, so that a failed read leaves no stale text.
void CAcUiTrueColorComboBox::NoteState() {
    m_lastPosition = GetCurSel();
    m_lastText[0] = '\0';
    GetWindowText(m_lastText, int(sizeof m_lastText));
}

LRESULT CAcUiTrueColorComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The base class goes first, so that NoteState reads the new selection and text.
    LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
    // A selection set by program sends no CBN_SELCHANGE, so it is caught here. Selecting the
    // chooser entry is left out, or the state to return to would be lost; clearing with -1 is
    // noted, as its item data is an error value.
    if (message == WM_SETTEXT ||
        (message == CB_SETCURSEL && DWORD_PTR(GetItemData(int(wParam))) != kMoreColors)) {
        NoteState();
    }
    return result;
}

BOOL CAcUiTrueColorComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam,
                                           LRESULT* pResult) {
    if (message != WM_COMMAND) {
        return CComboBox::OnChildNotify(message, wParam, lParam, pResult);
    }
    const int code = HIWORD(wParam);
    if (code == CBN_EDITCHANGE) {
        NoteState();
    } else if (code == CBN_SELCHANGE) {
        const int selected = GetCurSel();
        if (selected < 0 || GetItemData(selected) != kMoreColors) {
            NoteState();
        } else {
            // The list closes before the modal dialog opens, since a dropped list holds the mouse
            // capture.
            if (SendMessage(CB_GETDROPPEDSTATE, 0, 0)) {
                SendMessage(CB_SHOWDROPDOWN, FALSE, 0);
            }
            // The remembered position is still valid, because new colours go in behind the other
            // colours. "Rot" starts the chooser at 1 and typed "30" at 30; by layer (256), by
            // block (0) and unreadable text (-1) start it without a number.
            const int before = m_lastPosition >= 0 ? int(GetItemData(m_lastPosition))
                                                   : ColorIndexFromText(m_lastText);
            const int chosen = ChooseColorIndex(::GetParent(m_hWnd), before);
            if (chosen) {
                AcCmColor color;
                color.setColorIndex(Adesk::UInt16(chosen));
                SelectColor(color);
            } else {
                // Both values are copied first: SetCurSel sends CB_SETCURSEL, on which WindowProc
                // calls NoteState and overwrites the members.
                const std::string text = m_lastText;
                const int position = m_lastPosition;
                SetCurSel(position);
                // Selecting -1 clears the edit field, so typed text has to be put back.
                if (position < 0) {
                    SetWindowText(text.c_str());
                }
            }
            NoteState();
        }
    }
    // The parent hears of every notification all the same.
    return FALSE;
}

AcCmColor CAcUiTrueColorComboBox::GetCurrentItemColor() const {
    AcCmColor color;
    GetCurrentItemColor(color);
    return color;
}

void CAcUiTrueColorComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    // At least 14 pixels leave a swatch 10 high inside the margins that DrawItem keeps.
    if (lpMeasureItemStruct->itemHeight < 14) {
        lpMeasureItemStruct->itemHeight = 14;
    }
}

void CAcUiTrueColorComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
    if (!item || !item->hDC) {
        return;
    }
    HDC dc = item->hDC;
    RECT row = item->rcItem;
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    // The whole row is filled first because the text is drawn with a transparent background.
    FillRect(dc, &row, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An item number of -1 means that there is no list entry to draw.
    if (item->itemID == UINT(-1)) {
        // The edit field of a drop-down box shows its own text.
        return;
    }

    const ColorListEntry* entry = EntryForIndex(item->itemData);
    const int height = row.bottom - row.top;
    // The swatch is half as wide again as it is high: a row of 14 gives 10 by 15, and the text
    // starts 21 pixels from the left. The chooser entry gets the same indent without a swatch.
    RECT swatch = {row.left + 2, row.top + 2, row.left + 2 + (height - 4) * 3 / 2, row.bottom - 2};
    // The entry that opens the choice has no colour of its own to show.
    if (item->itemData != kMoreColors) {
        // Colours added through the chooser are not in kColorList; their swatch follows from the
        // index in the item data.
        const COLORREF shown = entry ? entry->swatch : IndexedColorSwatch(int(item->itemData));
        CScopedGdiObject<HBRUSH> fill(CreateSolidBrush(shown));
        if (fill.get()) {
            FillRect(dc, &swatch, fill.get());
        }
        FrameRect(dc, &swatch, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }

    int length = GetLBTextLen(int(item->itemID));
    if (length > 0) {
        // GetLBText takes no buffer size, so the buffer must hold the whole text and its
        // terminator.
        std::vector<char> text(size_t(length) + 1, '\0');
        GetLBText(int(item->itemID), text.data());
        RECT textRect = row;
        textRect.left = swatch.right + 4;
        TextStateScope state(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawTextA(dc, text.data(), -1, &textRect,
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }
    // The focus rectangle inverts what lies under it, so it comes after the background and text.
    if (item->itemState & ODS_FOCUS) {
        DrawFocusRect(dc, &row);
    }
}
