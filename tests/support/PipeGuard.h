#pragma once
// Runs a piece of a test that must not wait on a named pipe. The body runs
// on a thread of its own; when it has not finished within the limit, every
// pipe named is opened from its other end and closed again, which ends an
// open that waits there, and the body is awaited. The answer says whether
// the body finished in time, so a body that wrongly waits on a pipe fails
// its test instead of hanging the run.

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <string>
#include <unistd.h>
#include <vector>

inline bool FinishesWithoutWaitingOnPipes(const std::function<void()>& body, const std::vector<std::string>& pipes,
                                          std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    std::future<void> done = std::async(std::launch::async, body);
    if (done.wait_for(limit) == std::future_status::ready) {
        done.get();
        return true;
    }
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        for (const std::string& pipe : pipes) {
            const int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    }
    done.get();
    return false;
}
