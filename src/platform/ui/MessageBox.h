#pragma once
// Message boxes with the framework's flags (MB_OK ... MB_RETRYCANCEL, the
// icons, MB_DEFBUTTON*, MB_SYSTEMMODAL) and answers (IDOK, IDCANCEL, ...).
// A message box is a modal loop: idle processing stops while it is up, and
// its owner is disabled until it closes. The caption defaults to the
// application's name.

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
