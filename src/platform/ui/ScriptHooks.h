#pragma once
// Platform code only: the hooks through which a script (the test seam)
// answers message boxes and runs modal dialogs. When a hook is empty the
// real box or dialog is shown to the user.

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

#include <functional>

class CDialog;

struct MessageBoxRequest {
    CString text;
    CString caption;
    UINT type = 0;
    HWND owner = nullptr;
};

// Answers a message box instead of showing it.
std::function<int(const MessageBoxRequest&)>& MessageBoxHook();
// Called inside a modal dialog's loop once the dialog is up.
std::function<void(CDialog&)>& ModalDialogHook();
