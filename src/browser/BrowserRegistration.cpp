/*
 * Registers a factory under the browser's window id; each call builds a new main window.
 */
#include "browser/BrowserRegistration.h"

#include "browser/cjlmnwn.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"

void RegisterBrowser(ShellRegistry& registry)
{
    registry.mainWindows[IDW_ZOZUZAVADAV] = [] { return std::make_unique<CZozuZavadavMainWin>(); };
}
