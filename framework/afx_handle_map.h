// Inside the framework DLL only: which object is bound to which window.
#pragma once
#include <windows.h>

class CWnd;

namespace afx_internal {

bool BindWindow(HWND hWnd, CWnd* pWnd);
void UnbindWindow(HWND hWnd, CWnd* pWnd);
CWnd* BoundWindow(HWND hWnd);
// Temporary objects for windows no object is bound to.
CWnd* TemporaryWindow(HWND hWnd);
void DeleteTemporaryWindows();

} // namespace afx_internal
