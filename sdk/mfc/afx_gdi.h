// Inside the framework and the host: scoped device contexts and GDI objects.
#pragma once
#include <windows.h>

class CScopedWindowDC {
public:
    explicit CScopedWindowDC(HWND hWnd) : m_hWnd(hWnd), m_hDC(GetDC(hWnd)) {}
    ~CScopedWindowDC() {
        if (m_hDC) {
            ReleaseDC(m_hWnd, m_hDC);
        }
    }
    CScopedWindowDC(const CScopedWindowDC&) = delete;
    CScopedWindowDC& operator=(const CScopedWindowDC&) = delete;
    HDC get() const { return m_hDC; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

// Selects an object into a DC for the scope and puts the previous one back.
class CScopedSelect {
public:
    CScopedSelect(HDC hDC, HGDIOBJ hObject)
        : m_hDC(hDC), m_hOld(hDC && hObject ? SelectObject(hDC, hObject) : nullptr) {}
    ~CScopedSelect() {
        if (m_hOld) {
            SelectObject(m_hDC, m_hOld);
        }
    }
    CScopedSelect(const CScopedSelect&) = delete;
    CScopedSelect& operator=(const CScopedSelect&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_hOld;
};

// Owns a GDI object (brush, pen, bitmap, font) and deletes it.
template <class T> class CScopedGdiObject {
public:
    explicit CScopedGdiObject(T hObject = nullptr) : m_hObject(hObject) {}
    ~CScopedGdiObject() {
        if (m_hObject) {
            DeleteObject(m_hObject);
        }
    }
    CScopedGdiObject(const CScopedGdiObject&) = delete;
    CScopedGdiObject& operator=(const CScopedGdiObject&) = delete;
    T get() const { return m_hObject; }

private:
    T m_hObject;
};
