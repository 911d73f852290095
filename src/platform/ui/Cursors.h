#pragma once
// Cursors: the standard shapes and the program's cursor resources, the
// pointer's current shape (SetCursor, usually from WM_SETCURSOR) and the
// wait cursor of long operations.

#include "platform/ui/Resources.h"
#include "platform/ui/WinTypes.h"

inline const LPCTSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCTSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCTSTR IDC_WAIT = MAKEINTRESOURCE(32514);
inline const LPCTSTR IDC_CROSS = MAKEINTRESOURCE(32515);
inline const LPCTSTR IDC_UPARROW = MAKEINTRESOURCE(32516);
inline const LPCTSTR IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline const LPCTSTR IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline const LPCTSTR IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline const LPCTSTR IDC_SIZENS = MAKEINTRESOURCE(32645);
inline const LPCTSTR IDC_SIZEALL = MAKEINTRESOURCE(32646);
inline const LPCTSTR IDC_NO = MAKEINTRESOURCE(32648);
inline const LPCTSTR IDC_HAND = MAKEINTRESOURCE(32649);
inline const LPCTSTR IDC_APPSTARTING = MAKEINTRESOURCE(32650);
inline const LPCTSTR IDC_HELP = MAKEINTRESOURCE(32651);

// With a null instance a standard cursor (IDC_*), else the program's
// cursor resource of that number; null when there is none. Cursors are
// shared and live for the whole run.
HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR name);
// Gives the pointer this shape over the window it is in (null hides it);
// returns the previous shape.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// The wait cursor over the whole program; calls nest.
void AfxBeginWaitCursor();
void AfxEndWaitCursor();
// Shows the wait cursor again after something (a message box) changed it.
void AfxRestoreWaitCursor();

// The wait cursor for the life of the object.
class CWaitCursor {
public:
    CWaitCursor() { AfxBeginWaitCursor(); }
    ~CWaitCursor() { AfxEndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() { AfxRestoreWaitCursor(); }
};
