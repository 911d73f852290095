#include "platform/ui/PrintJob.h"

#include "platform/ui/CPrintDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinStyles.h"

CPrintJob::CPrintJob(CWnd* parent, const char* noPrinterMessage)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_NOSELECTION, parent);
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
