/*
 * Connects the scroll state, the document and the window of a dictionary view. The scroll state
 * decides which entries are needed and calls back into ReadBelow and ReadAbove, which position the
 * document, let the derived view read and lay out one entry, and return the lines with the offsets
 * reached. Scrolling and resizing both run through this loop. The document's cursor and entry
 * offsets are shared state, so they are set before a read and collected after it.
 */
#include "dictionary/DictionaryScrollView.h"

#include "dictionary/DictionaryViewOwner.h"
#include "dictionary/cdcdoc.h"
#include "dictionary/rules/DictionaryTabLayout.h"
#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"

CDictionaryScrollView::CDictionaryScrollView(CDictionaryViewOwner& owner, const char* windowName, UINT controlId)
    : m_owner(owner), m_windowName(windowName), m_controlId(controlId)
{
}

BOOL CDictionaryScrollView::Create(CWnd* parent)
{
    CRect client;
    parent->GetClientRect(&client);
    const CRect rect = DictionaryViewRect(client.right, client.bottom);
    return CWnd::Create(nullptr, m_windowName, WS_CHILD | WS_VSCROLL | WS_CLIPSIBLINGS, rect, parent, m_controlId);
}

int CDictionaryScrollView::OnCreate(LPCREATESTRUCT cs)
{
    if (CVTScrollWnd::OnCreate(cs) == -1)
        return -1;
    CreateFonts();
    // The bar's first range.
    SetScrollRange(SB_VERT, 0, 20, FALSE);
    return ScreenFont().GetSafeHandle() ? 0 : -1;
}

TEXTMETRIC CDictionaryScrollView::ScreenMetricsOf(CFont& font)
{
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(&font);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    // The earlier font goes back before the device context is released, so that the view's font is
    // not left selected in it.
    dc.SelectObject(previous);
    return metrics;
}

int CDictionaryScrollView::ClientWidth() const
{
    CRect client;
    // Before the window exists the rectangle stays empty and the width is 0.
    if (GetSafeHwnd())
        GetClientRect(&client);
    return client.Width();
}

int CDictionaryScrollView::GetPageRows() const
{
    if (!GetSafeHwnd())
        return 1;
    CRect client;
    GetClientRect(&client);
    return DictionaryPageRows(client.Height(), RowsTop(), RowHeight());
}

void CDictionaryScrollView::StartLines(DWORD entry)
{
    m_scroll.Start(entry, ClientWidth());
}

DictionaryEntrySource::Below CDictionaryScrollView::ReadBelow(DWORD entry)
{
    // The document is used without a test: FillBelow and DoVScroll return early when there is
    // none, before the scroll state can call back here.
    CDictionaryDoc& doc = *m_owner.GetDocument();
    doc.PositionAt(entry);
    ReadEntry(doc, false);
    Below read;
    read.endOfDictionary = doc.m_endOfDictionary;
    read.lines = LaidOutLines(true);
    // The cursor now stands behind the entry just read, which is where the next read below starts.
    read.next = doc.CursorOffset();
    read.stopped = doc.IsStopped();
    return read;
}

DictionaryEntrySource::Above CDictionaryScrollView::ReadAbove(DWORD first)
{
    CDictionaryDoc& doc = *m_owner.GetDocument();
    doc.m_currentEntryOffset = first;
    ReadEntry(doc, true);
    Above read;
    read.entry = doc.m_currentEntryOffset;
    // A backward read lowers the current entry offset when it finds an earlier entry. With first
    // at 500, an offset of 420 afterwards has its lines laid out; an offset still at 500 means
    // nothing lies above, and the lines stay empty.
    if (read.entry < first)
        read.lines = LaidOutLines(false);
    return read;
}

std::vector<CString> CDictionaryScrollView::LaidOutLines(bool below)
{
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(&ScreenFont());
    std::vector<CString> lines = LayOutRead(dc, below);
    dc.SelectObject(previous);
    return lines;
}

void CDictionaryScrollView::FilledAbove(DWORD first)
{
    // UpdateScrollBar derives the thumb's position from this offset, so it must follow the entry
    // now on top.
    m_owner.GetDocument()->m_topEntryOffset = first;
}

void CDictionaryScrollView::FillBelow()
{
    if (m_owner.GetDocument())
        m_scroll.FillBelow(GetPageRows(), *this);
}

void CDictionaryScrollView::UpdateScrollBar()
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (!doc)
        return;
    // The range is set without a redraw because SetScrollPos redraws the bar right after it.
    SetScrollRange(SB_VERT, 0, kDictionaryScrollRange, FALSE);
    SetScrollPos(SB_VERT, DictionaryScrollBarPosition(doc->GetFileLength(), doc->m_topEntryOffset));
}

void CDictionaryScrollView::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (!doc)
        return;
    switch (m_scroll.Scroll(code, GetPageRows(), *this)) {
    case DictionaryScrollOutcome::Unchanged: return;
    case DictionaryScrollOutcome::Moved:
        UpdateScrollBar();
        Invalidate(FALSE);
        return;
    case DictionaryScrollOutcome::SeekThumb:
        // The document must be moved first: SendMessage returns only after the tab has handled the
        // message, and the tab reloads from the document's new place. The lines held here are not
        // touched in this case.
        doc->SeekToFraction(static_cast<int>(position));
        if (CWnd* parent = GetParent())
            parent->SendMessage(kDictionarySwitchViewMessage, 0, 0);
        return;
    case DictionaryScrollOutcome::LookUpFirst: m_owner.LookUpFromView(kDictionaryFirstWord); return;
    case DictionaryScrollOutcome::LookUpLast: m_owner.LookUpFromView(kDictionaryLastWord); return;
    }
}

void CDictionaryScrollView::OnSize(UINT type, int cx, int cy)
{
    CVTScrollWnd::OnSize(type, cx, cy);
    // While the tab is hidden its files are closed: the lines stay as they
    // are until the next look-up.
    CDictionaryDoc* doc = m_owner.GetDocument();
    if (m_shown && doc && doc->IsFileOpen()) {
        DWORD topEntry = 0;
        // NeedsRelayout also supplies the entry on top, from which the reading restarts.
        if (m_scroll.NeedsRelayout(cx, topEntry)) {
            // The lines wrap at the old width: lay them out anew from the
            // entry on top.
            doc->LocateEntry(topEntry);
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
    // Posting lets this handler return before the tab acts on the key. The repeat count and flags
    // are packed again as the low and high words that WM_KEYDOWN carries.
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_KEYDOWN, ch, MAKELPARAM(repeatCount, flags));
}
