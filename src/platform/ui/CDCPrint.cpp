// CDC: printer DCs and the document and page calls.

#include "platform/core/PathResolver.h"
#include "platform/core/QtPath.h"
#include "platform/core/QtText.h"
#include "platform/ui/CDC.h"
#include "platform/ui/PrintTypes.h"
#include "platform/ui/PrinterChoice.h"
#include "platform/ui/PrinterDevice.h"
#include "platform/ui/PrinterTarget.h"

#include <string_view>

namespace {

// Gives null both for no target and for a target that is not a printer, so the calls below need
// just one test.
PrinterDevice* PrinterOf(DcTarget* target)
{
    auto* printer = dynamic_cast<PrinterTarget*>(target);
    return printer ? printer->Printer() : nullptr;
}

} // namespace

// An output path wins over a device name, and with neither the application's own choice stands.
// The first and last arguments are ignored. Fails if this DC already has a target.
BOOL CDC::CreateDC(LPCTSTR, LPCTSTR deviceName, LPCTSTR output, const void*)
{
    if (m_target)
        return FALSE;
    PrinterChoice choice = ApplicationPrinterChoice();
    if (output && *output) {
        const ResolvedPath path = ResolvePath(output);
        if (!path)
            return FALSE;
        // The printer name is cleared when printing to a file, and the file when a printer is
        // named, so a leftover from the application's choice cannot mix in.
        choice.printerName.clear();
        choice.outputFile = ToQPath(path.native);
    } else if (deviceName && *deviceName) {
        choice.printerName = ToQString(std::string_view(deviceName));
        choice.outputFile.clear();
    }
    HDC handle = PrinterDevice::CreateHandle(MakePrinter(choice));
    if (!handle)
        return FALSE;
    return Attach(handle);
}

// Pairs one DC with one device: it refuses if either side is already taken. The device's pointer
// back to this DC is what lets DeleteDC find it.
BOOL CDC::Attach(HDC handle)
{
    PrinterDevice* device = PrinterDevice::FromHandle(handle);
    if (m_target || !device || device->AttachedDC())
        return FALSE;
    m_target = std::make_unique<PrinterTarget>(device);
    device->SetAttachedDC(this);
    m_printing = true;
    m_hDC = handle;
    return TRUE;
}

HDC CDC::Detach()
{
    auto* printer = dynamic_cast<PrinterTarget*>(m_target.get());
    if (!printer)
        return nullptr;
    // The handle is read and KeepDevice called before Unbind, while the target still exists. The
    // device has to outlive the target, since the caller gets its handle and DeleteDC deletes it
    // after this call.
    HDC handle = printer->Printer()->Handle();
    printer->KeepDevice();
    Unbind();
    return handle;
}

int CDC::StartDoc(LPCTSTR docName)
{
    DOCINFO info;
    info.lpszDocName = docName;
    return StartDoc(&info);
}

int CDC::StartDoc(DOCINFO* docInfo)
{
    PrinterDevice* device = PrinterOf(m_target.get());
    if (!device || !docInfo)
        return SP_ERROR;
    // Null strings are passed on as empty ones.
    return device->StartDoc(docInfo->lpszDocName ? docInfo->lpszDocName : "",
                            docInfo->lpszOutput ? docInfo->lpszOutput : "");
}

// Like the other page and document calls, returns SP_ERROR when the DC has no printer.
int CDC::StartPage()
{
    PrinterDevice* device = PrinterOf(m_target.get());
    return device ? device->StartPage() : SP_ERROR;
}

int CDC::EndPage()
{
    PrinterDevice* device = PrinterOf(m_target.get());
    return device ? device->EndPage() : SP_ERROR;
}

int CDC::EndDoc()
{
    PrinterDevice* device = PrinterOf(m_target.get());
    return device ? device->EndDoc() : SP_ERROR;
}

int CDC::AbortDoc()
{
    PrinterDevice* device = PrinterOf(m_target.get());
    return device ? device->AbortDoc() : SP_ERROR;
}

BOOL DeleteDC(HDC handle)
{
    PrinterDevice* device = PrinterDevice::FromHandle(handle);
    if (!device)
        return FALSE;
    // A DC still attached lets go first, so that it draws on nothing.
    if (CDC* dc = device->AttachedDC())
        dc->Detach();
    return PrinterDevice::DeleteHandle(handle);
}
