#pragma once
// The hook through which a script (the test seam) answers print dialogs
// and print set-up instead of the user. When it is empty the real dialog
// is shown.

#include "platform/core/CString.h"
#include "platform/ui/PrintTypes.h"
#include "platform/ui/WinStyles.h"

#include <functional>

struct PrintDialogRequest {
    DWORD flags = 0; // the dialog's PD_* flags
    bool setupOnly = false;
    HWND owner = nullptr;
    // The PDF file the dialog offers when the job goes to a file.
    CString offeredFile;
};

struct PrintDialogAnswer {
    int result = IDCANCEL; // IDOK or IDCANCEL
    // A confirmed dialog prints to this PDF file when it is not empty,
    // else to the printer named (empty: the system's default printer).
    CString outputFile;
    CString printerName;
    // PD_ALLPAGES, PD_SELECTION or PD_PAGENUMS with the pages.
    DWORD range = PD_ALLPAGES;
    WORD fromPage = 0;
    WORD toPage = 0;
    WORD copies = 1;
};

std::function<PrintDialogAnswer(const PrintDialogRequest&)>& PrintDialogHook();
