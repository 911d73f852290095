/*
 * Builds two caption-and-list pairs and keeps their windows in step with m_open, which records the
 * open list. Create makes the lists at a provisional height, fits them to whole lines and closes
 * them; Move later places everything from the panel corner without changing sizes. Toggle and the
 * closing methods change visibility and m_open together, so hiding a list by another route would
 * leave IsOpen out of date.
 */
#include "browser/ZozuZavadavChoiceLists.h"

#include "browser/rules/ZozuZavadavLayout.h"
#include "platform/ui/ListBoxDefs.h"
#include "toolkit/ListItemAppend.h"

#include <algorithm>
#include <iterator>

using List = ZozuZavadavOpenList::List;

namespace {

constexpr int kShownLines = 9;

// The height of `frame` (the list itself, or the window around it) at
// which the first lines of `list` show whole: their own heights and the
// frame's border.
int WholeLinesHeight(CListBox& list, CWnd& frame)
{
    int lines = 0;
    for (int i = 0; i < std::min(kShownLines, list.GetCount()); ++i)
        lines += list.GetItemHeight(i);
    CRect window;
    CRect client;
    frame.GetWindowRect(&window);
    frame.GetClientRect(&client);
    // Window height less client height is what the border takes: nine lines of 16 in a window 100
    // high with a client of 98 give 144 + 100 - 98 = 146.
    return lines + window.Height() - client.Height();
}

// A list's bottom-left corner: the list as the layout places it with no
// height.
CPoint ListBottomLeft(zozu::PanelControl control, CPoint origin)
{
    return zozu::PlaceOf(control, origin, 0).moved;
}

} // namespace

void ZozuZavadavChoiceLists::Create(CPoint origin, CWnd* parent, const Ids& ids, CFont* font, int fontSize,
                                    int textHeight)
{
    using zozu::PanelControl;
    const auto created = [&](PanelControl control) { return zozu::PlaceOf(control, origin, textHeight).created; };
    m_contentList.CVTListWindow::Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                                            LBS_NOINTEGRALHEIGHT,
                                        created(PanelControl::ContentList), parent, ids.contentList);
    m_contentList.SetFontSize(fontSize);
    m_contentList.SetBorderWidth(0);
    // The item data is the choice's place in the table, which a selection
    // looks up.
    for (DWORD i = 0; i < std::size(zozu::kContentChoices); ++i)
        AppendListItem(m_contentList, zozu::kContentChoices[i].caption, i);
    m_contentCaption.Create(created(PanelControl::ContentCaption), parent, ids.contentCaption);
    m_contentCaption.SetText("Content");
    m_contentCaption.SetCaptionFont(font);

    m_categoryList.Create(created(PanelControl::CategoryList), parent, ids.categoryList);
    for (const char* name : zozu::kCategoryNames)
        m_categoryList.AddString(name);
    m_categoryList.GetListBox().SetFont(font);
    m_categoryCaption.Create(created(PanelControl::CategoryCaption), parent, ids.categoryCaption);
    m_categoryCaption.SetText("Category");
    m_categoryCaption.SetCaptionFont(font);
    // Fitting waits until both lists have their lines and fonts, since the heights are measured
    // from them.
    FitListsToTheirLines();
    // Both lists were created visible, so they have to be hidden before the panel is first used.
    Close();
}

void ZozuZavadavChoiceLists::FitListsToTheirLines()
{
    const auto fit = [](CWnd& window, int height) {
        CRect rect;
        window.GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates, while a child window is placed in its
        // parent's client coordinates.
        if (CWnd* parent = window.GetParent())
            parent->ScreenToClient(&rect);
        // The bottom edge stays and the top moves: a list from 100 to 260 fitted to a height of
        // 146 then runs from 114 to 260.
        window.SetWindowPos(nullptr, rect.left, rect.bottom - height, rect.Width(), height,
                            SWP_NOZORDER | SWP_NOACTIVATE);
    };
    if (m_contentList.GetSafeHwnd())
        fit(m_contentList, WholeLinesHeight(m_contentList, m_contentList));
    if (m_categoryList.GetSafeHwnd())
        fit(m_categoryList, WholeLinesHeight(m_categoryList.GetListBox(), m_categoryList));
}

void ZozuZavadavChoiceLists::HangAbove(CWnd& list, CPoint bottomLeft)
{
    if (!list.GetSafeHwnd())
        return;
    CRect rect;
    list.GetWindowRect(&rect);
    // SWP_NOSIZE ignores the two zeros, so the fitted height survives; a bottom at 300 and a
    // height of 146 put the top at 154.
    list.SetWindowPos(&CWnd::wndTop, bottomLeft.x, bottomLeft.y - rect.Height(), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

void ZozuZavadavChoiceLists::Move(CPoint origin)
{
    using zozu::PanelControl;
    const auto move = [&](CWnd& window, PanelControl control) {
        const CPoint corner = zozu::PlaceOf(control, origin, 0).moved;
        if (window.GetSafeHwnd())
            window.SetWindowPos(&CWnd::wndTop, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    };
    // Each step raises its window to the top, so the order of these four calls also sets their
    // stacking, with the Content caption ending highest.
    HangAbove(m_categoryList, ListBottomLeft(PanelControl::CategoryList, origin));
    move(m_categoryCaption, PanelControl::CategoryCaption);
    HangAbove(m_contentList, ListBottomLeft(PanelControl::ContentList, origin));
    move(m_contentCaption, PanelControl::ContentCaption);
}

void ZozuZavadavChoiceLists::Toggle(List list)
{
    CWnd& window = list == List::Content ? static_cast<CWnd&>(m_contentList) : m_categoryList;
    CWnd& other = list == List::Content ? static_cast<CWnd&>(m_categoryList) : m_contentList;
    // Toggle answers with the list that is open after the press: `list` itself when it has just
    // opened, something else when the press closed it.
    if (m_open.Toggle(list) == list) {
        window.ShowWindow(SW_SHOW);
        window.BringWindowToTop();
        // The open list takes the keys: arrows move in it, Escape closes it.
        if (list == List::Content)
            m_contentList.SetFocus();
        else
            m_categoryList.GetListBox().SetFocus();
    } else {
        window.ShowWindow(SW_HIDE);
    }
    // Hidden whichever way the press went, which keeps the two lists from showing together.
    other.ShowWindow(SW_HIDE);
}

void ZozuZavadavChoiceLists::Close()
{
    if (m_contentList.GetSafeHwnd())
        m_contentList.ShowWindow(SW_HIDE);
    if (m_categoryList.GetSafeHwnd())
        m_categoryList.ShowWindow(SW_HIDE);
    m_open.Close();
}

void ZozuZavadavChoiceLists::CloseContent()
{
    m_contentList.ShowWindow(SW_HIDE);
    // Cleared only when it names this list; otherwise an open Category list would be forgotten
    // while still on screen.
    if (m_open.IsOpen(List::Content))
        m_open.Close();
}

void ZozuZavadavChoiceLists::CloseCategory()
{
    m_categoryList.ShowWindow(SW_HIDE);
    if (m_open.IsOpen(List::Category))
        m_open.Close();
}

DWORD ZozuZavadavChoiceLists::SelectedContentLine()
{
    const HTREEITEM selected = m_contentList.GetSelection();
    // The first line's item data is also 0, so a caller cannot tell it from no selection.
    return selected ? m_contentList.GetItemData(selected) : 0;
}

int ZozuZavadavChoiceLists::SelectedCategoryLine() { return m_categoryList.GetListBox().GetCurSel(); }

void ZozuZavadavChoiceLists::InvalidateCaptions()
{
    m_contentCaption.Invalidate(TRUE);
    m_categoryCaption.Invalidate(TRUE);
}
