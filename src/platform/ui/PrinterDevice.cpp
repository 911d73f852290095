/*
 * Moves a print job through its states over a Qt printer and painter, and finds devices by handle
 * in one map. A job goes StartDoc, then StartPage and EndPage for each page, then EndDoc or
 * AbortDoc; a StartPage while a page is open, for example, gets SP_ERROR. A page that fails to
 * open is remembered in m_failed, so that EndDoc reports it, and Finish puts the device back to
 * idle for the next job.
 */
#include "platform/ui/PrinterDevice.h"

#include "platform/core/PathResolver.h"
#include "platform/core/QtPath.h"
#include "platform/core/QtText.h"
#include "platform/ui/PrintTypes.h"

#include <QFile>
#include <QPrinter>

#include <map>

namespace {

std::map<HDC, std::unique_ptr<PrinterDevice>>& Devices()
{
    static std::map<HDC, std::unique_ptr<PrinterDevice>> devices;
    return devices;
}

// Counts from 1, since StartDoc returns the id and 0 would read as a failure.
int NextJobId()
{
    static int last = 0;
    return ++last;
}

} // namespace

PrinterDevice::PrinterDevice(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

PrinterDevice::~PrinterDevice()
{
    if (m_state != State::Idle)
        AbortDoc();
}

HDC PrinterDevice::CreateHandle(std::unique_ptr<QPrinter> printer)
{
    if (!printer)
        return nullptr;
    std::unique_ptr<PrinterDevice> device(new PrinterDevice(std::move(printer)));
    // The handle is the address of a member of the heap object, so it stays valid when the pointer
    // moves into the map.
    HDC handle = device->Handle();
    Devices().emplace(handle, std::move(device));
    return handle;
}

PrinterDevice* PrinterDevice::FromHandle(HDC handle)
{
    auto& devices = Devices();
    const auto found = devices.find(handle);
    return found == devices.end() ? nullptr : found->second.get();
}

bool PrinterDevice::DeleteHandle(HDC handle)
{
    auto& devices = Devices();
    const auto found = devices.find(handle);
    if (found == devices.end())
        return false;
    // Taken out first: ending the job must not find the device again.
    std::unique_ptr<PrinterDevice> device = std::move(found->second);
    devices.erase(found);
    return true;
}

QSize PrinterDevice::PageSize() const { return {m_printer->width(), m_printer->height()}; }
int PrinterDevice::DpiX() const { return m_printer->logicalDpiX(); }
int PrinterDevice::DpiY() const { return m_printer->logicalDpiY(); }

int PrinterDevice::StartDoc(const CString& docName, const CString& output)
{
    // A later part of a shared document prints on into it.
    if (m_shared && m_state != State::Idle)
        return m_jobId;
    if (m_state != State::Idle)
        return SP_ERROR;
    // Saved before the output changes, for Finish to restore.
    m_savedFormat = m_printer->outputFormat();
    m_savedFile = m_printer->outputFileName();
    if (!output.IsEmpty()) {
        const ResolvedPath path = ResolvePath(output);
        if (!path)
            return SP_ERROR;
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(ToQPath(path.native));
    }
    m_printer->setDocName(ToQString(docName));
    m_failed = false;
    m_state = State::Started;
    m_jobId = NextJobId();
    return m_jobId;
}

int PrinterDevice::StartPage()
{
    switch (m_state) {
    case State::Started:
        // Beginning the painter opens the first page by itself; newPage is needed only from the
        // second on.
        if (!m_painter.begin(m_printer.get())) {
            m_failed = true;
            return SP_ERROR;
        }
        break;
    case State::BetweenPages:
        if (!m_printer->newPage()) {
            m_failed = true;
            return SP_ERROR;
        }
        break;
    default:
        return SP_ERROR;
    }
    m_state = State::InPage;
    return 1;
}

int PrinterDevice::EndPage()
{
    if (m_state != State::InPage)
        return SP_ERROR;
    // The page is not ejected here but by the next StartPage, which keeps the last page from being
    // followed by a blank one.
    m_state = State::BetweenPages;
    return 1;
}

int PrinterDevice::EndDoc()
{
    if (m_state == State::Idle)
        return SP_ERROR;
    if (m_shared) {
        // The part is done; the document stays open for the next one.
        if (m_state == State::InPage)
            m_state = State::BetweenPages;
        return m_failed ? SP_ERROR : 1;
    }
    // Without a page the painter never began, and such a document counts as written unless a page
    // failed to open.
    const bool written = !m_painter.isActive() || m_painter.end();
    const bool ok = written && !m_failed;
    Finish();
    return ok ? 1 : SP_ERROR;
}

int PrinterDevice::AbortDoc()
{
    if (m_state == State::Idle)
        return SP_ERROR;
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
        // A file job leaves no half-written document behind.
        if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
            QFile::remove(m_printer->outputFileName());
    }
    // Finish restores the old file name, so the removal above must come first.
    Finish();
    return 1;
}

int PrinterDevice::EndSharedDocument()
{
    // Cleared first, or EndDoc would again leave the document open.
    m_shared = false;
    return m_state == State::Idle ? 1 : EndDoc();
}

void PrinterDevice::Finish()
{
    m_state = State::Idle;
    m_failed = false;
    if (m_printer->outputFileName() != m_savedFile) {
        m_printer->setOutputFormat(static_cast<QPrinter::OutputFormat>(m_savedFormat));
        m_printer->setOutputFileName(m_savedFile);
    }
}
