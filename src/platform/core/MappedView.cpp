#include "platform/core/MappedView.h"

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <mutex>
#include <sys/mman.h>

namespace {

// The copy running on this thread, to resume when its page cannot be read.
// Volatile, and fenced around the copy: the handler reads it, which the
// compiler cannot see.
thread_local sigjmp_buf* volatile t_recovery = nullptr;
struct sigaction g_previous {};

// A bus error inside a guarded copy ends that copy; any other goes to the
// handler that was there before, or ends the process as it would have.
void OnBusError(int signal, siginfo_t* info, void* context)
{
    if (sigjmp_buf* recovery = t_recovery) {
        t_recovery = nullptr;
        siglongjmp(*recovery, 1);
    }
    if ((g_previous.sa_flags & SA_SIGINFO) && g_previous.sa_sigaction) {
        g_previous.sa_sigaction(signal, info, context);
        return;
    }
    if (!(g_previous.sa_flags & SA_SIGINFO) && g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(signal);
        return;
    }
    // The disposition from before takes the signal again: the default ends
    // the process at once, one sent by another program and ignored stays
    // ignored, and a fault that is ignored ends the process when returning
    // runs the faulting access again.
    ::sigaction(SIGBUS, &g_previous, nullptr);
    ::raise(signal);
}

void InstallBusErrorHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        // SA_NODEFER: the jump out of the handler leaves the signal unblocked.
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &g_previous);
    });
}

} // namespace

MappedView::~MappedView()
{
    ::munmap(const_cast<std::uint8_t*>(m_data), m_length);
}

std::unique_ptr<MappedView> MappedView::Map(int fd, std::size_t length)
{
    if (length == 0)
        return nullptr;
    InstallBusErrorHandler();
    void* data = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED)
        return nullptr;
    return std::unique_ptr<MappedView>(new MappedView(static_cast<const std::uint8_t*>(data), length));
}

bool MappedView::CopyOut(void* out, std::size_t offset, std::size_t count) const
{
    sigjmp_buf recovery;
    if (sigsetjmp(recovery, 0) != 0)
        return false;
    t_recovery = &recovery;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(out, m_data + offset, count);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_recovery = nullptr;
    return true;
}
