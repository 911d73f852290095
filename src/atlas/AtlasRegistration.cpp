/*
 * Stores a factory under IDW_ATLAS, so calling it makes the atlas window.
 */
#include "atlas/AtlasRegistration.h"

#include "atlas/catmnwn.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"

void RegisterAtlas(ShellRegistry& registry)
{
    registry.mainWindows[IDW_ATLAS] = [] { return std::make_unique<CAtlasMainWin>(); };
}
