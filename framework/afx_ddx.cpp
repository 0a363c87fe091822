#include "mfc/afx_ddx.h"

#include <stdio.h>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_bFailed(FALSE) {}

void CDataExchange::Fail() {
    m_bFailed = TRUE;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (!pDX || !pDX->m_pDlgWnd || rControl.m_hWnd) {
        return;
    }
    HWND hControl = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nIDC);
    // Not a failed exchange: that would keep OK from closing the dialog for good.
    if (!hControl || !rControl.SubclassWindow(hControl)) {
        char message[96];
        snprintf(message, sizeof message, "DDX_Control: control %d could not be bound\n", nIDC);
        OutputDebugStringA(message);
    }
}
