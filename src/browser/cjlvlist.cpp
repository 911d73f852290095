/*
 * Hosts the list control over its item source and keeps the two in step. Creating the window
 * builds the list in OnCreate, so the source and the id have to be in place by then. A filter
 * change goes to the source first and then resets the list's layout and scroll bar. Picks in the
 * list travel the other way, as a message posted to the parent.
 */
#include "browser/cjlvlist.h"

#include "platform/ui/CDC.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowDC.h"

namespace {

constexpr UINT kScrolledListId = 14003;
constexpr int kFindListFontSize = 85;

} // namespace

ZozuZavadavVirtualListContainer::ZozuZavadavVirtualListContainer() = default;

ZozuZavadavVirtualListContainer::~ZozuZavadavVirtualListContainer()
{
    // The window goes first, while OnDestroy can still reach the list. The list holds a plain
    // pointer to the source, so it must go before the source does.
    DestroyWindow();
    m_list.reset();
    m_source.reset();
}

BOOL ZozuZavadavVirtualListContainer::Create(const RECT& rect, CWnd* parent, UINT id,
                                             std::unique_ptr<CJlVirtualData> source)
{
    // WM_CREATE arrives inside CWnd::Create, and OnCreate fails without the source, so both
    // members are set beforehand.
    m_listId = id;
    m_source = std::move(source);
    return CWnd::Create(nullptr, "ZozuZavadavVirtualListContainer", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, parent, 0);
}

int ZozuZavadavVirtualListContainer::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1 || !m_source)
        return -1;
    CRect client;
    GetClientRect(&client);
    DWORD style = WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    // Only a list with this id gets a scroll bar.
    if (m_listId == kScrolledListId)
        style |= WS_VSCROLL;
    m_list = std::make_unique<CZozuZavadavTreeControl>(m_source.get());
    if (!m_list->Create(style, 0, client, this, m_listId))
        return -1;
    m_list->SetFontSize(kFindListFontSize);
    m_list->SelectTopItem();
    m_list->ShowWindow(SW_SHOW);
    return 0;
}

void ZozuZavadavVirtualListContainer::OnDestroy()
{
    // Only the list's window ends here; the object stays until the destructor.
    if (m_list)
        m_list->DestroyWindow();
    CWnd::OnDestroy();
}

void ZozuZavadavVirtualListContainer::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    // The container lacks WS_CLIPCHILDREN, so the fill can cover the list, which must then be
    // drawn again.
    if (m_list && m_list->GetSafeHwnd())
        m_list->Invalidate(TRUE);
}

const CMessageMap* ZozuZavadavVirtualListContainer::GetMessageMap() const
{
    using M = CMessageMap;
    using W = ZozuZavadavVirtualListContainer;
    // The map is shared by all containers, so it names the member that holds the list's id, not an
    // id.
    static const CMessageMap map(CWnd::GetMessageMap(), {
        M::ControlOf(LBN_DBLCLK, &W::m_listId, &W::OnListPick),
        M::ControlOf(LBN_SELCHANGE, &W::m_listId, &W::OnListPick),
        M::ControlOf(LBN_SETFOCUS, &W::m_listId, &W::OnListSetFocus),
    });
    return &map;
}

void ZozuZavadavVirtualListContainer::OnListPick()
{
    if (!m_list)
        return;
    // Keys start at 1; a lower value posts nothing.
    if (const int key = m_list->GetSelectedKey(); key > 0)
        if (CWnd* parent = GetParent())
            parent->PostMessage(ZZM_OPENFINDITEM, 0, key);
}

void ZozuZavadavVirtualListContainer::OnListSetFocus()
{
    if (!m_list)
        return;
    BringWindowToTop();
    m_list->SetFocus();
}

void ZozuZavadavVirtualListContainer::ResetList(int count)
{
    if (!m_list || !m_list->GetSafeHwnd())
        return;
    m_list->LayoutItems(0, TRUE);
    m_list->SetScrollPos(SB_VERT, 0, TRUE);
    // Positions count from 0: 200 items give the range 0 to 199, and an empty list gives 0 to 0.
    m_list->SetScrollRange(SB_VERT, 0, count > 0 ? count - 1 : 0, TRUE);
}

void ZozuZavadavVirtualListContainer::ClearFilter()
{
    if (!m_source)
        return;
    m_source->ClearFilter();
    ResetList(m_source->GetTotal());
}

void ZozuZavadavVirtualListContainer::SetFilter(const LONG* offsets, LONG count)
{
    if (!m_source)
        return;
    // The source starts its cache again at the filter's first record.
    m_source->SetFilter(offsets, count);
    // Null offsets count as an empty list, as they do in the source.
    ResetList(offsets ? count : 0);
}
