#include "online/OnlineRegistration.h"

#include "article/OnlineExtrasTab.h"
#include "online/CONEXWN.h"
#include "online/ccloud.h"
#include "online/cvtpbtn.h"
#include "shell/ShellRegistry.h"

void RegisterOnlineServices(ShellRegistry& registry)
{
    registry.cloud = [] { return std::make_unique<CCloud>(AppCloudEnvironment()); };
    registry.onlineStatusButton = [] { return std::make_unique<COnlineStatusButton>(); };
    RegisterOnlineExtrasTab([] { return std::make_unique<COnlineExtrasWin>(); });
}
