#pragma once
// Platform-only: the desktop's print dialog for a CPrintDialog, or its page
// set-up dialog for a set-up only. It starts from `choice` and the dialog's
// page settings; when the user confirms, `choice` takes the printer, file
// and paper chosen.

#include "platform/ui/PrintHooks.h"

struct PrinterChoice;

PrintDialogAnswer RunPrintDialogWindow(const PrintDialogRequest& request, const PRINTDLG& pd, PrinterChoice& choice);
