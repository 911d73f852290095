#pragma once
// The desktop actions of the system services as one replaceable set: opening
// a browser, starting and raising the editor, ejecting a disc. The services
// always act through the current set, which is the desktop's own unless a test
// has installed stand-ins.

#include "platform/core/CString.h"

#include <cstdint>
#include <functional>
#include <vector>

using ProcessId = std::int64_t;

struct SystemHooks {
    // Shows an address that passed the web-address check; true when the desktop took it.
    std::function<bool(const CString& address)> openBrowser;
    // Starts `program` (an absolute path) with `arguments`, detached and without
    // a shell; answers the new process's id, or 0 when it did not start.
    std::function<ProcessId(const CString& program, const std::vector<CString>& arguments)> startEditor;
    // Brings the top-level window of the process to the front (restoring it when
    // minimised); false when no such window is found or the desktop does not allow it.
    std::function<bool(ProcessId process)> raiseEditor;
    // Asks the desktop to eject the medium in `device`, mounted at `root`
    // (empty when not mounted); true when the request was handed over.
    std::function<bool(const CString& device, const CString& root)> ejectMedium;
};

// The desktop's own actions.
SystemHooks DesktopSystemHooks();

const SystemHooks& CurrentSystemHooks();

// Replaces the whole set and answers the previous one. A member left empty
// makes its action fail without doing anything.
SystemHooks InstallSystemHooks(SystemHooks hooks);

// Installs a set for the lifetime of the object and puts the previous one back.
class ScopedSystemHooks {
public:
    explicit ScopedSystemHooks(SystemHooks hooks) : m_previous(InstallSystemHooks(std::move(hooks))) {}
    ~ScopedSystemHooks() { InstallSystemHooks(std::move(m_previous)); }
    ScopedSystemHooks(const ScopedSystemHooks&) = delete;
    ScopedSystemHooks& operator=(const ScopedSystemHooks&) = delete;

private:
    SystemHooks m_previous;
};
