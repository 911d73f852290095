// The browser window's find list: opening and closing it, the prefix search
// that follows typing after a pause, and a thumbnail for a picked item.

#include "browser/cjlmnwn.h"

#include "content/creffact.h"
#include "platform/ui/VirtualKeys.h"
#include "shell/vtapp.h"

namespace {

constexpr UINT kSearchPause = 300; // ms
constexpr const char* kEmptyFilterMessage = "There are no items in the data base which meet the filtered criteria";

} // namespace

void CZozuZavadavMainWin::OnFindList()
{
    HideLists();
    if (!Filter().OpensFindList()) {
        if (!m_discMissing)
            ShowMessage(kEmptyFilterMessage, 0);
        return;
    }
    m_find.Show();
}

void CZozuZavadavMainWin::OnHideFindList() { m_find.Hide(); }

BOOL CZozuZavadavMainWin::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE && CloseOnEscape())
        return TRUE;
    if (IsCaptionOpenKey(*msg)) {
        // A focused caption opens its list as a click on it does.
        PostMessage(WM_COMMAND, static_cast<WPARAM>(CWnd::FromHandle(msg->hwnd)->GetDlgCtrlID()), 0);
        return TRUE;
    }
    return CVTMainWin::PreTranslateMessage(msg);
}

bool CZozuZavadavMainWin::IsCaptionOpenKey(const MSG& msg)
{
    const bool onCaption =
        msg.hwnd == m_choices.ContentCaption().m_hWnd || msg.hwnd == m_choices.CategoryCaption().m_hWnd;
    const bool openKey = (msg.message == WM_KEYDOWN && (msg.wParam == VK_SPACE || msg.wParam == VK_RETURN)) ||
                         (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_DOWN);
    // A key held down opens the list once instead of opening and closing it.
    return onCaption && openKey && !IsRepeatedKey(HIWORD(msg.lParam));
}

BOOL CZozuZavadavMainWin::CloseOnEscape()
{
    if (m_choices.IsOpen())
        HideLists();
    else if (m_find.IsShown())
        m_find.Hide();
    else
        return FALSE;
    // The keys come back to the browser from the window just hidden.
    SetFocus();
    return TRUE;
}

void CZozuZavadavMainWin::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    const ZozuZavadavBrowserState::Key key = ZozuZavadavBrowserState::KeyOf(ch == VK_RETURN, m_searchTimer != 0);
    if (key.startPause)
        m_searchTimer = SetTimer(kSearchTimerId, kSearchPause);
    // With no line selected there is nothing to open.
    if (const int selected = key.openSelected ? m_find.SelectedKey() : 0; selected > 0)
        PostMessage(ZZM_OPENFINDITEM, 0, selected);
    if (key.searchNow) {
        StopSearchTimer();
        m_find.Search(Filter());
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
    StopSearchTimer();
    m_find.Search(Filter());
}

void CZozuZavadavMainWin::StopSearchTimer()
{
    // No search waits once the timer is gone: Enter then only opens.
    KillTimer(m_searchTimer);
    m_searchTimer = 0;
}

LRESULT CZozuZavadavMainWin::OnOpenFindItem(WPARAM, LPARAM lParam)
{
    CJlVirtualData* source = m_find.Source();
    CVTApp* app = CVTApp::Get();
    CReferenceFactory* references = app ? app->GetReferenceFactory() : nullptr;
    if (!source || !references)
        return 1;
    std::optional<ZozuZavadavFindPanel::Item> item = ZozuZavadavFindPanel::ItemOfKey(*source, static_cast<int>(lParam));
    if (!item)
        return 1;
    // The reference keeps the title as the list stores it; the find line
    // shows it without its line end.
    CString shown = item->title;
    shown.TrimRight();
    m_find.ShowPicked(shown);
    if (const std::unique_ptr<CReference> reference = references->CreateReference(item->number, item->title))
        AddThumbnail(*reference);
    PushHistoryEntry();
    return 1;
}
