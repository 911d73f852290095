#include "platform/ui/TerminationSignals.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Messages.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe the handler writes to; the loop reads it. One per process.
int g_pipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void WriteRequest(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; a full pipe already holds a request.
    [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals()
{
    if (g_pipe[0] >= 0 || pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { OnRequest(); });
    struct sigaction action {};
    action.sa_handler = WriteRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    MessagePump::Instance().ForgetEndRequest();
    if (!m_notifier)
        return;
    for (int signal : kSignals)
        std::signal(signal, SIG_DFL);
    m_notifier.reset();
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::OnRequest()
{
    char bytes[16];
    while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->GetMainWnd() : nullptr;
    MessagePump& pump = MessagePump::Instance();
    // The main window closes first, as when the user closes it, so that it
    // saves what it holds; WM_QUIT, posted after it, then ends the loop
    // even where the close was refused. With a box or dialog up, WM_QUIT
    // ends the open boxes and modal loops from the innermost out. Either
    // way no box holds the end from now on, also one shown on the way out.
    if (!m_requested && main && main->GetSafeHwnd() && main->IsWindowEnabled() && !pump.InModalLoop())
        main->PostMessage(WM_CLOSE, 0, 0);
    const bool again = m_requested;
    m_requested = true;
    pump.RequestEnd();
    // A request made again closes what boxes are open at once.
    if (again)
        pump.CloseForeignModals();
}
