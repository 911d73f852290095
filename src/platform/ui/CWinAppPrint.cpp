// CWinApp: the print dialog and print set-up of the application.

#include "platform/ui/CPrintDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinStyles.h"

INT_PTR CWinApp::DoPrintDialog(CPrintDialog* dialog)
{
    if (!dialog)
        return IDCANCEL;
    const INT_PTR result = dialog->DoModal();
    if (result == IDOK)
        dialog->KeepAsApplicationPrinter();
    return result;
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE, PD_ALLPAGES, m_pMainWnd);
    DoPrintDialog(&dialog);
}
