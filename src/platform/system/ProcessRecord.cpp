#include "platform/system/ProcessRecord.h"

#include "platform/system/TextFile.h"

#include <optional>
#include <string>

namespace {

// The start time (field 22 of /proc/<id>/stat) of a process that has not ended.
// The command name in field 2 may hold blanks and parentheses, so the fields
// are counted from its closing parenthesis.
std::optional<std::uint64_t> StartTimeOf(ProcessId id)
{
    if (id <= 0)
        return std::nullopt;
    const std::string stat = textfile::ReadSmall("/proc/" + std::to_string(id) + "/stat", 4096);
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    size_t pos = close + 1;
    std::string field;
    for (int number = 3; number <= 22; ++number) {
        while (pos < stat.size() && stat[pos] == ' ')
            ++pos;
        const size_t end = stat.find(' ', pos);
        field = stat.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (field.empty())
            return std::nullopt;
        if (number == 3 && (field == "Z" || field == "X" || field == "x"))
            return std::nullopt;
        pos = end == std::string::npos ? stat.size() : end;
    }
    std::uint64_t value = 0;
    for (char ch : field) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(ch - '0');
    }
    return value;
}

} // namespace

ProcessRecord ProcessRecord::Of(ProcessId id)
{
    ProcessRecord record;
    if (const auto start = StartTimeOf(id)) {
        record.m_id = id;
        record.m_startTime = *start;
    }
    return record;
}

bool ProcessRecord::IsAlive() const
{
    const auto start = StartTimeOf(m_id);
    return start && *start == m_startTime;
}
