#include "online/OnlineRegistration.h"

#include "article/OnlineExtrasTab.h"
#include "online/CONEXWN.h"
#include "online/ccloud.h"
#include "online/cvtpbtn.h"
#include "online/cvtpmwn.h"
#include "onlinerules/CFlagFile.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"

void RegisterOnlineServices(ShellRegistry& registry)
{
    registry.cloud = [] { return std::make_unique<CCloud>(AppCloudEnvironment()); };
    registry.onlineStatusButton = [] { return std::make_unique<COnlineStatusButton>(); };
    registry.mainWindows[IDW_PLUS] = [] { return std::make_unique<CVTPlusMainWin>(); };
    // Online references are made below the online services, so the
    // prefixes of the extras index reach the reference factory from here.
    registry.rcvPrefix = &CFlagFile::GetRcvPrefix;
    registry.grfPrefix = &CFlagFile::GetGrfPrefix;
    RegisterOnlineExtrasTab([] { return std::make_unique<COnlineExtrasWin>(); });
}
