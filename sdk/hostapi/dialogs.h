// The host's dialog classes and its colour combo box. Like every UI header of the
// host they build on the framework: include mfc/afxwin.h first.
#pragma once
#ifndef __AFXWIN_H__
#error "hostapi/dialogs.h builds on the framework: include mfc/afxwin.h before it"
#endif
#include "hostapi/colors.h"

class HOST_API CAdUiBaseDialog : public CDialog {
    DECLARE_DYNAMIC(CAdUiBaseDialog)

public:
    // hDialogResource: where the template lies; null finds it through the
    // framework's resource chain.
    explicit CAdUiBaseDialog(UINT idd, CWnd* pParent = NULL, HINSTANCE hDialogResource = NULL);
    ~CAdUiBaseDialog() override;

    // Returns when the dialog has closed, with the value it was ended with.
    INT_PTR DoModal() override;
    // Binds the controls (the data exchange runs here) and centres the dialog over
    // its parent, else over the host's window.
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
};

class HOST_API CAdUiDialog : public CAdUiBaseDialog {
    DECLARE_DYNAMIC(CAdUiDialog)

public:
    explicit CAdUiDialog(UINT idd, CWnd* pParent = NULL, HINSTANCE hDialogResource = NULL);
    ~CAdUiDialog() override;

    DECLARE_MESSAGE_MAP()
};

class HOST_API CAcUiDialog : public CAdUiDialog {
    DECLARE_DYNAMIC(CAcUiDialog)

public:
    explicit CAcUiDialog(UINT idd, CWnd* pParent = NULL, HINSTANCE hDialogResource = NULL);
    ~CAcUiDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Takes the controls' data and ends the dialog with IDOK.
    void OnOK() override;
    // Ends the dialog with IDCANCEL.
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()
};

// The colour box: an owner-drawn combo box listing "by layer", "by block", the
// seven standard colours and the colours chosen since, each item's data its colour
// index; its last entry opens the choice of every index from 1 to 255.
class HOST_API CAcUiTrueColorComboBox : public CComboBox {
    DECLARE_DYNAMIC(CAcUiTrueColorComboBox)

public:
    CAcUiTrueColorComboBox();
    ~CAcUiTrueColorComboBox() override;

    // The selected item's colour; with no selection the box's text when it is a
    // colour index (0 to 256), else "by layer".
    void GetCurrentItemColor(AcCmColor& color) const;
    AcCmColor GetCurrentItemColor() const;
    // Selects the colour's entry, adding one when the list lacks it; the position,
    // or -1 for a colour that is no index from 0 to 256.
    int SelectColor(const AcCmColor& color);
    // The position of the entry that opens the choice of every index.
    int MoreColorsPosition() const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    // Fills the list when the box is bound.
    void PreSubclassWindow() override;
    // Picking the last entry opens the choice of every index; the parent is told of
    // the new selection afterwards.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void NoteState();

    // What the box showed before the user picked the last entry, to go back to when
    // the choice is cancelled.
    int m_lastPosition;
    char m_lastText[64];
};
