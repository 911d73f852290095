// The Article Outline tab's printout.
#include "article/ArticleOutlineTab.h"

#include "article/rules/OutlineEntries.h"
#include "article/PrintedList.h"

void CArticleOutlineWin::PrintOutline(CArticleDocument& document)
{
    const Outline outline = BuildOutline(ReadOutlineSource(document));
    PrintedList list;
    list.documentName = "Veltrane Multimedia Encyclopedia Article Outline";
    list.styles[0] = {120, true, 500, 550};
    list.styles[1] = {110, false, 600, 650};
    list.styles[2] = {110, false, 700, 750};
    // Fixes each first line at 160 horizontal units whatever its font, the same as the default
    // picture height.
    list.lineStep = 160;
    // The first entry gives the page title and is still printed as an entry by the loop below.
    if (!outline.entries.empty())
        list.title = outline.entries.front().printText;
    // The three vectors are filled together, so one index finds an entry's text, level and
    // picture.
    for (const OutlineEntry& entry : outline.entries) {
        list.entries.push_back(entry.printText);
        list.levels.push_back(entry.printLevel);
        list.icons.bitmaps.push_back(entry.printIcon);
    }
    PrintList(this, list);
}
