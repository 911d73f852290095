/*
 * Wraps a list box in a container window that keeps it at client size and passes its selection
 * changes to the parent. The list box object exists from construction, but its window lives only
 * between OnCreate and OnDestroy.
 */
#include "browser/CJLLSTBX.h"

#include "platform/ui/MessageMap.h"

ZozuZavadavListContainer::ZozuZavadavListContainer() : m_list(std::make_unique<CListBox>()) {}

// Destroyed here, while m_list and this class's OnDestroy can still be reached; the base
// destructor could no longer call the override.
ZozuZavadavListContainer::~ZozuZavadavListContainer() { DestroyWindow(); }

BOOL ZozuZavadavListContainer::Create(const RECT& rect, CWnd* parent, UINT id)
{
    // Stored first, because creating the window runs OnCreate, which gives the list box this id.
    m_listId = id;
    return CWnd::Create(nullptr, "ZozuZavadavListContainer", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, parent, 0);
}

int ZozuZavadavListContainer::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    if (!m_list->Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, client, this, m_listId))
        return -1;
    m_list->ShowWindow(SW_SHOW);
    return 0;
}

void ZozuZavadavListContainer::OnDestroy()
{
    m_list->DestroyWindow();
    CWnd::OnDestroy();
}

void ZozuZavadavListContainer::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // A size message may come while the list box has no window yet.
    if (m_list->GetSafeHwnd())
        m_list->MoveWindow(0, 0, cx, cy);
}

int ZozuZavadavListContainer::AddString(const char* text) { return m_list->AddString(text); }

const CMessageMap* ZozuZavadavListContainer::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CWnd::GetMessageMap(), {
        M::ControlOf(LBN_SETFOCUS, &ZozuZavadavListContainer::m_listId, &ZozuZavadavListContainer::OnListSetFocus),
        M::ControlOf(LBN_SELCHANGE, &ZozuZavadavListContainer::m_listId, &ZozuZavadavListContainer::OnListSelChange),
    });
    return &map;
}

void ZozuZavadavListContainer::OnListSetFocus()
{
    BringWindowToTop();
}

void ZozuZavadavListContainer::OnListSelChange()
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(ZZM_CATEGORYCHANGED, 0, 0);
}

void CZozuZavadavListWin::OnLButtonDblClk(UINT, CPoint) {}
