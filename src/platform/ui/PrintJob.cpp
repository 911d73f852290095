#include "platform/ui/PrintJob.h"

#include "platform/ui/CPrintDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBox.h"

CPrintJob::CPrintJob(CWnd* parent, const char* noPrinterMessage, DWORD dialogFlags)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    CPrintDialog dialog(FALSE, dialogFlags, parent);
    if (app->DoPrintDialog(&dialog) != IDOK)
        return;
    const HDC handle = dialog.GetPrinterDC();
    if (!handle) {
        if (noPrinterMessage)
            AfxMessageBox(noPrinterMessage);
        return;
    }
    m_dc.Attach(handle);
}
