#pragma once
// The sample's publisher's service, started by a test on a free loopback
// port over a folder of the test's own, and ended with the test.

#include <string>
#include <sys/types.h>

class ServiceProcess {
public:
    // Starts the service over `root` with the misbehaving test routes; the
    // base address is empty when it did not start within a few seconds.
    explicit ServiceProcess(const std::string& root);
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // "http://127.0.0.1:<port>/vt-tokens/".
    const std::string& BaseAddress() const { return m_base; }

    // While a Hold lives, the service process is stopped: a request sent to
    // it meanwhile stays unanswered, so a test can act on a transfer that
    // is certain to be still in flight.
    class Hold {
    public:
        explicit Hold(const ServiceProcess& service);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        pid_t m_pid;
    };

private:
    pid_t m_pid = -1;
    std::string m_base;
};
