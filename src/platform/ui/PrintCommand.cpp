#include "platform/ui/PrintCommand.h"

#include "platform/ui/CDC.h"
#include "platform/ui/PrinterChoice.h"
#include "platform/ui/PrintTypes.h"
#include "platform/ui/PrinterDevice.h"

#include <memory>
#include <optional>

namespace {

// The job of the running command, opened by its one print dialog.
struct CommandJob {
    bool asked = false;      // the command's print dialog has run
    std::unique_ptr<CDC> dc; // the chosen printer's, after a confirmed dialog
    int freshState = 0;      // SaveDC level of the DC as the dialog gave it
};

std::optional<CommandJob>& Running()
{
    static std::optional<CommandJob> job;
    return job;
}

} // namespace

PrintCommand::PrintCommand() : m_outermost(!Running())
{
    if (m_outermost)
        Running().emplace();
}

PrintCommand::~PrintCommand()
{
    if (!m_outermost)
        return;
    if (const std::unique_ptr<CDC>& dc = Running()->dc) {
        if (PrinterDevice* device = PrinterDevice::FromHandle(dc->GetSafeHdc()))
            device->EndSharedDocument();
    }
    // The DC goes, and with it the printer's device.
    Running().reset();
}

bool PrintCommandRunning() { return Running().has_value(); }

bool PrintCommandAsked() { return Running() && Running()->asked; }

CDC* JoinPrintCommand()
{
    if (!Running() || !Running()->dc)
        return nullptr;
    CommandJob& job = *Running();
    // What the previous part selected and set does not carry over.
    job.dc->RestoreDC(job.freshState);
    job.freshState = job.dc->SaveDC();
    return job.dc.get();
}

CDC* AdoptIntoPrintCommand(HDC printer)
{
    if (!Running())
        return nullptr;
    CommandJob& job = *Running();
    job.asked = true;
    PrinterDevice* device = PrinterDevice::FromHandle(printer);
    if (!device)
        return nullptr;
    job.dc = std::make_unique<CDC>();
    if (!job.dc->Attach(printer)) {
        job.dc.reset();
        DeleteDC(printer);
        return nullptr;
    }
    device->ShareDocument();
    job.freshState = job.dc->SaveDC();
    return job.dc.get();
}
