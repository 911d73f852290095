/*
 * Scales page units to printer pixels and reads the user's print limits from the profile. The
 * limits are read afresh on each call and nothing is cached.
 */
#include "article/PrintPageScheme.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/GdiTypes.h"
#include "platform/ui/WinStyles.h"
#include "shell/rules/ProfileKeys.h"

namespace {

constexpr const char* kNoPicturesKey = "DGP";
constexpr const char* kLimitPagesKey = "LPL";
constexpr const char* kPageLimitKey = "MP";

// Accepts "y" or "Y"; other values, an empty one included, mean no.
bool IsYes(const CString& value) { return value.CompareNoCase("y") == 0; }

} // namespace

// MulDiv multiplies in 64 bits and rounds to nearest: 500 units on a page 2400 pixels wide are
// 245.55, so 246.
int PageUnits::X(int units) const { return MulDiv(units, m_width, kAcross); }

int PageUnits::Y(int units) const { return MulDiv(units, m_height, kDown); }

PrintPreferences ReadPrintPreferences(CWinApp& app)
{
    PrintPreferences preferences;
    preferences.noPictures = IsYes(app.GetProfileString(kPreferencesSection, kNoPicturesKey));
    preferences.limitPages = IsYes(app.GetProfileString(kPreferencesSection, kLimitPagesKey));
    if (preferences.limitPages)
        preferences.pageLimit = static_cast<int>(app.GetProfileInt(kPreferencesSection, kPageLimitKey, 0));
    return preferences;
}
