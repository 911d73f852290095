/*
 * Reads the page limit from the preferences and draws centred header and footer lines.
 */
#include "dictionary/DictionaryPrinting.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CWinApp.h"
#include "shell/rules/ProfileKeys.h"

#include <algorithm>

int DictionaryPageLimit()
{
    CWinApp* app = AfxGetApp();
    if (!app || app->GetProfileString(kPreferencesSection, "LPL").CompareNoCase("y") != 0)
        return 0;
    // A missing "MP" reads as 0, which callers would take as no limit, so it becomes 1.
    return std::max(1, static_cast<int>(app->GetProfileInt(kPreferencesSection, "MP", 0)));
}

void DrawCentredLine(CDC& dc, const CString& text, int pageWidth, int top)
{
    const int width = dc.GetTextExtent(text).cx;
    dc.TextOut(std::max(10, (pageWidth - width) / 2), top, text);
}
