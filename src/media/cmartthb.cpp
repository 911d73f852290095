/*
 * Shows marked-up text as wrapped lines in a scrolling view. The markup in m_statusText is parsed
 * into items, LayoutLines wraps these into line ranges for the client width, and DrawLines paints
 * the ranges from m_topLine down into an off-screen bitmap. SetText, window creation and resizing
 * start this path, and a paint lays out again when the width has changed. m_topLine and
 * m_bottomLine bound the shown lines and move together when scrolling. m_layingOut and m_painting
 * keep a layout from starting another through the messages it causes.
 */
#include "media/cmartthb.h"

#include "content/cref.h"
#include "platform/ui/CDC.h"
#include "platform/ui/GdiConstants.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

#include <algorithm>
#include <new>

IMPLEMENT_DYNAMIC(CMiniArticleThumbnail, CTextThumbnail)

namespace {

constexpr COLORREF kRed = PALETTERGB(255, 0, 0);
constexpr COLORREF kSelectedText = PALETTERGB(0, 0, 255);
constexpr COLORREF kSelectedBackground = PALETTERGB(218, 200, 230);
constexpr int kMinimumLayoutWidth = 21;

} // namespace

CMiniArticleThumbnail::CMiniArticleThumbnail(const CReference& reference)
{
    SetReference(reference);
    m_statusText = reference.GetUrl();
}

CMiniArticleThumbnail::CMiniArticleThumbnail() = default;

CMiniArticleThumbnail::CMiniArticleThumbnail(const char* markup)
{
    if (markup)
        m_statusText = markup;
}

CMiniArticleThumbnail::~CMiniArticleThumbnail()
{
    DestroyWindow();
}

int CMiniArticleThumbnail::WholeLines(int height)
{
    // The lines are as high as the font makes them, so that the window
    // shows whole lines whatever the font's size on this screen.
    MeasureLineHeight();
    // Rounds down to a multiple of the line height: with lines of 16, a height of 100 becomes 96,
    // and one of 10 becomes 0.
    while (height > 0 && height % m_lineHeight != 0)
        --height;
    return height;
}

BOOL CMiniArticleThumbnail::CreateView(DWORD style, int x, int y, int width, int height, CWnd* parent, UINT id)
{
    // Remembers that the view was made with a bar, because ShowVerticalBar later removes and
    // restores the style itself. It is set before the window is made, since OnCreate runs inside
    // that call and already needs it.
    m_hasVerticalBar = (style & WS_VSCROLL) != 0;
    return CWnd::Create(GetWindowClass(), nullptr, style, CRect(x, y, x + width, y + height), parent, id);
}

BOOL CMiniArticleThumbnail::Create(CWnd* parent, int x, int y)
{
    // The extra 2 makes room for the thin border above and below, so the client area keeps its
    // whole lines.
    const BOOL made = CreateView(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL, x, y,
                                 kThumbnailWidth, WholeLines(kThumbnailHeight) + 2, parent, 0);
    if (made)
        SetBorderWidth(0);
    return made;
}

BOOL CMiniArticleThumbnail::CreateInRect(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateView(style, rect.left, rect.top, rect.right - rect.left, WholeLines(rect.bottom - rect.top), parent,
                      id);
}

BOOL CMiniArticleThumbnail::CreateAt(CWnd* parent, int x, int y, int width, int height)
{
    return CreateView(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL, x, y, width, WholeLines(height), parent,
                      0);
}

int CMiniArticleThumbnail::GetWidth() const
{
    CRect window;
    GetWindowRect(&window);
    return window.Width();
}

int CMiniArticleThumbnail::GetHeight() const
{
    CRect window;
    GetWindowRect(&window);
    return window.Height();
}

CFont* CMiniArticleThumbnail::Font(MarkupFont font)
{
    switch (font) {
    case MarkupFont::Bold: return GetBoldFont();
    case MarkupFont::BoldItalic: return GetBoldItalicFont();
    case MarkupFont::BoldUnderlined: return GetBoldUnderlineFont();
    case MarkupFont::Regular: break;
    }
    return GetRegularFont();
}

bool CMiniArticleThumbnail::ParseMarkup()
{
    // The line ranges are indexes into the items, so both lists are emptied together.
    m_items.clear();
    m_lines.clear();
    // Set even when parsing fails, so that later resizes do not parse the same text again and
    // repeat the message.
    m_parsed = true;
    try {
        m_items = ParseMiniArticleMarkup(m_statusText);
    } catch (const std::bad_alloc&) {
        m_items.clear();
        AfxMessageBox("Out of memory condition encountered creating Mini Article", MB_OK);
        return false;
    }
    if (m_clientWidth > 0 && m_clientHeight > 0)
        Invalidate(TRUE);
    return true;
}

int CMiniArticleThumbnail::SetText(const char* markup, BOOL shrink)
{
    m_statusText = markup ? markup : "";
    // Nothing stays selected, and no earlier item is pointed at.
    m_pressedItem = m_anchorItem = m_endItem = m_dragItem = -1;
    m_dragging = false;
    m_topLine = m_bottomLine = m_scrollPosition = 0;
    m_selectedText.Empty();
    ++m_selectionMark;
    // When memory runs out the item list is empty, so the layout only clears the lines and hides
    // the bar.
    if (!ParseMarkup()) {
        LayoutLines(FALSE);
        return -2;
    }
    // Without a window the text is just kept and parsed; OnCreate lays it out later.
    if (!GetSafeHwnd())
        return 1;
    CRect client;
    GetClientRect(&client);
    // A view shrunk to one line takes a new text as well.
    if (m_lineHeight <= client.Height() && client.Width() > 0)
        LayoutLines(shrink);
    else if (m_items.empty())
        LayoutLines(FALSE);
    return 1;
}

void CMiniArticleThumbnail::MeasureLineHeight()
{
    // A memory device context needs no window, so the height can be measured before creation, as
    // WholeLines does. The height is used as a divisor and is therefore held to at least 1; if the
    // metrics cannot be read, the earlier value stays.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* previous = dc.SelectObject(GetRegularFont());
    TEXTMETRIC metrics;
    if (dc.GetTextMetrics(&metrics))
        m_lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    if (previous)
        dc.SelectObject(previous);
}

void CMiniArticleThumbnail::ShowVerticalBar(bool shown)
{
    if (!m_hasVerticalBar || ((GetStyle() & WS_VSCROLL) != 0) == shown)
        return;
    ModifyStyle(shown ? 0 : WS_VSCROLL, shown ? WS_VSCROLL : 0,
                SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMiniArticleThumbnail::LayoutLines(BOOL shrink)
{
    // A resize made by this pass (shrinking, the bar shown or hidden) comes
    // back through WM_SIZE; the pass in progress finishes the work.
    if (m_layingOut || !GetSafeHwnd())
        return;
    m_layingOut = true;
    CRect client;
    GetClientRect(&client);
    m_clientWidth = client.Width();
    m_clientHeight = client.Height();
    if (m_items.empty()) {
        ClearLines();
        return;
    }
    MeasureLineHeight();
    WrapItems();
    m_laidOutWidth = m_clientWidth;
    const int lineCount = GetLineCount();
    m_topLine = 0;
    m_scrollPosition = 0;
    // A view of one line still shows a longer text, a line at a time.
    m_bottomLine = m_clientHeight >= lineCount * m_lineHeight ? lineCount
                                                              : std::max(1, m_clientHeight / m_lineHeight - 1);
    // The window shrinks only when more than a line's height would stay free. With a client of 200
    // and lines of 16 the limit is 184 / 16 = 11, so 10 lines shrink it and 11 do not.
    if (shrink && lineCount < (m_clientHeight - m_lineHeight) / m_lineHeight)
        ShrinkToLines(lineCount);
    const bool barNeeded = m_bottomLine < lineCount;
    // Compared before ShowVerticalBar changes the style; afterwards the difference would be gone.
    const bool barChanged = m_hasVerticalBar && ((GetStyle() & WS_VSCROLL) != 0) != barNeeded;
    ShowVerticalBar(barNeeded);
    if (barNeeded) {
        // The position is the number of the top line: 20 lines with m_bottomLine at 5 give a range
        // of 0 to 15.
        SetScrollRange(SB_VERT, 0, lineCount - m_bottomLine, FALSE);
        SetScrollPos(SB_VERT, 0, FALSE);
    }
    // Must be cleared before the second pass below, which would otherwise return at once.
    m_layingOut = false;
    if (barChanged) {
        // The client width changed with the bar: wrap again at the new width.
        LayoutLines(FALSE);
        return;
    }
    // A paint that lays out draws the new lines itself.
    if (!m_painting && m_clientWidth >= 1 && m_clientHeight >= 1) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CMiniArticleThumbnail::ClearLines()
{
    m_lines.clear();
    m_topLine = m_bottomLine = 0;
    m_laidOutWidth = m_clientWidth;
    // LayoutLines calls this with m_layingOut set, and the flag is cleared only after the bar is
    // hidden, so the resize this causes is ignored.
    ShowVerticalBar(false);
    m_layingOut = false;
    Invalidate(TRUE);
}

void CMiniArticleThumbnail::WrapItems()
{
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(GetRegularFont());
    m_lines = LayoutMiniArticle(m_items, m_clientWidth, m_lineHeight, kLeftMargin,
                                [&](const CString& text, MarkupFont font) {
                                    // Each text is measured in its own font, because bold text is
                                    // not as wide as regular text.
                                    dc.SelectObject(Font(font));
                                    return static_cast<int>(dc.GetTextExtent(text).cx);
                                });
    if (previous)
        dc.SelectObject(previous);
}

// The window shrinks to its lines (and its border), keeping its place.
void CMiniArticleThumbnail::ShrinkToLines(int lineCount)
{
    int newWidth = m_clientWidth;
    int newHeight = lineCount * m_lineHeight;
    if (GetStyle() & WS_BORDER) {
        // Three lines of 16 with a border width of 0 make a window 48 + 2 = 50 high.
        newWidth += 2 * (GetBorderWidth() + 1);
        newHeight += 2 * (GetBorderWidth() + 1);
    }
    SetWindowPos(&wndTop, 0, 0, newWidth, newHeight, SWP_NOMOVE | SWP_SHOWWINDOW);
    // OnSize ignores the resize while the layout runs, so the new client height is read here.
    CRect client;
    GetClientRect(&client);
    m_clientHeight = client.Height();
}

int CMiniArticleThumbnail::OnCreate(LPCREATESTRUCT cs)
{
    // The text thumbnail's own creation would size the window to a first
    // line; this view keeps the size it was made with.
    if (CThumbnail::OnCreate(cs) == -1)
        return -1;
    MeasureLineHeight();
    CRect client;
    GetClientRect(&client);
    m_clientWidth = client.Width();
    m_clientHeight = client.Height();
    // The first layout may shrink the new window to its text. If there is no text or parsing
    // failed, no items exist and only the bar is hidden.
    if (!m_statusText.IsEmpty() && ParseMarkup() && m_lineHeight <= m_clientHeight && m_clientWidth > 0)
        LayoutLines(TRUE);
    else if (m_items.empty())
        ShowVerticalBar(false);
    return 0;
}

void CMiniArticleThumbnail::OnSize(UINT type, int cx, int cy)
{
    CTextThumbnail::OnSize(type, cx, cy);
    // Sizes too small for a line, and those caused by a running layout, keep the present lines.
    if (type != SIZE_RESTORED || cy < m_lineHeight || cx < kMinimumLayoutWidth || m_layingOut)
        return;
    m_clientWidth = cx;
    m_clientHeight = cy;
    if (m_statusText.IsEmpty())
        return;
    if (!m_parsed && !ParseMarkup())
        return;
    LayoutLines(FALSE);
}

BOOL CMiniArticleThumbnail::OnEraseBkgnd(CDC*)
{
    // The paint fills every pixel from its own buffer.
    return TRUE;
}

void CMiniArticleThumbnail::PaintThumbnail(CDC& paint)
{
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0)
        return;
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(&paint) || !bitmap.CreateCompatibleBitmap(&paint, client.Width(), client.Height()))
        return;
    CBitmap* previous = memory.SelectObject(&bitmap);
    memory.FillSolidRect(&client, m_background);
    memory.SetBkColor(m_background);
    // DrawLines may lay out again, and the flag keeps that layout from asking for another paint in
    // the middle of this one.
    m_painting = true;
    DrawLines(&memory);
    m_painting = false;
    paint.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // The bitmap must be out of the device context before both are destroyed.
    memory.SelectObject(previous);
}

void CMiniArticleThumbnail::ApplyDisplay(CDC& dc, UINT attributes)
{
    // A value that is not set leaves the font or colour alone, while red set to false returns to
    // the normal text colour.
    const MarkupDisplay display = DisplayFor(attributes);
    if (display.font)
        dc.SelectObject(Font(*display.font));
    if (display.red)
        dc.SetTextColor(*display.red ? kRed : m_textColour);
}

CRect CMiniArticleThumbnail::ItemRowRect(std::size_t item) const
{
    const MarkupItem& it = m_items[item];
    // Items store their top within the whole text: with m_topLine at 3 and lines of 16, a top of
    // 80 lies at 32 in the view.
    const int top = it.top - m_topLine * m_lineHeight;
    return CRect(it.left, top, it.right + 1, top + m_lineHeight);
}

bool CMiniArticleThumbnail::IsItemSelected(std::size_t item) const
{
    // Selection is a matching mark, so raising m_selectionMark, as SetText does, deselects earlier
    // marked items without visiting them.
    return item < m_items.size() && m_items[item].mark == m_selectionMark;
}

void CMiniArticleThumbnail::DrawLines(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    if (client.Width() < 1 || client.Height() < 1 || m_bottomLine < 1)
        return;
    CAppPaletteDC palette(dc, TRUE);
    // Lines wrapped for another width cannot be drawn, so they are laid out first, which also
    // returns the view to the top. A change of height alone needs no new wrapping.
    if (client.Width() != m_laidOutWidth || m_clientHeight == 0) {
        LayoutLines(FALSE);
        if (m_bottomLine < 1)
            return;
    } else {
        m_clientHeight = client.Height();
    }
    CFont* previous = dc->SelectObject(GetRegularFont());
    dc->FillSolidRect(&client, m_background);
    dc->SetTextColor(m_textColour);
    dc->SetBkColor(m_background);
    const int lineCount = GetLineCount();
    // Two lines beyond m_bottomLine are drawn to fill the view. A client of 100 with lines of 16
    // sets it to 100 / 16 - 1 = 5 for a longer text, and 7 lines cover 112.
    for (int line = m_topLine; line < m_bottomLine + 2 && line < lineCount; ++line) {
        const MarkupLineRange& range = m_lines[static_cast<std::size_t>(line)];
        const int y = (line - m_topLine) * m_lineHeight;
        for (std::size_t i = range.first; i <= range.last && i < m_items.size(); ++i) {
            const MarkupItem& item = m_items[i];
            // An item without attributes or bits keeps the font selected before it.
            if (item.attributes != 0 || item.startBits != 0 || item.endBits != 0)
                ApplyDisplay(*dc, item.attributes);
            if (IsItemSelected(i)) {
                dc->SetTextColor(kSelectedText);
                dc->SetBkColor(kSelectedBackground);
            }
            dc->TextOut(item.left, y, item.text);
            // The colours are reset after each item, so neither red nor the selection runs on into
            // the next one.
            dc->SetTextColor(m_textColour);
            dc->SetBkColor(m_background);
        }
    }
    if (previous)
        dc->SelectObject(previous);
}

void CMiniArticleThumbnail::Shift(int lines)
{
    // The step is not checked here; the callers limit it to the lines that exist.
    m_scrollPosition += lines;
    m_topLine += lines;
    m_bottomLine += lines;
    SetScrollPos(SB_VERT, m_scrollPosition, TRUE);
    Invalidate(TRUE);
    UpdateWindow();
}

void CMiniArticleThumbnail::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    CRect client;
    GetClientRect(&client);
    // Dragging the thumb moves the lines and the bar but not m_scrollPosition, so it is read back
    // from the bar first.
    m_scrollPosition = GetScrollPos(SB_VERT);
    const int lineCount = GetLineCount();
    const int shown = m_bottomLine - m_topLine;
    const int usable = (client.Height() - m_lineHeight) / m_lineHeight;
    switch (code) {
    case SB_LINEUP:
        if (m_scrollPosition >= 1)
            Shift(-1);
        break;
    case SB_LINEDOWN:
        if (m_bottomLine < lineCount)
            Shift(1);
        break;
    case SB_PAGEUP:
        if (const int by = std::min(m_scrollPosition, shown); by > 0)
            Shift(-by);
        break;
    case SB_PAGEDOWN: {
        // The last page is cut short. With 20 lines, 5 shown and 5 usable, position 12 would pass
        // 15, so the view moves by 20 - 5 - 12 = 3.
        const int by = m_scrollPosition + shown > lineCount - usable ? lineCount - usable - m_scrollPosition : shown;
        if (by > 0)
            Shift(by);
        break;
    }
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        // Compared with the line on top: a press on the line the thumb is
        // dragged to must not keep the view from following it.
        const int line = static_cast<int>(position);
        if (line != m_topLine) {
            m_topLine = line;
            m_bottomLine = line + shown;
            SetScrollPos(SB_VERT, line, TRUE);
            Invalidate(TRUE);
            UpdateWindow();
        }
        break;
    }
    case SB_TOP:
        m_scrollPosition = m_topLine = 0;
        m_bottomLine = shown;
        SetScrollPos(SB_VERT, 0, TRUE);
        Invalidate(TRUE);
        UpdateWindow();
        break;
    case SB_ENDSCROLL:
        m_scrollPosition = GetScrollPos(SB_VERT);
        break;
    default:
        break;
    }
}

BOOL CMiniArticleThumbnail::OnMouseWheel(UINT, short delta, CPoint)
{
    const UINT code = delta > 0 ? SB_LINEUP : SB_LINEDOWN;
    // Each wheel message moves up to three lines whatever the size of delta; DoVScroll stops at
    // either end.
    for (int step = 0; step < 3; ++step)
        DoVScroll(code, 0, nullptr);
    return TRUE;
}
