#pragma once
// A process this program started, told apart from a later process that the
// system may give the same id: the record keeps the process's start time.

#include "platform/system/SystemHooks.h"

#include <cstdint>

class ProcessRecord {
public:
    ProcessRecord() = default;
    // The record of a running process; an empty record when it already ended.
    static ProcessRecord Of(ProcessId id);

    ProcessId Id() const { return m_id; }
    bool IsEmpty() const { return m_id <= 0; }
    // True while the same process runs (a zombie counts as ended).
    bool IsAlive() const;

private:
    ProcessId m_id = 0;
    std::uint64_t m_startTime = 0;
};
