/*
 * Keeps the process-wide set of desktop actions, built from the desktop's own on first use and
 * swapped whole by moves.
 */
#include "platform/system/SystemHooks.h"

namespace {

SystemHooks& Installed()
{
    static SystemHooks hooks = DesktopSystemHooks();
    return hooks;
}

} // namespace

const SystemHooks& CurrentSystemHooks() { return Installed(); }

SystemHooks InstallSystemHooks(SystemHooks hooks)
{
    SystemHooks previous = std::move(Installed());
    Installed() = std::move(hooks);
    return previous;
}
