// The browser window's find list: opening and closing it, the prefix search
// that follows typing after a pause, and a thumbnail for a picked item.

#include "browser/cjlmnwn.h"

#include "content/creffact.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/vtapp.h"

namespace {

constexpr UINT kSearchPause = 300; // ms
constexpr int kLongestSearchText = 99;
constexpr const char* kEmptyFilterMessage = "There are no items in the data base which meet the filtered criteria";

} // namespace

void CZozuZavadavMainWin::OnFindList()
{
    HideLists();
    const bool everything = m_contentLetter == '0' && m_categoryDigit == '0';
    if (!everything && m_filterOffsets.empty()) {
        ShowMessage(kEmptyFilterMessage, 0);
        return;
    }
    m_findList.ShowWindow(SW_SHOW);
    m_findList.BringWindowToTop();
    m_edit.Invalidate(TRUE);
    m_edit.ShowWindow(SW_SHOW);
    m_edit.BringWindowToTop();
    m_edit.SetFocus();
    m_findListShown = true;
    m_backdrop.ShowWindow(SW_SHOW);
    m_backdrop.BringWindowToTop();
    m_closeButton.ShowWindow(SW_SHOW);
    m_closeButton.BringWindowToTop();
}

void CZozuZavadavMainWin::OnHideFindList() { HideFindList(); }

void CZozuZavadavMainWin::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    if (ch != VK_RETURN) {
        m_searchTimer = SetTimer(kSearchTimerId, kSearchPause);
        return;
    }
    // Enter opens the line selected before the key; with none selected
    // there is nothing to open.
    if (CZozuZavadavTreeControl* list = m_findList.GetList())
        if (const int key = list->GetSelectedKey(); key > 0)
            PostMessage(ZZM_OPENFINDITEM, 0, key);
    if (m_searchTimer != 0) {
        KillTimer(m_searchTimer);
        PrefixSearch();
    }
    (void)repeatCount;
    (void)flags;
}

void CZozuZavadavMainWin::OnTimer(UINT_PTR id)
{
    if (id != kSearchTimerId) {
        CVTMainWin::OnTimer(id);
        return;
    }
    KillTimer(m_searchTimer);
    PrefixSearch();
}

void CZozuZavadavMainWin::PrefixSearch()
{
    CJlVirtualData* source = m_findList.GetSource();
    CZozuZavadavTreeControl* list = m_findList.GetList();
    if (!source || !list)
        return;
    m_edit.Invalidate(TRUE);
    CString text;
    m_edit.GetWindowText(text);
    text = text.Left(kLongestSearchText);
    int key = 0;
    if (!text.IsEmpty()) {
        key = source->FindString(text);
    } else if (m_contentLetter == '0' && m_categoryDigit == '0') {
        source->FillCache(0);
        key = source->FindString("");
    } else if (!m_filterOffsets.empty()) {
        source->FillCache(m_filterOffsets.front());
        source->CacheItem(0);
        key = 1;
    }
    if (key > 0)
        list->ScrollToItem(key);
}

LRESULT CZozuZavadavMainWin::OnOpenFindItem(WPARAM, LPARAM lParam)
{
    CJlVirtualData* source = m_findList.GetSource();
    CVTApp* app = CVTApp::Get();
    CReferenceFactory* references = app ? app->GetReferenceFactory() : nullptr;
    if (!source || !references || lParam <= 0)
        return 1;
    TV_ITEM item{};
    item.hItem = HandleOfKey(static_cast<int>(lParam));
    if (!source->GetItem(&item))
        return 1;
    CString title(item.pszText ? item.pszText : "");
    title.TrimRight();
    if (const std::unique_ptr<CReference> reference = references->CreateReference(static_cast<DWORD>(item.lParam),
                                                                                  title))
        AddThumbnail(*reference);
    PushHistoryEntry();
    return 1;
}
