/*
 * Shows Qt's print or page set-up dialog and translates between the PD_* settings and a QPrinter.
 * The printer carries the state: the caller's choice and page range are written to it, the dialog
 * edits it, and after a confirmation the new choice and the answer are read back from it. On any
 * other outcome the choice stays as it was and the default answer, IDCANCEL, is returned.
 */
#include "platform/ui/PrintDialogWindow.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/ForeignDialog.h"
#include "platform/ui/PrinterChoice.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

void SetUp(QPrintDialog& dialog, QPrinter& printer, const PrintDialogRequest& request, const PRINTDLG& pd)
{
    const DWORD flags = request.flags;
    // The PD_NO* and hide flags switch things off while Qt's options switch them on, hence the
    // negations.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, !(flags & PD_NOSELECTION));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, !(flags & PD_NOPAGENUMS));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, !(flags & (PD_HIDEPRINTTOFILE | PD_DISABLEPRINTTOFILE)));
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (pd.nMaxPage > 0)
        dialog.setMinMax(pd.nMinPage, pd.nMaxPage);
    // PD_ALLPAGES is 0 and has no bit to test, so with neither flag the printer keeps its range.
    // PD_SELECTION wins if both are set.
    if (flags & PD_SELECTION) {
        printer.setPrintRange(QPrinter::Selection);
    } else if (flags & PD_PAGENUMS) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(pd.nFromPage, pd.nToPage);
    }
}

// The dialog for the request: the print dialog, or for a set-up only the
// page set-up (paper, orientation, margins), whose buttons are OK and
// Cancel, since it prints nothing.
QDialog* MakeDialog(QPrinter& printer, QWidget* parent, const PrintDialogRequest& request, const PRINTDLG& pd)
{
    if (request.setupOnly) {
        auto* setup = new QPageSetupDialog(&printer, parent);
        setup->setWindowTitle(QStringLiteral("Print Setup"));
        return setup;
    }
    auto* dialog = new QPrintDialog(&printer, parent);
    SetUp(*dialog, printer, request, pd);
    return dialog;
}

PrintDialogAnswer AnswerOf(const QPrinter& printer)
{
    // The page numbers stay 0 unless a page range was chosen. The file and printer names stay
    // empty here; the caller gets the printer through its choice.
    PrintDialogAnswer answer;
    answer.result = IDOK;
    switch (printer.printRange()) {
    case QPrinter::Selection:
        answer.range = PD_SELECTION;
        break;
    case QPrinter::PageRange:
        answer.range = PD_PAGENUMS;
        answer.fromPage = static_cast<WORD>(printer.fromPage());
        answer.toPage = static_cast<WORD>(printer.toPage());
        break;
    default:
        answer.range = PD_ALLPAGES;
        break;
    }
    answer.copies = static_cast<WORD>(printer.copyCount());
    return answer;
}

} // namespace

PrintDialogAnswer RunPrintDialogWindow(const PrintDialogRequest& request, const PRINTDLG& pd, PrinterChoice& choice)
{
    // Widgets need a QApplication; without one this counts as cancelled.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return {};
    QPrinter printer(QPrinter::HighResolution);
    choice.ApplyTo(printer);
    CWnd* owner = DialogOwnerWindow(request.owner);
    // The parent may be destroyed while the dialog runs and take the dialog with it. The QPointer
    // is then null and the delete below does nothing.
    const QPointer<QDialog> dialog = MakeDialog(printer, HostWidgetOf(owner), request, pd);
    dialog->setWindowModality(Qt::ApplicationModal);

    // The owner takes no input while the dialog is up; idle processing stops.
    const bool disableOwner = owner && owner->IsWindowEnabled();
    // The handle is kept because the owner may be gone when the dialog returns; the pointer must
    // not be used after that. The owner is enabled again only if it was disabled here.
    const HWND ownerHandle = owner ? owner->m_hWnd : nullptr;
    if (disableOwner)
        owner->EnableWindow(FALSE);
    const int code = RunForeignDialog(dialog.data(), ownerHandle);
    delete dialog.data();
    if (disableOwner && IsWindow(ownerHandle))
        CWnd::FromHandle(ownerHandle)->EnableWindow(TRUE);

    if (code != QDialog::Accepted)
        return {};
    choice = PrinterChoice::From(printer);
    return AnswerOf(printer);
}
