/*
 * Runs modal dialogs from templates and ties each dialog window to its CDialog object. DoModal
 * finds the template and publishes the object for its thread; AfxDlgProc binds it at the first
 * message and from then on sends messages through OnWndMsg. OK and Cancel end the run through
 * EndDialog, whose value DoModal returns. The binding is undone at WM_NCDESTROY, with DoModal
 * detaching once more afterwards.
 */
#include "mfc/afx_dialog.h"

#include "mfc/afx_module.h"

namespace {

// The dialog that DoModal is creating on this thread: its procedure sees messages
// (WM_SETFONT, WM_MEASUREITEM) before WM_INITDIALOG names the object.
thread_local CDialog* t_creatingDialog = nullptr;

// Restores the previous pointer on leaving, so a dialog started while another is being created
// does not disturb the outer one.
class CreatingDialogScope {
public:
    explicit CreatingDialogScope(CDialog* dialog) : m_previous(t_creatingDialog) {
        t_creatingDialog = dialog;
    }
    ~CreatingDialogScope() { t_creatingDialog = m_previous; }
    CreatingDialogScope(const CreatingDialogScope&) = delete;
    CreatingDialogScope& operator=(const CreatingDialogScope&) = delete;

private:
    CDialog* m_previous;
};

// Messages whose dialog-procedure result is the value itself, not DWLP_MSGRESULT.
bool ReturnsValueDirectly(UINT message) {
    switch (message) {
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return true;
    default:
        return false;
    }
}

// Counts the DoModal calls now active on this thread.
thread_local int nestedModalRuns = 0;

} // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog()
    : m_lpszTemplateName(nullptr), m_nIDHelp(0), m_pParentWnd(nullptr),
      m_hTemplateInstance(nullptr) {}

// The numeric id travels inside the pointer value and also serves as the help id; a template given
// by name has help id 0.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)), m_nIDHelp(nIDTemplate),
      m_pParentWnd(pParentWnd), m_hTemplateInstance(nullptr) {}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_nIDHelp(0), m_pParentWnd(pParentWnd),
      m_hTemplateInstance(nullptr) {}

CDialog::~CDialog() {}

INT_PTR CDialog::DoModal() {
    // An object that already has a window cannot run a second one; -1 also reports a missing
    // template.
    if (!m_lpszTemplateName || m_hWnd) {
        return -1;
    }
    // An instance set on the object wins; otherwise the resource handle and then the chain of
    // extension DLLs are searched.
    HINSTANCE instance = m_hTemplateInstance ? m_hTemplateInstance
                                             : AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    HRSRC found = instance ? ::FindResourceA(instance, m_lpszTemplateName, RT_DIALOG) : nullptr;
    HGLOBAL loaded = found ? ::LoadResource(instance, found) : nullptr;
    const DLGTEMPLATE* dialogTemplate =
        loaded ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : nullptr;
    if (!dialogTemplate) {
        return -1;
    }
    HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    INT_PTR result;
    ++nestedModalRuns;
    {
        CreatingDialogScope creating(this);
        result = ::DialogBoxIndirectParamA(instance, dialogTemplate, parent, &AfxDlgProc,
                                           reinterpret_cast<LPARAM>(this));
    }
    // The window is gone; a procedure that never saw WM_NCDESTROY leaves no binding.
    Detach();
    // Only the outermost run clears the temporary objects, because an outer dialog may still use
    // some. With two nested runs the count goes from 2 to 1 and nothing is cleared, then from 1 to
    // 0.
    if (--nestedModalRuns == 0) {
        DeleteTempMap();
    }
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd) {
        ::EndDialog(m_hWnd, nResult);
    }
}

// Fills the controls from the members. TRUE lets Windows set the focus to the default control.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A failed exchange keeps the dialog open, so the user can correct the input.
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_INITDIALOG) {
        *pResult = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, pResult);
}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // No binding yet means this is an early message of a new dialog, or of a window that is not
    // ours.
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (!wnd) {
        CDialog* dialog = t_creatingDialog;
        if (message == WM_INITDIALOG && lParam) {
            dialog = reinterpret_cast<CDialog*>(lParam);
        }
        // An object that already holds a window is never bound to a second one.
        if (!dialog || dialog->m_hWnd || !dialog->Attach(hWnd)) {
            return FALSE;
        }
        // Cleared once bound, so that another window's messages cannot claim the same object.
        t_creatingDialog = nullptr;
        wnd = dialog;
    }
    LRESULT result = 0;
    BOOL handled = wnd->OnWndMsg(message, wParam, lParam, &result);
    // The last message a window gets: the object is detached before PostNcDestroy runs, and wnd is
    // not touched after that.
    if (message == WM_NCDESTROY) {
        wnd->Detach();
        wnd->PostNcDestroy();
        return FALSE;
    }
    if (!handled) {
        return FALSE;
    }
    // A WM_CTLCOLOREDIT brush, for one, has to be the return value itself; stored in
    // DWLP_MSGRESULT it would be lost, and Windows would see only TRUE.
    if (ReturnsValueDirectly(message)) {
        return INT_PTR(result);
    }
    ::SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}
