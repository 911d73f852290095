#include "dictionary/DictionaryScrollView.h"

#include "dictionary/DictionaryViewOwner.h"
#include "dictionary/cdcdoc.h"
#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>

namespace {

constexpr int kViewTop = 108;

} // namespace

CDictionaryScrollView::CDictionaryScrollView(CDictionaryViewOwner& owner) : m_owner(owner) {}

BOOL CDictionaryScrollView::CreateView(CWnd* parent, const char* windowName, UINT controlId)
{
    CRect client;
    parent->GetClientRect(&client);
    const CRect rect(0, kViewTop, client.right, std::max<int>(client.bottom, kViewTop + 1));
    return CWnd::Create(nullptr, windowName, WS_CHILD | WS_VSCROLL | WS_CLIPSIBLINGS, rect, parent, controlId);
}

int CDictionaryScrollView::GetPageRows() const
{
    if (!GetSafeHwnd())
        return 1;
    CRect client;
    GetClientRect(&client);
    return std::max(1, (client.Height() - RowsTop()) / std::max(1, RowHeight()));
}

void CDictionaryScrollView::ClearLines()
{
    m_lines.clear();
    m_lineEntries.clear();
    CRect client;
    if (GetSafeHwnd())
        GetClientRect(&client);
    m_laidOutWidth = client.Width();
}

void CDictionaryScrollView::PlaceLines(const std::vector<CString>& lines, DWORD entry, bool below)
{
    const auto at = below ? m_lines.end() : m_lines.begin();
    m_lines.insert(at, lines.begin(), lines.end());
    const auto entryAt = below ? m_lineEntries.end() : m_lineEntries.begin();
    m_lineEntries.insert(entryAt, lines.size(), entry);
}

void CDictionaryScrollView::FillBelow()
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (!doc)
        return;
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(&ScreenFont());
    const int rows = GetPageRows();
    while (!m_atEnd && static_cast<int>(m_lines.size()) - m_top < rows) {
        const DWORD entry = m_nextBelow;
        doc->PositionAt(entry);
        ReadEntry(*doc, false);
        m_atEnd = doc->m_endOfDictionary;
        const std::vector<CString> more = LayOutRead(dc, true);
        PlaceLines(more, entry, true);
        m_nextBelow = doc->CursorOffset();
        if (more.empty() && doc->IsStopped())
            m_atEnd = true;
    }
    dc.SelectObject(previous);
}

bool CDictionaryScrollView::FillAbove(int& top)
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (!doc || m_firstAbove == 0)
        return false;
    OnFillingAbove(top);
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(&ScreenFont());
    while (top < 0 && m_firstAbove > 0) {
        doc->m_currentEntryOffset = m_firstAbove;
        ReadEntry(*doc, true);
        if (doc->m_currentEntryOffset >= m_firstAbove)
            break;  // no entry start before the first one: a damaged file
        m_firstAbove = doc->m_currentEntryOffset;
        const std::vector<CString> earlier = LayOutRead(dc, false);
        PlaceLines(earlier, m_firstAbove, false);
        const int added = static_cast<int>(earlier.size());
        top += added;
        OnLinesAddedAbove(added);
    }
    dc.SelectObject(previous);
    doc->m_topEntryOffset = m_firstAbove;
    return true;
}

void CDictionaryScrollView::UpdateScrollBar()
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (!doc)
        return;
    const DWORD length = doc->GetFileLength();
    const DWORD top = doc->m_topEntryOffset;
    const int position = length > top && length - top > 500
        ? static_cast<int>(static_cast<unsigned long long>(top) * 20 / length)
        : 20;
    SetScrollRange(SB_VERT, 0, 20, FALSE);
    SetScrollPos(SB_VERT, position);
}

void CDictionaryScrollView::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    const int available = static_cast<int>(m_lines.size()) - m_top;
    const int rows = GetPageRows();
    switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP: {
        int top = m_top - (code == SB_LINEUP ? 1 : rows);
        if (top < 0 && !FillAbove(top) && m_top == 0)
            return;  // the first entry of the dictionary is on top already
        m_top = std::max(top, 0);
        break;
    }
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
        if (available < rows)
            return;
        m_top += code == SB_LINEDOWN ? 1 : rows;
        FillBelow();
        m_top = std::min(m_top, static_cast<int>(m_lines.size()) - 1);
        break;
    case SB_THUMBPOSITION:
        if (CDictionaryDoc* doc = m_owner.GetDocument()) {
            doc->SeekToFraction(static_cast<int>(position));
            if (CWnd* parent = GetParent())
                parent->SendMessage(kDictionarySwitchViewMessage, 0, 0);
        }
        return;
    case SB_TOP: m_owner.LookUpFromView("a"); return;
    case SB_BOTTOM: m_owner.LookUpFromView("z-zero"); return;
    default: return;
    }
    UpdateScrollBar();
    Invalidate(FALSE);
}

void CDictionaryScrollView::OnSize(UINT type, int cx, int cy)
{
    CVTScrollWnd::OnSize(type, cx, cy);
    // While the tab is hidden its files are closed: the lines stay as they
    // are until the next look-up.
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (m_shown && doc && doc->IsFileOpen()) {
        if (!m_lineEntries.empty() && cx != m_laidOutWidth) {
            // The lines wrap at the old width: lay them out anew from the
            // entry on top.
            const int top = std::clamp(m_top, 0, static_cast<int>(m_lineEntries.size()) - 1);
            doc->LocateEntry(m_lineEntries[static_cast<std::size_t>(top)]);
            ShowFromCursor();
        } else {
            // A taller pane shows more rows: read the entries that fill them.
            FillBelow();
        }
    }
    Invalidate(TRUE);
}

void CDictionaryScrollView::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_KEYDOWN, ch, MAKELPARAM(repeatCount, flags));
}
