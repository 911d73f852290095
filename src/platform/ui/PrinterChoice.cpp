/*
 * Carries printer settings between a dialog's QPrinter, the application's one shared choice and
 * the fresh printer made for a job. From and ApplyTo are a pair, and MakePrinter applies a choice
 * before it fixes the drawing set-up.
 */
#include "platform/ui/PrinterChoice.h"

#include <QPrinterInfo>

PrinterChoice PrinterChoice::From(const QPrinter& printer)
{
    PrinterChoice choice;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        choice.outputFile = printer.outputFileName();
    else
        choice.printerName = printer.printerName();
    choice.pageLayout = printer.pageLayout();
    choice.copies = printer.copyCount();
    choice.collate = printer.collateCopies();
    return choice;
}

void PrinterChoice::ApplyTo(QPrinter& printer) const
{
    // A file wins over a printer name; with both empty the printer keeps the destination it has.
    if (!outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
    } else if (!printerName.isEmpty()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(printerName);
    }
    if (pageLayout.isValid())
        printer.setPageLayout(pageLayout);
    printer.setCopyCount(copies > 0 ? copies : 1);
    printer.setCollateCopies(collate);
}

PrinterChoice& ApplicationPrinterChoice()
{
    static PrinterChoice choice;
    return choice;
}

std::unique_ptr<QPrinter> MakePrinter(const PrinterChoice& choice)
{
    // Only a job without a file needs an existing printer.
    if (choice.outputFile.isEmpty()) {
        const QString name = choice.printerName.isEmpty() ? QPrinterInfo::defaultPrinterName() : choice.printerName;
        if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull())
            return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    choice.ApplyTo(*printer);
    // Comes after ApplyTo, whose page layout may carry its own full-page mode.
    printer->setFullPage(false);
    printer->setResolution(kPrinterDpi);
    if (!printer->isValid())
        return nullptr;
    return printer;
}
