// The host's dialog classes: thin layers over the framework's dialog, each with a
// message map of its own so that a derived map chains through all of them.
#include "mfc/afxwin.h"
#include "hostapi/dialogs.h"

#include "dialogs/window_placement.h"

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)

BEGIN_MESSAGE_MAP(CAdUiBaseDialog, CDialog)
END_MESSAGE_MAP()

CAdUiBaseDialog::CAdUiBaseDialog(UINT idd, CWnd* pParent, HINSTANCE hDialogResource)
    : CDialog(idd, pParent) {
    m_hTemplateInstance = hDialogResource;
}

CAdUiBaseDialog::~CAdUiBaseDialog() {}

INT_PTR CAdUiBaseDialog::DoModal() {
    return CDialog::DoModal();
}

BOOL CAdUiBaseDialog::OnInitDialog() {
    BOOL result = CDialog::OnInitDialog();
    CenterOverOwner(m_hWnd);
    return result;
}

IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)

BEGIN_MESSAGE_MAP(CAdUiDialog, CAdUiBaseDialog)
END_MESSAGE_MAP()

CAdUiDialog::CAdUiDialog(UINT idd, CWnd* pParent, HINSTANCE hDialogResource)
    : CAdUiBaseDialog(idd, pParent, hDialogResource) {}

CAdUiDialog::~CAdUiDialog() {}

IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)

BEGIN_MESSAGE_MAP(CAcUiDialog, CAdUiDialog)
END_MESSAGE_MAP()

CAcUiDialog::CAcUiDialog(UINT idd, CWnd* pParent, HINSTANCE hDialogResource)
    : CAdUiDialog(idd, pParent, hDialogResource) {}

CAcUiDialog::~CAcUiDialog() {}

void CAcUiDialog::DoDataExchange(CDataExchange* pDX) {
    CAdUiDialog::DoDataExchange(pDX);
}

void CAcUiDialog::OnOK() {
    CAdUiDialog::OnOK();
}

void CAcUiDialog::OnCancel() {
    CAdUiDialog::OnCancel();
}
