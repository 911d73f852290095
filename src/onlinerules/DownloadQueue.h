#pragma once
// The download queue of the online service manager, whatever its requests
// are: a request waits until fewer than the limit run, runs until it ends
// or is withdrawn, and is then freed on a later step, one ended request a
// step, since the service that reported the end must return before its
// record goes. A request counts as running from its start until it is
// freed, so the service is busy until then. The queue owns its requests;
// the manager starts and stops them with the service.

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

template <typename Request>
class DownloadQueue {
public:
    explicit DownloadQueue(int limit) : m_limit(std::max(1, limit)) {}

    void Add(std::unique_ptr<Request> request) { m_waiting.push_back(std::move(request)); }

    // Frees the oldest ended request; true when that leaves nothing running.
    bool FreeOneEnded()
    {
        if (m_ended.empty())
            return false;
        m_ended.pop_front();
        return Running() == 0;
    }

    struct Start {
        Request* request = nullptr; // the request to hand to the service; none to start
        bool wasIdle = false;       // nothing ran before it
    };
    // Starts the oldest waiting request when fewer than the limit run.
    Start StartNext()
    {
        if (Running() >= m_limit || m_waiting.empty())
            return {};
        const bool wasIdle = Running() == 0;
        m_running.push_back(std::move(m_waiting.front()));
        m_waiting.pop_front();
        return {m_running.back().get(), wasIdle};
    }

    // The running request ended; false when it is not one that runs.
    bool End(const Request& request)
    {
        const auto it = std::find_if(m_running.begin(), m_running.end(),
                                     [&](const auto& running) { return running.get() == &request; });
        if (it == m_running.end())
            return false;
        m_ended.push_back(std::move(*it));
        m_running.erase(it);
        return true;
    }

    // Withdraws every request `matches` picks: waiting ones go at once,
    // running ones end and are returned, so that the service stops them.
    template <typename Match>
    std::vector<Request*> Withdraw(Match matches)
    {
        m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                       [&](const auto& waiting) { return matches(*waiting); }),
                        m_waiting.end());
        std::vector<Request*> stopped;
        for (auto it = m_running.begin(); it != m_running.end();) {
            if (!matches(**it)) {
                ++it;
                continue;
            }
            stopped.push_back(it->get());
            m_ended.push_back(std::move(*it));
            it = m_running.erase(it);
        }
        return stopped;
    }

    template <typename Visit>
    void ForEachRunning(Visit visit) const
    {
        for (const auto& request : m_running)
            visit(*request);
    }
    // The requests ended and not freed yet.
    template <typename Visit>
    void ForEachEnded(Visit visit)
    {
        for (const auto& request : m_ended)
            visit(*request);
    }

    // Forgets every request (when the manager goes).
    void Clear()
    {
        m_waiting.clear();
        m_running.clear();
        m_ended.clear();
    }

    int Running() const { return static_cast<int>(m_running.size() + m_ended.size()); }
    bool HasEnded() const { return !m_ended.empty(); }
    int Waiting() const { return static_cast<int>(m_waiting.size()); }

private:
    int m_limit;
    std::deque<std::unique_ptr<Request>> m_waiting;
    std::vector<std::unique_ptr<Request>> m_running;
    std::deque<std::unique_ptr<Request>> m_ended;
};
