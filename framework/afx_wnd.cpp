/*
 * Binds C++ window objects to window handles and routes messages to them. SubclassWindow attaches
 * the object and then installs AfxWndProc, which finds the object by handle and calls WindowProc.
 * OnWndMsg gets the first say there, and DefWindowProc passes on what it leaves, to the saved
 * procedure if there is one. Commands and owner-draw requests sent to a parent are offered to the
 * child control's object through OnChildNotify. The binding lasts at most until WM_NCDESTROY or
 * the object's destructor.
 */
#include "mfc/afx_wnd.h"

#include "mfc/afx_ddx.h"
#include "mfc/afx_gdi.h"
#include "afx_handle_map.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// The height of one list row: the parent's font and a little air.
UINT DefaultItemHeight(HWND hParent) {
    CScopedWindowDC dc(hParent);
    if (!dc.get()) {
        return 16;
    }
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(hParent, WM_GETFONT, 0, 0));
    if (!font) {
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    // GetTextMetricsA measures whichever font is selected into the device context, so the
    // selection has to come first.
    CScopedSelect select(dc.get(), font);
    TEXTMETRICA metrics = {};
    if (!GetTextMetricsA(dc.get(), &metrics)) {
        return 16;
    }
    // A font 13 units high gives rows of 15; one 8 high gives 10, which is raised to the minimum
    // of 12.
    UINT height = UINT(metrics.tmHeight) + 2;
    return height < 12 ? 12 : height;
}

} // namespace

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr) {}

CWnd::~CWnd() {
    if (m_hWnd) {
        // A replaced window procedure has to be put back here. Otherwise AfxWndProc would find no
        // object for the window and use ::DefWindowProcA, bypassing the control's own procedure.
        if (m_pfnSuper) {
            UnsubclassWindow();
        } else {
            Detach();
        }
    }
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
    return hWnd ? afx_internal::BoundWindow(hWnd) : nullptr;
}

// The result may be a temporary object when nothing is bound to the handle, so don't keep it past
// DeleteTempMap.
CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) {
        return nullptr;
    }
    CWnd* bound = afx_internal::BoundWindow(hWnd);
    return bound ? bound : afx_internal::TemporaryWindow(hWnd);
}

void PASCAL CWnd::DeleteTempMap() {
    afx_internal::DeleteTemporaryWindows();
}

BOOL CWnd::Attach(HWND hWndNew) {
    // An object holds one window at a time, and m_hWnd is set after the binding succeeds, so a
    // failed attach leaves the object as it was.
    if (!hWndNew || m_hWnd || !afx_internal::BindWindow(hWndNew, this)) {
        return FALSE;
    }
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    if (hWnd) {
        afx_internal::UnbindWindow(hWnd, this);
    }
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    // Attaching comes before the procedure is swapped, because AfxWndProc can route a message to
    // this object only once the handle is bound.
    if (!::IsWindow(hWnd) || !Attach(hWnd)) {
        return FALSE;
    }
    // The hook runs with m_hWnd already valid but the old window procedure still in place.
    PreSubclassWindow();
    WNDPROC old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (!old) {
        Detach();
        return FALSE;
    }
    // If AfxWndProc was already installed, saving it would make DefWindowProc call it again
    // without end. m_pfnSuper then stays null and ::DefWindowProcA serves as the default.
    if (old != &AfxWndProc) {
        m_pfnSuper = old;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND hControl = pParent ? ::GetDlgItem(pParent->m_hWnd, int(nID)) : nullptr;
    return hControl ? SubclassWindow(hControl) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    // With no saved procedure, or with the window already gone, there is nothing to restore; the
    // object is detached in either case.
    if (m_hWnd && m_pfnSuper && ::IsWindow(m_hWnd)) {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    m_pfnSuper = nullptr;
    return Detach();
}

CWnd* CWnd::GetDlgItem(int nID) const {
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

void CWnd::GetDlgItem(int nID, HWND* phWnd) const {
    if (phWnd) {
        *phWnd = ::GetDlgItem(m_hWnd, nID);
    }
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

void CWnd::SetWindowText(LPCSTR lpszString) {
    ::SetWindowTextA(m_hWnd, lpszString);
}

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const {
    if (!lpszStringBuf || nMaxCount <= 0) {
        return 0;
    }
    // Terminated beforehand so that the caller reads an empty string even if the call writes
    // nothing.
    lpszStringBuf[0] = '\0';
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLengthA(m_hWnd);
}

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString) {
    ::SetDlgItemTextA(m_hWnd, nID, lpszString);
}

int CWnd::GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const {
    if (!lpStr || nMaxCount <= 0) {
        return 0;
    }
    lpStr[0] = '\0';
    return int(::GetDlgItemTextA(m_hWnd, nID, lpStr, nMaxCount));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    // A DoDataExchange override reports a failed transfer through the exchange object, not by a
    // return value.
    return !dx.m_bFailed;
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) {
        // The value saved from SetWindowLongPtrA may be a special handle instead of a plain
        // function address, so it has to go through CallWindowProcA.
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    return result;
}

// FALSE means not handled and makes WindowProc call DefWindowProc, whose result replaces *pResult.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_COMMAND:
        if (OnCommand(wParam, lParam)) {
            *pResult = 0;
            return TRUE;
        }
        return FALSE;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
        return ReflectOwnerDraw(message, wParam, lParam, pResult);
    default:
        return FALSE;
    }
}

// A control's notification goes to the control's own object first, so that a
// control can answer its own selection; the parent's map sees it unless that
// object takes it.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // lParam is zero for menu and accelerator commands, which therefore go straight to OnCmdMsg.
    CWnd* child = lParam ? FromHandlePermanent(reinterpret_cast<HWND>(lParam)) : nullptr;
    LRESULT result = 0;
    if (child && child != this && child->OnChildNotify(WM_COMMAND, wParam, lParam, &result)) {
        return TRUE;
    }
    // The low word is the command ID and the high word the notification code: 0x00010005 means ID
    // 5 with code 1.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

BOOL CWnd::ReflectOwnerDraw(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    HWND hChild = nullptr;
    switch (message) {
    case WM_DRAWITEM:
        hChild = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
        break;
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        // A menu item has no child window to ask, so it is left to default processing.
        if (measure->CtlType == ODT_MENU) {
            return FALSE;
        }
        // Filled in before the child is asked, so that its object can overwrite it. The request
        // can arrive while the control is still being created, before any object is bound to it,
        // and then this height stands.
        measure->itemHeight = DefaultItemHeight(m_hWnd);
        *pResult = TRUE;
        // Unlike the other three structures, this one carries no window handle, so the child is
        // looked up by its ID.
        hChild = ::GetDlgItem(m_hWnd, int(measure->CtlID));
        break;
    }
    case WM_COMPAREITEM:
        hChild = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam)->hwndItem;
        break;
    case WM_DELETEITEM:
        hChild = reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->hwndItem;
        break;
    }
    CWnd* child = FromHandlePermanent(hChild);
    if (child && child->OnChildNotify(message, wParam, lParam, pResult)) {
        return TRUE;
    }
    // A measure request counts as handled even without a child's answer, because the default
    // height is already set.
    return message == WM_MEASUREITEM;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (!wnd) {
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    }
    LRESULT result = wnd->WindowProc(message, wParam, lParam);
    // WM_NCDESTROY is the last message a window receives. Unbinding comes first, so PostNcDestroy
    // runs with m_hWnd null and an override may delete the object; wnd must not be used after that
    // call.
    if (message == WM_NCDESTROY) {
        wnd->UnsubclassWindow();
        wnd->PostNcDestroy();
    }
    return result;
}
