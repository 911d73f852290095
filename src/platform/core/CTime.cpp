/*
 * Reads the system clock and turns times into local-time text.
 */
#include "platform/core/CTime.h"

CTime CTime::GetCurrentTime()
{
    return CTime(std::time(nullptr));
}

CString CTime::Format(const char* format) const
{
    std::tm local{};
    localtime_r(&m_time, &local);
    char buffer[256];
    const size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    // strftime gives 0 when the result does not fit, so the text is then empty.
    return CString(buffer, static_cast<int>(n));
}
