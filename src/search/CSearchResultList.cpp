#include "search/CSearchResultList.h"

#include "article/PrintedList.h"
#include "content/cref.h"
#include "platform/ui/VirtualKeys.h"

namespace {

constexpr int kArticleType = 0x100;

struct KindArt {
    int type;
    int icon;
    UINT marker;
};
constexpr KindArt kKindArt[] = {
    {0x200, 4030, 199},  // animation
    {0x400, 4031, 215},  // video
    {0x800, 4032, 201},  // picture
    {0x2000, 4033, 204}, // simulation
    {0x1000, 187, 205},  // picture and sound
    {0x4000, 143, 200},  // map
    {0x8000, 4035, 202}, // virtual reality
};

CString ItemText(const CReference& reference)
{
    CString text = reference.GetTitle().Left(CSearchResultList::kLongestText);
    if (reference.HasMediaNote()) {
        const CString note = reference.GetMediaNote();
        if (text.GetLength() + note.GetLength() <= CSearchResultList::kLongestText)
            text += note;
    }
    return text;
}

} // namespace

CSearchResultList::CSearchResultList() = default;

CSearchResultList::~CSearchResultList()
{
    DestroyWindow();
}

BOOL CSearchResultList::CreateList(const RECT& rect, CWnd* parent)
{
    return Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, rect, parent, kListId);
}

int CSearchResultList::IconFor(int type)
{
    for (const KindArt& art : kKindArt)
        if (art.type == type)
            return art.icon;
    return 0;
}

UINT CSearchResultList::MarkerFor(int type)
{
    for (const KindArt& art : kKindArt)
        if (art.type == type)
            return art.marker;
    return 0;
}

void CSearchResultList::FillList(std::unique_ptr<CReferenceList> references)
{
    DeleteAllItems();
    m_references = std::move(references);
    if (!m_references)
        return;
    HTREEITEM parent = TVI_ROOT;
    int previousLevel = -1;
    const int count = m_references->GetCount();
    for (int i = 0; i < count; ++i) {
        const CReference& reference = *m_references->GetAt(i);
        const int level = reference.GetLevel();
        const CString text = ItemText(reference);
        TV_INSERTSTRUCT insert{};
        insert.hParent = level == 0 ? TVI_ROOT : parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<LPSTR>(text.GetString());
        insert.item.lParam = static_cast<LPARAM>(i + 1);
        if (const int icon = IconFor(reference.GetType())) {
            insert.item.mask |= TVIF_IMAGE;
            insert.item.iImage = icon;
        }
        if (level == 0 || level == 2) {
            insert.item.mask |= TVIF_STATE;
            insert.item.state = TVIS_BOLD;
            insert.item.stateMask = TVIS_BOLD;
        }
        if (level == 0) {
            insert.item.mask |= TVIF_CHILDREN;
            insert.item.cChildren = 1;
        }
        const HTREEITEM item = InsertItem(&insert);
        if (level == 0)
            parent = item;
        else if (parent != TVI_ROOT && level != previousLevel && level >= 4)
            parent = item;
        previousLevel = level;
    }
}

CReference* CSearchResultList::ReferenceOf(HTREEITEM item) const
{
    if (!item || !m_references)
        return nullptr;
    const DWORD data = const_cast<CSearchResultList*>(this)->GetItemData(item);
    if (data == 0 || static_cast<int>(data) > m_references->GetCount())
        return nullptr;
    return m_references->GetAt(static_cast<int>(data) - 1);
}

bool CSearchResultList::OpensAsFirstArticle(const CReference* reference)
{
    // A cross-reference ("See ...") is an article entry without a content
    // number: it names a heading and opens nothing.
    return reference && reference->GetType() == kArticleType && reference->GetRin() != 0 && reference->IsAvailable();
}

HTREEITEM CSearchResultList::FindFirstArticle(HTREEITEM first)
{
    for (HTREEITEM item = first; item; item = GetNextSiblingItem(item)) {
        if (OpensAsFirstArticle(ReferenceOf(item)))
            return item;
        if (const HTREEITEM below = FindFirstArticle(GetChildItem(item))) {
            // Every item above the article opens, so that its line shows.
            Expand(item, TVE_EXPAND);
            return below;
        }
    }
    return nullptr;
}

CReference* CSearchResultList::GetFirstArticle()
{
    const HTREEITEM item = FindFirstArticle(GetRootItem());
    if (!item)
        return nullptr;
    SelectItem(item);
    return ReferenceOf(item);
}

int CSearchResultList::Print(const CString& query, int mode)
{
    if (!m_references || GetItemCount() < 2)
        return 0;
    PrintedList list;
    list.documentName = mode == 0 ? "Veltrane Multimedia Encyclopedia Topic Search"
                                  : "Veltrane Multimedia Encyclopedia Word Search";
    list.title = query;
    list.title.MakeUpper();
    list.lineStep = 160;
    list.styles[0] = {120, true, 500, 550};
    list.styles[1] = {110, false, 700, 650};
    list.styles[2] = {110, false, 880, 880};
    for (int i = 0; i < m_references->GetCount(); ++i) {
        const CReference& reference = *m_references->GetAt(i);
        if (reference.GetLevel() != 0 && reference.GetLevel() != 3)
            continue;
        const UINT marker = reference.GetLevel() == 3 ? MarkerFor(reference.GetType()) : 0;
        list.entries.push_back(ItemText(reference));
        list.levels.push_back(reference.GetLevel() == 0 ? 0 : (marker ? 2 : 1));
        list.icons.bitmaps.push_back(marker);
    }
    return PrintList(GetParent(), list);
}

BOOL CSearchResultList::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_NOTIFY && lParam) {
        const auto& record = *reinterpret_cast<const NM_TREEVIEW*>(lParam);
        if (record.hdr.code == NM_DBLCLK) {
            const HTREEITEM item = record.itemNew.hItem ? record.itemNew.hItem : GetSelectedItem();
            if (CReference* reference = ReferenceOf(item); reference && GetParent())
                GetParent()->SendMessage(kSearchOpenItemMessage, 0, reinterpret_cast<LPARAM>(reference));
            if (result)
                *result = 0;
            return TRUE;
        }
    }
    return CVTListWnd::OnChildNotify(message, wParam, lParam, result);
}

void CSearchResultList::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    if ((ch == VK_ESCAPE || ch == VK_F2) && GetParent())
        GetParent()->PostMessage(WM_KEYDOWN, ch, MAKELPARAM(repeatCount, flags));
}

void CSearchResultList::OnKeyUp(UINT ch, UINT repeatCount, UINT flags)
{
    if ((ch == VK_ESCAPE || ch == VK_F2) && GetParent())
        GetParent()->PostMessage(WM_KEYUP, ch, MAKELPARAM(repeatCount, flags));
}
