#include "mfc/afxwin.h"
#include "mfc/afx_gdi.h"
#include "hostapi/dialogs.h"

#include <vector>

#include "dialogs/color_list.h"

namespace {

const unsigned short kByLayer = 256;

// Keeps a DC's text colour and background mode for the scope.
class TextStateScope {
public:
    TextStateScope(HDC dc, COLORREF color)
        : m_dc(dc), m_oldColor(SetTextColor(dc, color)), m_oldMode(SetBkMode(dc, TRANSPARENT)) {}
    ~TextStateScope() {
        SetBkMode(m_dc, m_oldMode);
        SetTextColor(m_dc, m_oldColor);
    }
    TextStateScope(const TextStateScope&) = delete;
    TextStateScope& operator=(const TextStateScope&) = delete;

private:
    HDC m_dc;
    COLORREF m_oldColor;
    int m_oldMode;
};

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

CAcUiTrueColorComboBox::CAcUiTrueColorComboBox() {}

CAcUiTrueColorComboBox::~CAcUiTrueColorComboBox() {}

void CAcUiTrueColorComboBox::PreSubclassWindow() {
    CComboBox::PreSubclassWindow();
    ResetContent();
    // The template's boxes sort (CBS_SORT): inserting at a position keeps the order.
    for (int i = 0; i < kColorListSize; ++i) {
        int at = InsertString(i, kColorList[i].name);
        if (at >= 0) {
            SetItemData(at, kColorList[i].colorIndex);
        }
    }
    // A drop-down box opens as far as its window reaches: make room for the whole list.
    int itemHeight = int(SendMessage(CB_GETITEMHEIGHT, 0));
    int fieldHeight = int(SendMessage(CB_GETITEMHEIGHT, WPARAM(-1)));
    if (itemHeight > 0 && fieldHeight > 0) {
        RECT rect;
        ::GetWindowRect(m_hWnd, &rect);
        int wanted = fieldHeight + itemHeight * kColorListSize + 8;
        if (rect.bottom - rect.top < wanted) {
            ::SetWindowPos(m_hWnd, nullptr, 0, 0, rect.right - rect.left, wanted,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

void CAcUiTrueColorComboBox::GetCurrentItemColor(AcCmColor& color) const {
    int index = kByLayer;
    int selected = GetCurSel();
    if (selected >= 0) {
        DWORD_PTR data = GetItemData(selected);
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

AcCmColor CAcUiTrueColorComboBox::GetCurrentItemColor() const {
    AcCmColor color;
    GetCurrentItemColor(color);
    return color;
}

void CAcUiTrueColorComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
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
    FillRect(dc, &row, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item->itemID == UINT(-1)) {
        // The edit field of a drop-down box shows its own text.
        return;
    }

    const ColorListEntry* entry = EntryForIndex(item->itemData);
    const int height = row.bottom - row.top;
    RECT swatch = {row.left + 2, row.top + 2, row.left + 2 + (height - 4) * 3 / 2, row.bottom - 2};
    {
        CScopedGdiObject<HBRUSH> fill(CreateSolidBrush(entry ? entry->swatch : RGB(255, 255, 255)));
        if (fill.get()) {
            FillRect(dc, &swatch, fill.get());
        }
        FrameRect(dc, &swatch, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }

    int length = GetLBTextLen(int(item->itemID));
    if (length > 0) {
        std::vector<char> text(size_t(length) + 1, '\0');
        GetLBText(int(item->itemID), text.data());
        RECT textRect = row;
        textRect.left = swatch.right + 4;
        TextStateScope state(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawTextA(dc, text.data(), -1, &textRect,
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }
    if (item->itemState & ODS_FOCUS) {
        DrawFocusRect(dc, &row);
    }
}
