/*
 * Shows the references of a search as a tree and answers keys and double clicks on it. FillList
 * takes over a reference list, has rows made from it and inserts one tree item per row; row, item
 * and reference share one index, which the item keeps as index plus one. ReferenceOf turns an item
 * back into its reference, and OnDblClk sends that pointer to the parent window. Enter takes the
 * same road as a double click.
 */
#include "search/CSearchResultList.h"

#include "article/PrintedList.h"
#include "content/cref.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "search/rules/SearchResultRows.h"

CSearchResultList::CSearchResultList() = default;

CSearchResultList::~CSearchResultList()
{
    DestroyWindow();
}

BOOL CSearchResultList::CreateList(const RECT& rect, CWnd* parent)
{
    return Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, 0, rect, parent, kListId);
}

void CSearchResultList::FillList(std::unique_ptr<CReferenceList> references)
{
    // The old items go before the references they number, so no item is left with a number that
    // belongs to the replaced list.
    DeleteAllItems();
    m_items.clear();
    m_references = std::move(references);
    m_rows.clear();
    if (!m_references)
        return;
    m_rows = MakeResultRows(*m_references);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const SearchResultRow& row = m_rows[i];
        TV_INSERTSTRUCT insert{};
        // A parent row must come before its children, since its handle is looked up here: a row
        // with parent 2 needs m_items[2] already filled.
        insert.hParent = row.parent < 0 ? TVI_ROOT : m_items[static_cast<std::size_t>(row.parent)];
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<LPSTR>(row.text.GetString());
        // Counted from one, so that 0 can mean an item without a row: row 0 is stored as 1.
        insert.item.lParam = static_cast<LPARAM>(i + 1);
        if (row.icon) {
            insert.item.mask |= TVIF_IMAGE;
            insert.item.iImage = row.icon;
        }
        if (row.bold) {
            insert.item.mask |= TVIF_STATE;
            insert.item.state = TVIS_BOLD;
            insert.item.stateMask = TVIS_BOLD;
        }
        if (row.expandable) {
            insert.item.mask |= TVIF_CHILDREN;
            insert.item.cChildren = 1;
        }
        m_items.push_back(InsertItem(&insert));
    }
}

// Undoes the plus one of FillList: with 4 references, data 4 gives index 3, while 0 and 5 give
// null.
CReference* CSearchResultList::ReferenceOf(HTREEITEM item) const
{
    if (!item || !m_references)
        return nullptr;
    const DWORD data = const_cast<CSearchResultList*>(this)->GetItemData(item);
    if (data == 0 || static_cast<int>(data) > m_references->GetCount())
        return nullptr;
    return m_references->GetAt(static_cast<int>(data) - 1);
}

// The row number serves both m_items and m_references, which works only while there is one row per
// reference in the same order.
CReference* CSearchResultList::GetFirstArticle()
{
    if (!m_references)
        return nullptr;
    const int row = FirstArticleRow(*m_references);
    if (row < 0)
        return nullptr;
    // Every row above the article opens, so that its line shows.
    for (const int above : RowsAbove(m_rows, row))
        Expand(m_items[static_cast<std::size_t>(above)], TVE_EXPAND);
    SelectItem(m_items[static_cast<std::size_t>(row)]);
    return m_references->GetAt(row);
}

int CSearchResultList::Print(const CString& query, int mode)
{
    if (!m_references || GetItemCount() < 2)
        return 0;
    PrintedList list;
    list.documentName = ResultDocumentName(mode != 0);
    list.title = query;
    list.title.MakeUpper();
    list.lineStep = 160;
    list.styles[0] = {120, true, 500, 550};
    list.styles[1] = {110, false, 700, 650};
    list.styles[2] = {110, false, 880, 880};
    for (const PrintedResultLine& line : MakePrintedResultLines(*m_references)) {
        list.entries.push_back(line.text);
        list.levels.push_back(line.level);
        list.icons.bitmaps.push_back(line.marker);
    }
    return PrintList(GetParent(), list);
}

const CMessageMap* CSearchResultList::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CVTListWnd::GetMessageMap(), {
        M::ReflectedNotify(NM_DBLCLK, &CSearchResultList::OnDblClk),
    });
    return &map;
}

// Falls back on the selection when the record names no item. The message is sent, not posted, so
// the list still owns the reference when the parent starts to handle it.
void CSearchResultList::OnDblClk(NMHDR* header, LRESULT*)
{
    const auto& record = *reinterpret_cast<const NM_TREEVIEW*>(header);
    const HTREEITEM item = record.itemNew.hItem ? record.itemNew.hItem : GetSelectedItem();
    if (CReference* reference = ReferenceOf(item); reference && GetParent())
        GetParent()->SendMessage(kSearchOpenItemMessage, 0, reinterpret_cast<LPARAM>(reference));
}

bool CSearchResultList::IsHandedToTab(UINT key)
{
    return key == VK_ESCAPE || key == VK_F2;
}

bool CSearchResultList::MovesSelection(UINT key)
{
    switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: return true;
    default: return false;
    }
}

// Without a parent, Esc and F2 do nothing. A repeated Enter is ignored, so holding the key down
// opens the item once.
void CSearchResultList::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    if (IsHandedToTab(ch) && GetParent())
        GetParent()->PostMessage(WM_KEYDOWN, ch, MAKELPARAM(repeatCount, flags));
    else if (MovesSelection(ch))
        CVTListWnd::OnKeyDown(ch, repeatCount, flags);
    else if (ch == VK_RETURN && !IsRepeatedKey(flags))
        // As a double click on the selected line.
        SendTreeNotify(POINT{0, 0}, NM_DBLCLK);
}

void CSearchResultList::OnChar(UINT ch, UINT, UINT)
{
    // Control characters and the space start no line search, and codes above 0xFF would lose bits
    // in the cast to char.
    if (ch <= ' ' || ch > 0xFF)
        return;
    const int line = FindLineByInitial(GetCurSel(), static_cast<char>(ch));
    if (line >= 0)
        SetCurSel(line);
}

void CSearchResultList::OnKeyUp(UINT ch, UINT repeatCount, UINT flags)
{
    if (IsHandedToTab(ch) && GetParent())
        GetParent()->PostMessage(WM_KEYUP, ch, MAKELPARAM(repeatCount, flags));
}
