#include "browser/ZozuZavadavFindPanel.h"

#include "browser/ZozuZavadavFilter.h"
#include "browser/ZozuZavadavLayout.h"
#include "browser/cjlvdata.h"
#include "platform/ui/EditDefs.h"

namespace {

constexpr UINT kCloseBitmaps[] = {7296, 7295};

} // namespace

ZozuZavadavFindPanel::ZozuZavadavFindPanel() : m_closeButton(FALSE) {}

void ZozuZavadavFindPanel::Create(CPoint origin, CWnd* parent, const Ids& ids, CFont* font,
                                  std::unique_ptr<CJlVirtualData> source)
{
    m_list.Create(zozu::AtPanel(origin, 67, 120, 299, 220), parent, ids.list, std::move(source));
    m_list.ShowWindow(SW_SHOW);
    m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_CENTER, zozu::AtPanel(origin, 67, 100, 299, 120), parent,
                  ids.edit);
    m_edit.SetFont(font);
    m_backdrop.Create(zozu::AtPanel(origin, 67, 219, 299, 245), parent, ids.backdrop);
    m_closeButton.CreateAt(ids.close, origin + CPoint(69, 223), parent, kCloseBitmaps[0], kCloseBitmaps[1]);
}

void ZozuZavadavFindPanel::Move(CPoint origin)
{
    const auto move = [&](CWnd& window, int x, int y, UINT extra) {
        if (window.GetSafeHwnd())
            window.SetWindowPos(&CWnd::wndTop, origin.x + x, origin.y + y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | extra);
    };
    move(m_list, 67, 119, 0);
    move(m_backdrop, 67, 218, 0);
    move(m_closeButton, 69, 221, 0);
    move(m_edit, 67, 100, SWP_FRAMECHANGED);
}

void ZozuZavadavFindPanel::Show()
{
    m_list.ShowWindow(SW_SHOW);
    m_list.BringWindowToTop();
    m_edit.Invalidate(TRUE);
    m_edit.ShowWindow(SW_SHOW);
    m_edit.BringWindowToTop();
    m_edit.SetFocus();
    m_shown = true;
    m_backdrop.ShowWindow(SW_SHOW);
    m_backdrop.BringWindowToTop();
    m_closeButton.ShowWindow(SW_SHOW);
    m_closeButton.BringWindowToTop();
}

void ZozuZavadavFindPanel::Hide()
{
    for (CWnd* window : {static_cast<CWnd*>(&m_list), static_cast<CWnd*>(&m_edit), static_cast<CWnd*>(&m_backdrop),
                         static_cast<CWnd*>(&m_closeButton)})
        if (window->GetSafeHwnd())
            window->ShowWindow(SW_HIDE);
    m_shown = false;
}

int ZozuZavadavFindPanel::SelectedKey() const
{
    CZozuZavadavTreeControl* list = m_list.GetList();
    return list ? list->GetSelectedKey() : 0;
}

void ZozuZavadavFindPanel::ShowPicked(const CString& title)
{
    if (!m_edit.GetSafeHwnd())
        return;
    m_edit.SetWindowText(title);
    m_edit.SetSel(0, -1);
}

void ZozuZavadavFindPanel::Search(const ZozuZavadavFilter& filter)
{
    CJlVirtualData* source = m_list.GetSource();
    CZozuZavadavTreeControl* list = m_list.GetList();
    if (!source || !list)
        return;
    m_edit.Invalidate(TRUE);
    CString text;
    m_edit.GetWindowText(text);
    if (const int key = SearchKey(*source, text, filter); key > 0)
        list->ScrollToItem(key);
}

int ZozuZavadavFindPanel::SearchKey(CJlVirtualData& source, const CString& text, const ZozuZavadavFilter& filter)
{
    const CString wanted = text.Left(kLongestSearchText);
    if (!wanted.IsEmpty())
        return source.FindString(wanted);
    if (filter.IsEverything()) {
        source.FillCache(0);
        return source.FindString("");
    }
    if (filter.Offsets().empty())
        return 0;
    source.FillCache(filter.Offsets().front());
    source.CacheItem(0);
    return 1;
}

bool ZozuZavadavFindPanel::CanOpen(const ZozuZavadavFilter& filter)
{
    return filter.IsEverything() || !filter.Offsets().empty();
}

std::optional<ZozuZavadavFindPanel::Item> ZozuZavadavFindPanel::ItemOfKey(CJlVirtualData& source, int key)
{
    TV_ITEM item{};
    item.hItem = HandleOfKey(key);
    if (key <= 0 || !source.GetItem(&item))
        return std::nullopt;
    return Item{static_cast<DWORD>(item.lParam), CString(item.pszText ? item.pszText : "")};
}
