#pragma once
// Window classes: a class gives its windows their class styles (double
// clicks, redraw on resize), cursor, background brush and icon.

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

// Registers a class; FALSE when the name is taken or missing. The window
// procedure of the record is not used: a window's behaviour is its CWnd.
BOOL RegisterClass(const WNDCLASS* wndClass);
BOOL AfxRegisterClass(const WNDCLASS* wndClass);
// Fills the record of a registered class; FALSE when there is none.
BOOL GetClassInfo(HINSTANCE instance, LPCTSTR className, WNDCLASS* wndClass);
// A class with these attributes under a name of the framework's making;
// the same attributes give the same name.
LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);

// The framework's predefined class names.
inline constexpr const char* AFX_WND_CLASS = "AfxWnd";
inline constexpr const char* AFX_FRAME_CLASS = "AfxFrameOrView";
inline constexpr const char* AFX_DIALOG_CLASS = "#32770";

// Platform code: a registered class (names compare without regard to case).
struct WindowClassInfo {
    CString name;
    UINT style = 0;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    HICON icon = nullptr;
};
// The class of this name, registering the framework's own classes on first
// use; FALSE when there is no such class.
BOOL FindWindowClass(LPCTSTR className, WindowClassInfo& info);
