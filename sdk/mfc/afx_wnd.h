// CWnd: a C++ object bound to a window. Messages reach the object through the map
// from window handles to objects; a bound child control gets the owner-draw
// messages that its parent receives for it.
#pragma once
#include "mfc/afx_msgmap.h"

class CDataExchange;

class MFCLAYER_API CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd();
    // Gives the window back to its own procedure and forgets it; the window itself
    // is not destroyed, it belongs to its dialog.
    ~CWnd() override;

    HWND m_hWnd;

    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object bound to the window, or null.
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
    // The bound object, else a temporary one that lives until DeleteTempMap.
    static CWnd* PASCAL FromHandle(HWND hWnd);
    static void PASCAL DeleteTempMap();

    // Binds the object to the window without taking over its messages. FALSE when
    // the object has a window already or the window is bound to another object.
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Binds the object and routes the window's messages through WindowProc first;
    // PreSubclassWindow runs before the messages are taken over.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    CWnd* GetDlgItem(int nID) const;
    void GetDlgItem(int nID, HWND* phWnd) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;

    void SetWindowText(LPCSTR lpszString);
    int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCSTR lpszString);
    int GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL ShowWindow(int nCmdShow);

    // Runs DoDataExchange; FALSE when an exchange failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // TRUE when the message was handled here, its result in *pResult.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A message the parent received for this control (owner-draw, a command
    // notification); TRUE when handled, and then the parent does not see it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

protected:
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void PreSubclassWindow();
    // After the window is gone and the object has let go of it.
    virtual void PostNcDestroy();

    // The parent's side of owner-draw: hands the message to the bound control and,
    // for WM_MEASUREITEM, sets a default item height first, so that a control that
    // is not bound yet (the message comes while the dialog creates its controls)
    // still gets rows of a readable height.
    BOOL ReflectOwnerDraw(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    WNDPROC m_pfnSuper;

    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
};

// The window procedure of every subclassed window.
MFCLAYER_API LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
