#include "article/ArticleTabs.h"

#include "article/ArticleColours.h"
#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"
#include "shell/ShellIds.h"

IMPLEMENT_DYNAMIC(CArticleTabPanel, CGenericTabWin)

namespace {

constexpr int kEntryHeight = 16;

} // namespace

CArticleTabPanel::~CArticleTabPanel()
{
    DestroyWindow();
}

BOOL CArticleTabPanel::Create(LPCTSTR name, const RECT& rect, CWnd* parent)
{
    return CGenericTabWin::Create(nullptr, name, 0, rect, parent, 0);
}

void CArticleTabPanel::SetEntries(std::unique_ptr<CStringArray> entries)
{
    m_entries = std::move(entries);
    if (GetSafeHwnd())
        Invalidate();
}

BOOL CArticleTabPanel::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CArticleTabPanel::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kPageColourRgb);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kPlainText);
    for (int i = 0; i < GetEntryCount(); ++i) {
        CRect line(client.left + 8, client.top + 4 + i * kEntryHeight, client.right - 4,
                   client.top + 4 + (i + 1) * kEntryHeight);
        if (line.bottom > client.bottom)
            break;
        dc.DrawText(m_entries->GetAt(i), &line, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
}

void CArticleTabPanel::OnClose()
{
    CGenericTabWin::OnClose();
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(VTM_TABOPENED, 0, 0);
        parent->SetFocus();
    }
}

int COnlineExtrasWin::SetArticle(DWORD, CReferenceList*)
{
    SetEntries(nullptr);
    return 0;
}
