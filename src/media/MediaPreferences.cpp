#include "media/MediaPreferences.h"

#include "platform/ui/CWinApp.h"
#include "shell/ProfileKeys.h"

bool IsPreferenceSet(const char* key)
{
    CWinApp* app = AfxGetApp();
    return app && app->GetProfileString(kPreferencesSection, key).CompareNoCase("y") == 0;
}
