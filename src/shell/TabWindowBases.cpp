#include "shell/TabWindowBases.h"

#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"
#include "shell/ShellIds.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CTabPanelWnd, CWnd)
IMPLEMENT_DYNAMIC(CSearchTabWinBase, CTabPanelWnd)
IMPLEMENT_DYNAMIC(CDictionaryTabWinBase, CTabPanelWnd)

namespace {

constexpr CSize kTabSize{213, 402};
constexpr WORD kPanelColour = 58;

} // namespace

CTabPanelWnd::~CTabPanelWnd()
{
    DestroyWindow();
}

BOOL CTabPanelWnd::CreatePanel(LPCTSTR windowName, POINT point, SIZE size, CWnd* parent, UINT id)
{
    return CWnd::Create(nullptr, windowName, WS_CHILD | WS_CLIPSIBLINGS, CRect(point, size), parent, id);
}

BOOL CTabPanelWnd::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    CAppPaletteDC palette(dc);
    dc->FillSolidRect(&client, PALETTEINDEX(kPanelColour));
    return TRUE;
}

void CTabPanelWnd::OnPaint()
{
    CPaintDC dc(this);
}

BOOL CSearchTabWinBase::Create(POINT point, CWnd* parent)
{
    return CreatePanel("TOPIC SEARCH", point, kTabSize, parent, IDW_SEARCHTAB);
}

void CSearchTabWinBase::ClearSearchEntry() {}

void CSearchTabWinBase::ToggleSearchMode()
{
    m_nSearchMode = m_nSearchMode == TopicSearch ? WordSearch : TopicSearch;
}

BOOL CDictionaryTabWinBase::Create(POINT point, CWnd* parent)
{
    return CreatePanel("dictionary", point, kTabSize, parent, IDW_DICTIONARYTAB);
}
