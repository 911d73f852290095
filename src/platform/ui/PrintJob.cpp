/*
 * Settles in the constructor which DC a job prints on: the one its print command already has, a
 * new one handed to that command, or one the job keeps itself.
 */
#include "platform/ui/PrintJob.h"

#include "platform/ui/CPrintDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrinterChoice.h"

CPrintJob::CPrintJob(CWnd* parent, const char* noPrinterMessage, DWORD dialogFlags)
{
    // A later part of a print command prints where the command's dialog chose.
    if (PrintCommandAsked()) {
        m_shared = JoinPrintCommand();
        return;
    }
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    CPrintDialog dialog(FALSE, dialogFlags, parent);
    const bool confirmed = app->DoPrintDialog(&dialog) == IDOK;
    const HDC handle = confirmed ? dialog.GetPrinterDC() : nullptr;
    if (confirmed && !handle && noPrinterMessage)
        AfxMessageBox(noPrinterMessage);
    // Handed over even when null, so that after a cancelled dialog the later parts get no DC.
    if (PrintCommandRunning())
        m_shared = AdoptIntoPrintCommand(handle);
    else if (handle)
        m_dc.Attach(handle);
}
