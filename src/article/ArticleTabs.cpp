#include "article/ArticleTabs.h"

#include "article/ArticleColours.h"
#include "article/cartmnwn.h"
#include "content/cartdoc.h"
#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"
#include "shell/ShellIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CArticleTabPanel, CGenericTabWin)

namespace {

constexpr int kEntryHeight = 16;
// The quick-facts list's top, below the caption rule.
constexpr int kListTop = 27;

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

int CArticleOutlineWin::Fill(const CArticleDocument& document)
{
    SetEntries(document.GetSectionTitles());
    return document.GetSectionCount();
}

int CRelatedArticlesWin::Fill(const CArticleDocument& document)
{
    SetEntries(document.GetRelatedArticleTitles());
    return document.GetRelatedArticleCount();
}

int CQuickFactsWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CArticleTabPanel::OnCreate(cs) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0,
                  CRect(0, kListTop, client.right, std::max<int>(kListTop, client.bottom)), this, kListId);
    return 0;
}

void CQuickFactsWin::OnSize(UINT type, int cx, int cy)
{
    CArticleTabPanel::OnSize(type, cx, cy);
    if (m_list.GetSafeHwnd())
        m_list.MoveWindow(0, kListTop, cx, std::max(0, cy - kListTop));
}

int CQuickFactsWin::Fill(const CArticleDocument& document)
{
    if (!m_list.GetSafeHwnd())
        return document.GetTableCount();
    m_list.DeleteAllItems();
    const std::unique_ptr<CStringArray> titles = document.GetTableTitles();
    for (int i = 0; titles && i < titles->GetSize(); ++i) {
        CString title = titles->GetAt(i);
        title.Trim();
        TV_INSERTSTRUCT insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<LPSTR>(title.GetString());
        insert.item.lParam = static_cast<LPARAM>(kTableItem + static_cast<DWORD>(i));
        m_list.InsertItem(&insert);
    }
    return document.GetTableCount();
}

BOOL CQuickFactsWin::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == kListId && header->code == NM_DBLCLK) {
        const DWORD data = m_list.GetItemData(m_list.GetItemAt(m_list.GetCurSel()));
        // Kind 1 (a table) in the upper word.
        if (data >> 16 == 1 && GetParent())
            GetParent()->PostMessage(CArticleMainWin::kShowTable, 0, static_cast<LPARAM>(data & 0xFFFF));
        return TRUE;
    }
    return CArticleTabPanel::OnNotify(wParam, lParam, result);
}

int COnlineExtrasWin::SetArticle(DWORD, CReferenceList*)
{
    SetEntries(nullptr);
    return 0;
}
