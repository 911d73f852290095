#pragma once
// Message boxes with the framework's flags (MB_OK ... MB_RETRYCANCEL, the
// icons, MB_DEFBUTTON*, MB_SYSTEMMODAL) and answers (IDOK, IDCANCEL, ...).
// A message box is a modal loop: idle processing stops while it is up, and
// its owner is disabled until it closes. A box without a caption (null or
// empty) is titled with the application's name; a box without an owner
// belongs to the active window, else to the application's main window.

#include "platform/core/CString.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTypes.h"

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text of a string resource.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
BOOL MessageBeep(UINT type);

// Platform code: shows exceptions' ReportError through AfxMessageBox.
void InstallExceptionReporter();
