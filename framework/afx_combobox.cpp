/*
 * Wraps the combo box messages in typed calls and passes the control's answers on unchanged, so
 * CB_ERR (-1) reaches the caller as the sign of failure. Owner-draw messages come in through
 * OnChildNotify, which hands them to virtual methods a derived class can fill in.
 */
#include "mfc/afx_combobox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() {}

CComboBox::~CComboBox() {}

int CComboBox::GetCount() const {
    return int(SendMessage(CB_GETCOUNT));
}

// Gives -1 when nothing is selected.
int CComboBox::GetCurSel() const {
    return int(SendMessage(CB_GETCURSEL));
}

// An index of -1 clears the selection; the control then answers CB_ERR although nothing failed.
int CComboBox::SetCurSel(int nSelect) {
    return int(SendMessage(CB_SETCURSEL, WPARAM(nSelect)));
}

int CComboBox::AddString(LPCSTR lpszString) {
    return int(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}

// An index of -1 appends. Unlike AddString, this does not sort the list, even with CBS_SORT.
int CComboBox::InsertString(int nIndex, LPCSTR lpszString) {
    return int(SendMessage(CB_INSERTSTRING, WPARAM(nIndex), reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::DeleteString(UINT nIndex) {
    return int(SendMessage(CB_DELETESTRING, nIndex));
}

void CComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return int(SendMessage(CB_SETITEMDATA, WPARAM(nIndex), LPARAM(dwItemData)));
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const {
    return DWORD_PTR(SendMessage(CB_GETITEMDATA, WPARAM(nIndex)));
}

// lpszText must have room for GetLBTextLen() + 1 characters, as the control is told no buffer
// size.
int CComboBox::GetLBText(int nIndex, LPSTR lpszText) const {
    return int(SendMessage(CB_GETLBTEXT, WPARAM(nIndex), reinterpret_cast<LPARAM>(lpszText)));
}

int CComboBox::GetLBTextLen(int nIndex) const {
    return int(SendMessage(CB_GETLBTEXTLEN, WPARAM(nIndex)));
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

// Zero means equal, so without an override no item sorts before another.
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) {
    return 0;
}

void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

// Only the four owner-draw messages set *pResult; for others it stays untouched and FALSE leaves
// them to the caller.
BOOL CComboBox::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    case WM_COMPAREITEM:
        *pResult = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        return TRUE;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    default:
        return FALSE;
    }
}
