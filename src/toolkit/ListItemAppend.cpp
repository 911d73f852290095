/*
 * Describes a root item placed last and passes it to InsertItem; the mask marks only text and
 * parameter as supplied.
 */
#include "toolkit/ListItemAppend.h"

#include "toolkit/CListWin.h"

HTREEITEM AppendListItem(CVTListWindow& list, const char* text, DWORD data)
{
    TV_INSERTSTRUCT insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<LPSTR>(text);
    insert.item.lParam = static_cast<LPARAM>(data);
    return list.InsertItem(&insert);
}
