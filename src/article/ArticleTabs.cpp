/*
 * Paints a tab panel as a plain area in the page colour and follows the base class's closing with
 * a message to the parent window, which then takes the focus.
 */
#include "article/ArticleTabs.h"

#include "article/rules/ArticleColours.h"
#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"
#include "shell/rules/ShellIds.h"

IMPLEMENT_DYNAMIC(CArticleTabPanel, CGenericTabWin)

CArticleTabPanel::~CArticleTabPanel()
{
    DestroyWindow();
}

BOOL CArticleTabPanel::Create(LPCTSTR name, const RECT& rect, CWnd* parent)
{
    return CGenericTabWin::Create(nullptr, name, 0, rect, parent, 0);
}

BOOL CArticleTabPanel::OnEraseBkgnd(CDC*)
{
    // Reported as erased because OnPaint fills the whole client area.
    return TRUE;
}

void CArticleTabPanel::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kPageColourRgb);
}

void CArticleTabPanel::OnClose()
{
    CGenericTabWin::OnClose();
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(VTM_TABOPENED, 0, 0);
        parent->SetFocus();
    }
}
