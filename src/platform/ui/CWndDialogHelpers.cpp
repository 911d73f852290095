// CWnd: the dialog helpers over child controls.

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowState.h"

#include <cstdlib>

namespace {

// Reaches child controls through their IDs and finds the next tab stop or group member. The ID
// helpers look the control up on each call; when it is missing they do nothing or return 0. The
// two searches walk the child list in m_state in stored order, wrapping at its ends, and both use
// TakesInput to pass over hidden or disabled controls.
bool TakesInput(const WindowState* s)
{
    return s && s->IsVisible() && s->IsEnabled();
}

} // namespace

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* item = GetDlgItem(id);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    // Emptied first, so a missing control yields an empty string and length 0.
    text.Empty();
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text.GetLength();
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    SendDlgItemMessage(id, BM_SETCHECK, check, 0);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    CWnd* item = GetDlgItem(id);
    return item ? static_cast<UINT>(item->SendMessage(BM_GETCHECK, 0, 0)) : 0;
}

// Both ends are included; a checkId outside the range clears every button in it.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const
{
    if (!m_state)
        return nullptr;
    const std::vector<HWND>& items = m_state->children;
    const int count = static_cast<int>(items.size());
    int start = -1;
    for (int i = 0; i < count && control; ++i)
        if (items[static_cast<size_t>(i)] == control->m_hWnd)
            start = i;
    const int step = previous ? -1 : 1;
    // Without a known start, the seed lies one step before the wanted end: going forward, count -
    // 1 steps to 0.
    int index = start >= 0 ? start : (previous ? 0 : count - 1);
    for (int n = 0; n < count; ++n) {
        // Adding count keeps the dividend from going negative: index 0, step -1, count 4 gives 3.
        index = (index + step + count) % count;
        const WindowState* s = StateOf(items[static_cast<size_t>(index)]);
        if (TakesInput(s) && (s->style & WS_TABSTOP))
            return s->wnd;
    }
    return control;
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const
{
    const WindowState* c = StateOf(control);
    if (!m_state || !c)
        return nullptr;
    const std::vector<HWND>& items = m_state->children;
    const int count = static_cast<int>(items.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (items[static_cast<size_t>(i)] == control->m_hWnd)
            at = i;
    if (at < 0)
        return nullptr;
    // The group: from the nearest WS_GROUP item at or before `at` up to the next one.
    int first = at;
    while (first > 0 && !(StateOf(items[static_cast<size_t>(first)])->style & WS_GROUP))
        --first;
    int last = at;
    while (last + 1 < count && !(StateOf(items[static_cast<size_t>(last + 1)])->style & WS_GROUP))
        ++last;
    const int size = last - first + 1;
    int index = at;
    for (int n = 0; n < size; ++n) {
        // Wraps inside the group: first 2, size 3, index 4 going forward gives 2 + (2 + 1 + 3) % 3
        // = 2.
        index = first + ((index - first + (previous ? -1 : 1) + size) % size);
        const WindowState* s = StateOf(items[static_cast<size_t>(index)]);
        if (TakesInput(s))
            return s->wnd;
    }
    return control;
}
