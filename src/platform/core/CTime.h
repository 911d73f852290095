#pragma once
// CTime: a point in time in whole seconds since the epoch (UTC), as file
// status reports it.

#include "platform/core/CString.h"

#include <ctime>

class CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t t) : m_time(t) {}
    static CTime GetCurrentTime();

    std::time_t GetTime() const { return m_time; }
    // strftime format, local time.
    CString Format(const char* format) const;

    friend bool operator==(CTime a, CTime b) { return a.m_time == b.m_time; }
    friend bool operator<(CTime a, CTime b) { return a.m_time < b.m_time; }

private:
    std::time_t m_time = 0;
};
