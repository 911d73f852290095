#include "browser/ZozuZavadavChoiceLists.h"

#include "browser/ZozuZavadavLayout.h"
#include "platform/ui/ListBoxDefs.h"
#include "toolkit/ListItemAppend.h"

#include <iterator>

using List = ZozuZavadavOpenList::List;

void ZozuZavadavChoiceLists::Create(CPoint origin, CWnd* parent, const Ids& ids, CFont* font, int fontSize,
                                    int textHeight)
{
    const int h = textHeight;
    m_contentList.CVTListWindow::Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                                            LBS_NOINTEGRALHEIGHT,
                                        zozu::AtPanel(origin, 232, 78 - 9 * h, 339, 78), parent, ids.contentList);
    m_contentList.SetFontSize(fontSize);
    m_contentList.SetBorderWidth(0);
    // The item data is the choice's place in the table, which a selection
    // looks up.
    for (DWORD i = 0; i < std::size(zozu::kContentChoices); ++i)
        AppendListItem(m_contentList, zozu::kContentChoices[i].caption, i);
    m_contentCaption.Create(zozu::AtPanel(origin, 232, 61, 322, 78), parent, ids.contentCaption);
    m_contentCaption.SetText("Content");
    m_contentCaption.SetCaptionFont(font);

    m_categoryList.Create(zozu::AtPanel(origin, 32, 78 - 9 * h, 139, 78), parent, ids.categoryList);
    for (const char* name : zozu::kCategoryNames)
        m_categoryList.AddString(name);
    m_categoryList.GetListBox().SetFont(font);
    m_categoryCaption.Create(zozu::AtPanel(origin, 32, 61, 122, 78), parent, ids.categoryCaption);
    m_categoryCaption.SetText("Category");
    m_categoryCaption.SetCaptionFont(font);
    Close();
}

void ZozuZavadavChoiceLists::Move(CPoint origin, int textHeight)
{
    const auto move = [&](CWnd& window, int x, int y) {
        if (window.GetSafeHwnd())
            window.SetWindowPos(&CWnd::wndTop, origin.x + x, origin.y + y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    };
    move(m_categoryList, 32, 78 - 9 * textHeight);
    move(m_categoryCaption, 32, 61);
    move(m_contentList, 232, 78 - 9 * textHeight);
    move(m_contentCaption, 232, 61);
}

void ZozuZavadavChoiceLists::Toggle(List list)
{
    CWnd& window = list == List::Content ? static_cast<CWnd&>(m_contentList) : m_categoryList;
    CWnd& other = list == List::Content ? static_cast<CWnd&>(m_categoryList) : m_contentList;
    if (m_open.Toggle(list) == list) {
        window.ShowWindow(SW_SHOW);
        window.BringWindowToTop();
    } else {
        window.ShowWindow(SW_HIDE);
    }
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
    return selected ? m_contentList.GetItemData(selected) : 0;
}

int ZozuZavadavChoiceLists::SelectedCategoryLine() { return m_categoryList.GetListBox().GetCurSel(); }

void ZozuZavadavChoiceLists::ShowContentChoice(const zozu::ContentChoice* changed, char letter)
{
    if (changed)
        m_contentCaption.SetText(changed->caption);
    if (letter == '0')
        m_contentCaption.SetText("Content");
}

void ZozuZavadavChoiceLists::ShowCategoryChoice(bool categoryChanged, long index, char digit)
{
    if (categoryChanged)
        m_categoryCaption.SetText(CategoryText(index));
    if (digit == '0')
        m_categoryCaption.SetText("Categories");
}

void ZozuZavadavChoiceLists::RestoreContentCaption(const zozu::ContentChoice* choice)
{
    m_contentCaption.SetText(choice ? choice->caption : "All content");
}

void ZozuZavadavChoiceLists::RestoreCategoryCaption(long index) { m_categoryCaption.SetText(CategoryText(index)); }

void ZozuZavadavChoiceLists::InvalidateCaptions()
{
    m_contentCaption.Invalidate(TRUE);
    m_categoryCaption.Invalidate(TRUE);
}

CString ZozuZavadavChoiceLists::CategoryText(long index)
{
    CString text;
    m_categoryList.GetListBox().GetText(static_cast<int>(index), text);
    return text;
}
