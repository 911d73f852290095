#include "browser/CJLLSTBX.h"

ZozuZavadavListContainer::ZozuZavadavListContainer() : m_list(std::make_unique<CListBox>()) {}

ZozuZavadavListContainer::~ZozuZavadavListContainer() { DestroyWindow(); }

BOOL ZozuZavadavListContainer::Create(const RECT& rect, CWnd* parent, UINT id)
{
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

int ZozuZavadavListContainer::AddString(const char* text) { return m_list->AddString(text); }

BOOL ZozuZavadavListContainer::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == m_listId) {
        switch (HIWORD(wParam)) {
        case LBN_SETFOCUS: BringWindowToTop(); return TRUE;
        case LBN_SELCHANGE:
            if (CWnd* parent = GetParent())
                parent->SendMessage(ZZM_CATEGORYCHANGED, 0, 0);
            return TRUE;
        default: break;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CZozuZavadavListWin::OnLButtonDblClk(UINT, CPoint) {}
