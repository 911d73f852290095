/*
 * Runs the service as a child process and takes the first line it prints, read through a pipe, as
 * the base address. Only a positive process id is signalled, so a failed start leaves nothing to
 * end or hold. A Hold must end before its ServiceProcess does: a stopped child does not act on
 * SIGTERM, and the destructor would keep waiting.
 */
#include "ServiceProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

ServiceProcess::ServiceProcess(const std::string& root)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string program = VT_ONLINE_SERVICE;
    std::string rootOption = "--root";
    std::string rootValue = root;
    std::string testRoutes = "--test-routes";
    std::vector<char*> argv{program.data(), rootOption.data(), rootValue.data(), testRoutes.data(), nullptr};
    const int spawned = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        // posix_spawn leaves the id unspecified on failure, and the destructor must not signal a
        // stray process.
        m_pid = -1;
        ::close(pipeEnds[0]);
        return;
    }
    std::string line;
    pollfd wait{pipeEnds[0], POLLIN, 0};
    // The line may arrive in pieces, so reads are joined until a newline; the 10000 ms apply to
    // each wait, not to the whole start.
    while (line.find('\n') == std::string::npos && ::poll(&wait, 1, 10000) > 0) {
        char buffer[256];
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        line.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeEnds[0]);
    const size_t end = line.find('\n');
    if (end != std::string::npos)
        m_base = line.substr(0, end);
}

ServiceProcess::~ServiceProcess()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
}

ServiceProcess::Hold::Hold(const ServiceProcess& service) : m_pid(service.m_pid)
{
    if (m_pid > 0)
        ::kill(m_pid, SIGSTOP);
}

ServiceProcess::Hold::~Hold()
{
    if (m_pid > 0)
        ::kill(m_pid, SIGCONT);
}
