#pragma once
// CPrintDialog: the print dialog over the desktop's print dialog or, made
// with printSetupOnly, the print set-up over the desktop's page set-up
// dialog (paper, orientation, margins; OK and Cancel, nothing printed). It
// starts from the application's printer set-up; CWinApp::DoPrintDialog
// keeps what a confirmed dialog chose. After IDOK with PD_RETURNDC (set
// for every dialog that is not set-up only) m_pd.hDC is a printer DC
// handle for CDC::Attach. The dialog deletes that handle with itself unless
// GetPrinterDC handed it out; then the caller deletes it (DeleteDC).

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/ui/PrintTypes.h"

#include <memory>

class CWnd;
struct PrinterChoice;

class CPrintDialog : public CObject {
    DECLARE_DYNAMIC(CPrintDialog)
public:
    explicit CPrintDialog(BOOL printSetupOnly,
                          DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_NOSELECTION,
                          CWnd* parent = nullptr);
    ~CPrintDialog() override;
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK or IDCANCEL.
    virtual INT_PTR DoModal();

    // The printer DC of the last confirmed dialog, or null; the caller
    // owns it from now on.
    HDC GetPrinterDC();

    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }

    // Later dialogs start from this dialog's printer and paper (what the
    // application does with a confirmed dialog).
    void KeepAsApplicationPrinter() const;

    PRINTDLG m_pd;
    CWnd* m_pParentWnd = nullptr;

private:
    // A new printer DC for the chosen printer; the caller owns it.
    HDC CreatePrinterDC();
    void ReleaseOwnDC();

    bool m_setupOnly;
    bool m_ownsDC = false;
    std::unique_ptr<PrinterChoice> m_choice;
};
