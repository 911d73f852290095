// The Related Articles tab's printout.
#include "article/RelatedArticlesTab.h"

#include "article/PrintedList.h"
#include "article/rules/RelatedArticleItems.h"
#include "content/cartdoc.h"
#include "platform/core/CStringArray.h"

// Prints related items on two levels: parents in bold 12 point, children in 11 point and further
// right.
void CRelatedArticlesWin::Print(CArticleDocument& document)
{
    PrintedList list;
    list.documentName = "Veltrane Multimedia Encyclopedia Related Articles";
    list.styles[0] = {120, true, 500, 550};
    list.styles[1] = {110, false, 600, 650};
    const std::unique_ptr<CStringArray> sections = document.GetSectionTitles();
    // The first section title heads the pages; with none the title stays empty.
    if (sections && sections->GetSize() > 0)
        list.title = sections->GetAt(0);
    for (const RelatedItem& item : BuildRelatedItems(ReadRelatedEntries(document))) {
        list.entries.push_back(item.title);
        // Pushed along with the title, so each level lines up with its entry.
        list.levels.push_back(item.child ? 1 : 0);
    }
    PrintList(this, list);
}
