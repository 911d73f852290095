// The Quick Facts tab's printout: the article's table titles.
#include "article/QuickFactsTab.h"

#include "article/PrintedList.h"
#include "content/cartdoc.h"
#include "platform/core/CStringArray.h"

void CQuickFactsWin::Print(const CArticleDocument& document)
{
    PrintedList list;
    list.documentName = "Veltrane Multimedia Encyclopedia Quick Facts";
    const std::unique_ptr<CStringArray> sections = document.GetSectionTitles();
    if (sections && sections->GetSize() > 0)
        list.title = sections->GetAt(0);
    const std::unique_ptr<CStringArray> tables = document.GetTableTitles();
    for (int i = 0; tables && i < tables->GetSize(); ++i)
        list.entries.push_back(tables->GetAt(i));
    PrintList(this, list);
}
