/*
 * Lists table titles and packs each table's number into its item data, which a double click
 * unpacks and posts to the parent.
 */
#include "article/QuickFactsTab.h"

#include "article/cartmnwn.h"
#include "content/cartdoc.h"

int CQuickFactsWin::FillList(const CArticleDocument& document)
{
    // Without a list window nothing is filled, but the count is still returned.
    if (!GetList().GetSafeHwnd())
        return document.GetTableCount();
    GetList().DeleteAllItems();
    const std::unique_ptr<CStringArray> titles = document.GetTableTitles();
    for (int i = 0; titles && i < titles->GetSize(); ++i) {
        CString title = titles->GetAt(i);
        title.Trim();
        // Table 3 is stored as 65539: 1 in the upper word, 3 in the lower.
        InsertListItem(TVI_ROOT, title, kTableItem + static_cast<DWORD>(i));
    }
    return document.GetTableCount();
}

void CQuickFactsWin::OnListDblClk(HTREEITEM, DWORD data)
{
    // Kind 1 (a table) in the upper word.
    if (data >> 16 == kTableItem >> 16 && GetParent())
        GetParent()->PostMessage(CArticleMainWin::kShowTable, 0, static_cast<LPARAM>(data & 0xFFFF));
}
