/*
 * Asks the profile on each call and keeps no copy, so nothing here needs refreshing.
 */
#include "media/MediaPreferences.h"

#include "platform/ui/CWinApp.h"
#include "shell/rules/ProfileKeys.h"

bool IsPreferenceSet(PreferenceSwitch which)
{
    CWinApp* app = AfxGetApp();
    return app && app->GetProfileString(kPreferencesSection, PreferenceSwitchKey(which)).CompareNoCase("y") == 0;
}
