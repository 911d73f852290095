/*
 * Runs the print or set-up dialog, through the hook when one is set and through the real window
 * otherwise, and writes a confirmed answer into m_pd. Each dialog works on its own copy of the
 * application's printer choice, so a choice reaches later dialogs only through
 * KeepAsApplicationPrinter.
 */
#include "platform/ui/CPrintDialog.h"

#include "platform/core/PathResolver.h"
#include "platform/core/QtPath.h"
#include "platform/core/QtText.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/PrintDialogWindow.h"
#include "platform/ui/PrintHooks.h"
#include "platform/ui/PrinterChoice.h"
#include "platform/ui/PrinterDevice.h"


IMPLEMENT_DYNAMIC(CPrintDialog, CObject)

namespace {

constexpr DWORD kRangeFlags = PD_SELECTION | PD_PAGENUMS;

// A scripted answer as a choice of printer or file; false when it names a
// file that cannot be (a refused path).
bool TakeScriptedAnswer(const PrintDialogAnswer& answer, PrinterChoice& choice)
{
    // File and printer exclude each other: taking one clears the other. A refused path returns
    // before choice is touched.
    if (!answer.outputFile.IsEmpty()) {
        const ResolvedPath path = ResolvePath(answer.outputFile);
        if (!path)
            return false;
        choice.outputFile = ToQPath(path.native);
        choice.printerName.clear();
    } else {
        choice.outputFile.clear();
        choice.printerName = ToQString(answer.printerName);
    }
    choice.copies = answer.copies;
    return true;
}

} // namespace

std::function<PrintDialogAnswer(const PrintDialogRequest&)>& PrintDialogHook()
{
    static std::function<PrintDialogAnswer(const PrintDialogRequest&)> hook;
    return hook;
}

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent)
    : m_pParentWnd(parent), m_setupOnly(printSetupOnly != FALSE),
      m_choice(std::make_unique<PrinterChoice>(ApplicationPrinterChoice()))
{
    m_pd.Flags = flags | (m_setupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.hwndOwner = parent ? parent->GetSafeHwnd() : nullptr;
}

CPrintDialog::~CPrintDialog() { ReleaseOwnDC(); }

INT_PTR CPrintDialog::DoModal()
{
    // The handle of an earlier run goes first, so after a cancelled dialog m_pd.hDC is null and
    // not a stale DC.
    ReleaseOwnDC();
    if (m_pParentWnd)
        m_pd.hwndOwner = m_pParentWnd->GetSafeHwnd();
    const PrintDialogRequest request{m_pd.Flags, m_setupOnly, m_pd.hwndOwner, FromQPath(m_choice->outputFile)};
    PrintDialogAnswer answer;
    bool usable = true;
    if (PrintDialogHook()) {
        answer = PrintDialogHook()(request);
        if (answer.result == IDOK)
            usable = TakeScriptedAnswer(answer, *m_choice);
    } else {
        answer = RunPrintDialogWindow(request, m_pd, *m_choice);
    }
    if (answer.result != IDOK)
        return IDCANCEL;
    // The last run's range and file bits are cleared before the new ones go in. Otherwise a dialog
    // confirmed first with PD_PAGENUMS and then with range 0 would still claim a page range.
    m_pd.Flags &= ~(kRangeFlags | PD_PRINTTOFILE);
    m_pd.Flags |= answer.range & kRangeFlags;
    if (!m_choice->outputFile.isEmpty())
        m_pd.Flags |= PD_PRINTTOFILE;
    m_pd.nFromPage = answer.fromPage;
    m_pd.nToPage = answer.toPage;
    m_pd.nCopies = answer.copies;
    // After a refused path the result is still IDOK but hDC stays null, so callers must test the
    // handle.
    if (usable && !m_setupOnly && (m_pd.Flags & PD_RETURNDC)) {
        m_pd.hDC = CreatePrinterDC();
        m_ownsDC = m_pd.hDC != nullptr;
    }
    return IDOK;
}

HDC CPrintDialog::GetPrinterDC()
{
    // Only ownership is given up. m_pd.hDC keeps the handle, and a second call returns the same
    // one.
    m_ownsDC = false;
    return m_pd.hDC;
}

HDC CPrintDialog::CreatePrinterDC() { return PrinterDevice::CreateHandle(MakePrinter(*m_choice)); }

void CPrintDialog::KeepAsApplicationPrinter() const { ApplicationPrinterChoice() = *m_choice; }

void CPrintDialog::ReleaseOwnDC()
{
    if (m_ownsDC)
        DeleteDC(m_pd.hDC);
    m_ownsDC = false;
    m_pd.hDC = nullptr;
}
