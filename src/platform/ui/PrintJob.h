#pragma once
// CPrintJob: one print run of the program, from its print dialog to the
// printer's device context given up again. Made, the job runs the print
// dialog (by default all pages, no page numbers, no selection, copies
// through the printer's settings) through the application; when the user
// chose a printer that can be reached, DC() is attached to it until the job
// is destroyed, which deletes the device context. The printout opens and
// closes its document on DC() itself (StartDoc, EndDoc), so that it can
// make its fonts and measure first. Fonts and other objects selected into
// DC() are declared after the job, so that they go before the context.
// Inside a print command (PrintCommand.h) only the command's first job
// runs the dialog; the later ones print on the command's DC, which the
// command keeps and deletes.

#include "platform/ui/CDC.h"
#include "platform/ui/PrintTypes.h"

class CWnd;

// What the printouts that report a missing printer show.
inline constexpr const char* kNoPrinterMessage = "Error:Cannot Locate Printer!";

class CPrintJob {
public:
    // The print dialog's options for most printouts.
    static constexpr DWORD kDialogFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_NOSELECTION;

    // `noPrinterMessage`, when given, is shown when the dialog was
    // confirmed but no printer could be reached; `dialogFlags` are the
    // print dialog's options.
    explicit CPrintJob(CWnd* parent, const char* noPrinterMessage = nullptr, DWORD dialogFlags = kDialogFlags);
    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    // Whether DC() is a printer's: false when there is no application, the
    // user cancelled or no printer could be reached.
    bool IsOpen() const { return DC().GetSafeHdc() != nullptr; }
    CDC& DC() { return m_shared ? *m_shared : m_dc; }
    const CDC& DC() const { return m_shared ? *m_shared : m_dc; }

private:
    // Attached to the printer while the job is open; destroyed, it deletes
    // the printer's device context.
    CDC m_dc;
    // The print command's DC, when the job is part of one.
    CDC* m_shared = nullptr;
};
