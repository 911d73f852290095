#pragma once
// Platform-only: the desktop's print dialog for a CPrintDialog. It starts
// from `choice` and the dialog's page settings; when the user confirms,
// `choice` takes the printer, file and paper chosen.

#include "platform/ui/PrintHooks.h"

struct PrinterChoice;

PrintDialogAnswer RunPrintDialogWindow(const PrintDialogRequest& request, const PRINTDLG& pd, PrinterChoice& choice);
