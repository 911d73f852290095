#pragma once
// The device contexts of a window. Each draws into the window's backing
// image; the window's host shows the result once the DC is gone.
//   CPaintDC  - for WM_PAINT: BeginPaint (WM_NCPAINT and WM_ERASEBKGND when
//               due, validation) and EndPaint; clipped to the update region.
//   CClientDC - the client area, at any time.
//   CWindowDC - the whole window, frame included (for WM_NCPAINT).
// Drawing is clipped to the window region, and suppressed while the window
// or one of its parents is locked (LockWindowUpdate).

#include "platform/ui/CDC.h"
#include "platform/ui/WinTypes.h"

class CWnd;

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd = nullptr;
};

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    // A null window gives a DC on the screen.
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd = nullptr;
};

class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    // A null window gives a DC on the screen.
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd = nullptr;
};
