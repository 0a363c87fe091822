// Dialog data exchange: binding control objects to the template's controls.
#pragma once
#include "mfc/afx_wnd.h"

class MFCLAYER_API CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate; // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;
    BOOL m_bFailed;

    // Marks the exchange as failed; UpdateData then reports FALSE.
    void Fail();

private:
    CDataExchange(const CDataExchange&) = delete;
    CDataExchange& operator=(const CDataExchange&) = delete;
};

// Binds rControl to the dialog's control nIDC the first time; later exchanges leave
// a bound object alone. A missing control leaves the object unbound.
MFCLAYER_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
