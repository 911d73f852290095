#pragma once
// Platform-only: a choice of printer and paper as the print dialog and the
// print set-up make it, and the application's current choice, which every
// print dialog starts from and the application's dialogs keep.

#include "platform/ui/GdiTypes.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <memory>

class CDC;

// Every job is drawn at this resolution (device pixels per inch).
inline constexpr int kPrinterDpi = 600;

struct PrinterChoice {
    // The printer; empty for the system's default printer.
    QString printerName;
    // When not empty the job is written to this PDF file instead.
    QString outputFile;
    // The paper and margins; invalid for the printer's own default.
    QPageLayout pageLayout;
    int copies = 1;
    bool collate = false;

    // What a print dialog left on its printer.
    static PrinterChoice From(const QPrinter& printer);
    // Sets a printer up as chosen (printer or file, paper, copies).
    void ApplyTo(QPrinter& printer) const;
};

PrinterChoice& ApplicationPrinterChoice();

// A printer for a job of this choice at kPrinterDpi; null when the choice
// leads nowhere (no file, and no such printer or no printer at all).
std::unique_ptr<QPrinter> MakePrinter(const PrinterChoice& choice);

// The print command running now (PrintCommand.h), for CPrintJob: whether
// there is one and whether its print dialog has run; the command's DC for
// a later part (null after a cancelled dialog or none reaching a printer);
// and the printer DC of the command's dialog (null: none) taken over as
// the command's DC, which it returns (null when it is not a printer's).
bool PrintCommandRunning();
bool PrintCommandAsked();
CDC* JoinPrintCommand();
CDC* AdoptIntoPrintCommand(HDC printer);
