/*
 * Creates, moves, shows and hides the four windows of the find list together, and turns typed text
 * into a key to scroll to. Search reads the edit line, SearchKey picks a key from the text or,
 * when that is empty, from the filter, and the list scrolls there. Search and ItemOfKey both turn
 * away keys that are not above 0. Create hands the item source to the list, and later calls borrow
 * it back from there.
 */
#include "browser/ZozuZavadavFindPanel.h"

#include "browser/cjlvdata.h"
#include "browser/rules/ZozuZavadavFilter.h"
#include "browser/rules/ZozuZavadavLayout.h"
#include "platform/ui/EditDefs.h"

namespace {

constexpr UINT kCloseBitmaps[] = {7296, 7295};

} // namespace

ZozuZavadavFindPanel::ZozuZavadavFindPanel() : m_closeButton(FALSE) {}

void ZozuZavadavFindPanel::Create(CPoint origin, CWnd* parent, const Ids& ids, CFont* font,
                                  std::unique_ptr<CJlVirtualData> source)
{
    using zozu::PanelControl;
    const auto created = [&](PanelControl control) { return zozu::PlaceOf(control, origin, 0).created; };
    m_list.Create(created(PanelControl::FindList), parent, ids.list, std::move(source));
    m_list.ShowWindow(SW_SHOW);
    m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_CENTER, created(PanelControl::EditLine), parent, ids.edit);
    m_edit.SetFont(font);
    m_backdrop.Create(created(PanelControl::Backdrop), parent, ids.backdrop);
    m_closeButton.CreateAt(ids.close, created(PanelControl::CloseFindButton).TopLeft(), parent, kCloseBitmaps[0],
                           kCloseBitmaps[1]);
}

void ZozuZavadavFindPanel::Move(CPoint origin)
{
    using zozu::PanelControl;
    const auto move = [&](CWnd& window, PanelControl control, UINT extra) {
        const CPoint corner = zozu::PlaceOf(control, origin, 0).moved;
        if (window.GetSafeHwnd())
            window.SetWindowPos(&CWnd::wndTop, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | extra);
    };
    move(m_list, PanelControl::FindList, 0);
    move(m_backdrop, PanelControl::Backdrop, 0);
    move(m_closeButton, PanelControl::CloseFindButton, 0);
    // SWP_FRAMECHANGED makes the system work out the edit line's frame again, even though its size
    // is unchanged.
    move(m_edit, PanelControl::EditLine, SWP_FRAMECHANGED);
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
    // The backdrop and then the close button are raised after the list and the edit line, so the
    // button ends on top of the four.
    m_backdrop.ShowWindow(SW_SHOW);
    m_backdrop.BringWindowToTop();
    m_closeButton.ShowWindow(SW_SHOW);
    m_closeButton.BringWindowToTop();
}

void ZozuZavadavFindPanel::Hide()
{
    // Windows not yet created are passed over, so hiding works at any time.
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

void ZozuZavadavFindPanel::ShowFirstItem(const ZozuZavadavFilter& filter)
{
    CJlVirtualData* source = m_list.GetSource();
    // The filter is asked first, so a filter that opens no list leaves the line empty instead of
    // naming whatever the source has under key 1.
    const std::optional<Item> first =
        source && filter.OpensFindList() ? ItemOfKey(*source, 1) : std::nullopt;
    CString title = first ? first->title : CString();
    title.TrimRight();
    ShowPicked(title);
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
    // With key 0 the list keeps its present scroll position.
    if (const int key = SearchKey(*source, text, filter); key > 0)
        list->ScrollToItem(key);
}

int ZozuZavadavFindPanel::SearchKey(CJlVirtualData& source, const CString& text, const ZozuZavadavFilter& filter)
{
    const CString wanted = text.Left(kLongestSearchText);
    // Typed text goes straight to the source; the filter passed in is consulted only when the text
    // is empty.
    if (!wanted.IsEmpty())
        return source.FindString(wanted);
    if (filter.IsEverything()) {
        source.FillCache(0);
        return source.FindString("");
    }
    // Without this test, front() below would be called on an empty container.
    if (filter.Offsets().empty())
        return 0;
    source.FillCache(filter.Offsets().front());
    source.CacheItem(0);
    // The cache has just been filled from the filter's first offset, so the first item is the one
    // to scroll to.
    return 1;
}

std::optional<ZozuZavadavFindPanel::Item> ZozuZavadavFindPanel::ItemOfKey(CJlVirtualData& source, int key)
{
    TV_ITEM item{};
    item.hItem = HandleOfKey(key);
    if (key <= 0 || !source.GetItem(&item))
        return std::nullopt;
    // An item without text gets an empty title, which still differs from the nullopt of an item
    // that was not found.
    return Item{static_cast<DWORD>(item.lParam), CString(item.pszText ? item.pszText : "")};
}
