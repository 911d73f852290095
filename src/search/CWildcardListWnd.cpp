/*
 * Turns the engine's joined text into list lines and the selected lines back into flags, using the
 * rules' split and report functions for both directions.
 */
#include "search/CWildcardListWnd.h"

#include "platform/ui/CPalette.h"
#include "search/rules/WildcardWords.h"
#include "toolkit/ToolkitServices.h"

IMPLEMENT_DYNAMIC(CWildcardListWnd, CVTListWnd)

void CWildcardListWnd::AddWords(const std::string& text)
{
    for (const std::string& word : SplitWildcardWords(text))
        AddString(word.c_str());
}

int CWildcardListWnd::GetSelections(std::vector<int>& flags)
{
    const int count = GetSelCount();
    if (count <= 0)
        return 0;
    std::vector<int> lines(static_cast<std::size_t>(count));
    const int fetched = GetSelItems(count, lines.data());
    // A failed fetch answers a negative number; it becomes an empty selection, and the count
    // returned is then 0.
    lines.resize(static_cast<std::size_t>(std::max(fetched, 0)));
    ReportWildcardSelection(lines, flags);
    return static_cast<int>(lines.size());
}

CString CWildcardListWnd::GetLineText(int line)
{
    return GetItemText(GetItemAt(line));
}

COLORREF CWildcardListWnd::GetBarBackgroundColor()
{
    CPalette* palette = ToolkitServices().GetAppPalette();
    PALETTEENTRY entry{};
    // Entry 47 needs a palette of at least 48 colours; without it the base class's colour stands.
    if (!palette || palette->GetPaletteEntries(kBarColourEntry, 1, &entry) != 1)
        return CVTListWnd::GetBarBackgroundColor();
    return RGB(entry.peRed, entry.peGreen, entry.peBlue);
}
