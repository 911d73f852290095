/*
 * Implements the panels behind the search and dictionary tabs: hidden child windows that paint one
 * colour and hold text handed over by other windows. A request stores its text first, then sends
 * the toolbar command to the frame, and shows the tab itself only if the command left it hidden.
 * The stored text stays until the next request replaces it.
 */
#include "shell/TabWindowBases.h"

#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameMessages.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CTabPanelWnd, CGenericTabWin)
IMPLEMENT_DYNAMIC(CSearchTabWinBase, CTabPanelWnd)
IMPLEMENT_DYNAMIC(CDictionaryTabWinBase, CTabPanelWnd)

namespace {

constexpr CSize kTabSize{213, 402};
constexpr WORD kPanelColour = 58;

// Sends the toolbar command that brings the tab over the current main
// window, then shows the tab when the command left it hidden.
void BringTabForward(CWnd& tab, UINT command)
{
    // SendMessage returns only after the frame has handled the command, so the visibility test
    // below sees its effect. A tab without a window is left alone.
    if (CWnd* frame = FrameOf(tab))
        frame->SendMessage(WM_COMMAND, command, 0);
    if (tab.GetSafeHwnd() && !tab.IsWindowVisible())
        tab.ShowWindow(SW_SHOW);
}

} // namespace

CTabPanelWnd::~CTabPanelWnd()
{
    DestroyWindow();
}

BOOL CTabPanelWnd::CreatePanel(LPCTSTR windowName, POINT point, SIZE size, CWnd* parent, UINT id)
{
    // The rectangle is the point plus the size: at (10, 20) a tab of 213 by 402 reaches to (223,
    // 422).
    return CGenericTabWin::Create(nullptr, windowName, WS_CHILD | WS_CLIPSIBLINGS, CRect(point, size), parent, id);
}

BOOL CTabPanelWnd::IsTabWindow(HWND window) const
{
    if (!window || !GetSafeHwnd())
        return FALSE;
    const CWnd* target = CWnd::FromHandle(window);
    // IsChild also accepts deeper descendants, such as the edit box inside a combo box.
    return target && (target == this || IsChild(target));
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
    // Nothing is drawn, but CPaintDC must be constructed to validate the update region, or
    // WM_PAINT would keep coming.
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

void CSearchTabWinBase::SetSearchText(std::unique_ptr<CString> text)
{
    if (!text)
        return;
    // Stored before the command goes out, so code that the command runs can already read it. Only
    // this copy stays; the passed string is freed on return.
    m_pendingText = *text;
    BringTabForward(*this, ID_TB_SEARCH);
}

BOOL CDictionaryTabWinBase::Create(POINT point, CWnd* parent)
{
    return CreatePanel("dictionary", point, kTabSize, parent, IDW_DICTIONARYTAB);
}

void CDictionaryTabWinBase::LookUpWord(const CString& word)
{
    if (word.IsEmpty())
        return;
    // Set first for the same reason as the search text; an empty word leaves the previous one in
    // place.
    m_pendingWord = word;
    BringTabForward(*this, ID_TB_DICTIONARY);
}

void CDictionaryTabWinBase::Print() {}
