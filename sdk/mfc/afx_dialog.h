// CDialog: a modal dialog run from a template resource.
#pragma once
#include "mfc/afx_ddx.h"

class MFCLAYER_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    ~CDialog() override;

    // Finds the template (in m_hTemplateInstance when set, else through the resource
    // chain) and runs the dialog; the value given to EndDialog, or -1 when the
    // template is missing or the dialog could not be created.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Runs UpdateData(FALSE), which binds the controls; TRUE lets the dialog manager
    // put the focus on the first control.
    virtual BOOL OnInitDialog();

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // IDOK when nothing in the maps took it: UpdateData(TRUE), then EndDialog(IDOK).
    virtual void OnOK();
    // IDCANCEL when nothing in the maps took it: EndDialog(IDCANCEL).
    virtual void OnCancel();

    LPCSTR m_lpszTemplateName;
    UINT m_nIDHelp;
    CWnd* m_pParentWnd;
    // Where the template lies; null: search the resource chain.
    HINSTANCE m_hTemplateInstance;

    DECLARE_MESSAGE_MAP()

    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
};

// The dialog procedure of every CDialog.
MFCLAYER_API INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
