#include "online/OnlineRegistration.h"

#include "article/OnlineExtrasTab.h"
#include "online/CONEXWN.h"
#include "online/ccloud.h"
#include "online/cvtpbtn.h"
#include "online/cvtpmwn.h"
#include "shell/ShellIds.h"
#include "shell/ShellRegistry.h"

void RegisterOnlineServices(ShellRegistry& registry)
{
    registry.cloud = [] { return std::make_unique<CCloud>(AppCloudEnvironment()); };
    registry.onlineStatusButton = [] { return std::make_unique<COnlineStatusButton>(); };
    registry.mainWindows[IDW_PLUS] = [] { return std::make_unique<CVTPlusMainWin>(); };
    RegisterOnlineExtrasTab([] { return std::make_unique<COnlineExtrasWin>(); });
}
