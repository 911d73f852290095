/*
 * Stores under IDW_TIMEFRAME a factory that builds a new CTimeTravelMainWin on each call.
 */
#include "timeline/TimelineRegistration.h"

#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "timeline/ctfmnwn.h"

void RegisterTimeline(ShellRegistry& registry)
{
    registry.mainWindows[IDW_TIMEFRAME] = [] { return std::make_unique<CTimeTravelMainWin>(); };
}
