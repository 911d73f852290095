/*
 * Joins a layout object, which decides which lines are on show and where, to a window that
 * measures, paints and picks them. LayoutItems and DoVScroll update the layout; OnPaint, FocusLine
 * and Pick then read its line rectangles, so a layout must have run before there is anything to
 * paint or hit. Measuring and painting each open their own device context, and select the same
 * font into it, because heights measured in another font would not fit the painted text. Item keys
 * start at 1 and indexes at 0, hence the conversions by one throughout.
 */
#include "toolkit/VTVLSTW.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVTVListWnd, CVTScrollWnd)

namespace {

constexpr COLORREF kWhite = PALETTERGB(255, 255, 255);
constexpr COLORREF kBlack = PALETTERGB(0, 0, 0);
constexpr UINT kDoubleClickCode = 2;

// Measures with whatever font the DC holds at the time, so a ListFont must already be in place. It
// keeps only a reference, and the DC has to outlive it.
class DcTextMeasure : public VListTextMeasure {
public:
    explicit DcTextMeasure(CDC& dc) : m_dc(dc) {}
    CSize GetTextExtent(const CString& text) override { return m_dc.GetTextExtent(text); }
    int GetWrappedHeight(const CString& text, int width) override
    {
        // With DT_CALCRECT nothing is drawn; DrawText extends the bottom of this zero-height
        // rectangle to fit the wrapped text.
        CRect r(0, 0, width, 0);
        m_dc.DrawText(text, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOCLIP);
        return r.Height();
    }

private:
    CDC& m_dc;
};

// Selects Arial at a point size into a DC for the length of a scope.
class ListFont {
public:
    ListFont(CDC& dc, int pointSize) : m_dc(dc)
    {
        // CreatePointFont counts in tenths of a point, so the default of 90 gives 9 points at the
        // DC's resolution.
        m_font.CreatePointFont(pointSize, "Arial", &dc);
        m_previous = dc.SelectObject(&m_font);
    }
    // Puts the old font back before m_font is destroyed, since a GDI font must not be deleted
    // while selected. Declare a ListFont after its DC so that it goes first.
    ~ListFont()
    {
        if (m_previous)
            m_dc.SelectObject(m_previous);
    }
    ListFont(const ListFont&) = delete;
    ListFont& operator=(const ListFont&) = delete;

private:
    CDC& m_dc;
    CFont m_font;
    CFont* m_previous = nullptr;
};

void PaintText(CDC& dc, const CString& text, CRect rect, bool selected)
{
    if (selected) {
        dc.SetBkColor(kBlack);
        dc.SetTextColor(kWhite);
    }
    dc.DrawText(text, &rect, DT_WORDBREAK | DT_NOCLIP);
    // Returns the DC to black on white, so that a selected line does not colour the lines painted
    // after it.
    dc.SetBkColor(kWhite);
    dc.SetTextColor(kBlack);
}

} // namespace

CVTVListWnd::CVTVListWnd() = default;

CVTVListWnd::CVTVListWnd(CVListDataSource* source) : m_layout(source) {}

CVTVListWnd::~CVTVListWnd() = default;

BOOL CVTVListWnd::Create(DWORD style, DWORD listFlags, const RECT& rect, CWnd* parent, UINT id)
{
    m_layout.SetListFlags(listFlags);
    if (!CWnd::Create(nullptr, "Virtual List Window", style, rect, parent, id))
        return FALSE;
    m_notifyWindow = parent;
    LayoutItems(0, TRUE);
    const int count = GetDataSource() ? GetDataSource()->GetCount() : 0;
    // Bar positions are item indexes: 500 items give the range 0 to 499.
    SetScrollRange(SB_VERT, 0, count - 1, TRUE);
    return TRUE;
}

CRect CVTVListWnd::ClientArea() const
{
    CRect client;
    GetClientRect(&client);
    return client;
}

// Compares the real client width with the width the frame would leave once the bar is in place. If
// the client is 200 wide and 184 is expected, the result is 16, held between 0 and the bar's
// width. After the first layout, or without WS_VSCROLL, it is 0.
int CVTVListWnd::FirstLayoutNarrowing() const
{
    if (m_laidOut || !(GetStyle() & WS_VSCROLL))
        return 0;
    const BarFrame frame = GetFrameForBars();
    const int expected = ClientRectInside(CRect(0, 0, frame.width, frame.height), frame).Width();
    return std::clamp(ClientArea().Width() - expected, 0, GetVScrollWidth());
}

int CVTVListWnd::LayoutItems(int start, BOOL invalidate)
{
    CClientDC dc(this);
    ListFont font(dc, m_pointSize);
    DcTextMeasure measure(dc);
    // FirstLayoutNarrowing must be asked before m_laidOut is set, or it would answer 0 for the
    // first layout too.
    const int first = m_layout.Layout(start, ClientArea(), measure, FirstLayoutNarrowing());
    m_laidOut = true;
    if (invalidate)
        Invalidate(TRUE);
    return first;
}

int CVTVListWnd::GetFirstVisibleIndex()
{
    return m_layout.GetFirstVisibleIndex();
}

int CVTVListWnd::GetNextVisibleKey(int key)
{
    return m_layout.GetNextVisibleKey(key);
}

int CVTVListWnd::GetPrevVisibleIndex(int key)
{
    return m_layout.GetPrevVisibleIndex(key);
}

int CVTVListWnd::GetLastVisibleIndex()
{
    return m_layout.GetLastVisibleIndex();
}

int CVTVListWnd::GetFirstVisibleKey()
{
    return m_layout.GetFirstVisibleKey();
}

// Key 5 becomes index 4, which is used for the layout start, the scroll position, the bar and the
// selection alike. The repaint requested by LayoutItems comes later, so it already shows the
// selection set at the end.
int CVTVListWnd::ScrollToItem(int key)
{
    LayoutItems(key - 1, TRUE);
    const int index = key - 1;
    m_layout.SetScrollPosition(index);
    SetScrollPos(SB_VERT, index, TRUE);
    m_layout.SetSelectedIndex(index);
    return index;
}

void CVTVListWnd::SelectTopItem()
{
    ScrollToItem(GetFirstVisibleKey());
}

int CVTVListWnd::SetFontSize(int tenths)
{
    const int previous = m_pointSize;
    m_pointSize = tenths;
    return previous;
}

int CVTVListWnd::GetSelectedKey()
{
    return m_layout.GetSelectedKey();
}

void CVTVListWnd::DoVScroll(UINT code, UINT position, CScrollBar*)
{
    int minimum = 0;
    int maximum = 0;
    GetScrollRange(SB_VERT, &minimum, &maximum);
    CClientDC dc(this);
    ListFont font(dc, m_pointSize);
    DcTextMeasure measure(dc);
    // The layout works out the new position and needs the measuring DC because wrapped lines
    // differ in height. An empty result leaves both bar and window untouched.
    const auto newPosition =
        m_layout.Scroll(code, static_cast<int>(position), minimum, maximum, ClientArea(), measure);
    if (!newPosition)
        return;
    SetScrollPos(SB_VERT, *newPosition, TRUE);
    Invalidate(TRUE);
}

void CVTVListWnd::OnPaint()
{
    CPaintDC dc(this);
    const CVirtualVisibleRectArray& lines = m_layout.Lines();
    if (lines.GetSize() == 0 || !GetDataSource())
        return;
    ListFont font(dc, m_pointSize);
    DcTextMeasure measure(dc);
    CBrush white(kWhite);
    // PatBlt with PATCOPY fills with the selected brush, so white must stay selected through the
    // whole loop.
    CBrush* previousBrush = dc.SelectObject(&white);
    const CRect client = ClientArea();
    for (int i = 0; i < lines.GetSize(); ++i) {
        const CVisibleItemRect& line = lines.GetAt(i);
        TV_ITEM item;
        item.hItem = HandleOfKey(line.key);
        // If the source cannot supply the item, the bottom stays at the line's top and the fill
        // below clears its place.
        int bottom = line.rect.top;
        if (GetDataSource()->GetItem(&item)) {
            const CRect rect(1, line.rect.top, line.rect.right, line.rect.bottom);
            const bool selected = line.key - 1 == m_layout.GetSelectedIndex();
            const VListLineText text = LayoutLineText(CString(item.pszText ? item.pszText : ""), rect.Width(), measure);
            dc.PatBlt(rect.left, rect.top, rect.Width() + 1, text.firstHeight, PATCOPY);
            PaintText(dc, text.first, CRect(rect.left, rect.top, rect.right, rect.top + text.firstHeight), selected);
            bottom = rect.top + text.firstHeight;
            if (!text.rest.IsEmpty()) {
                const CRect rest(rect.left + kContinuationIndent, bottom, rect.right, bottom + text.restHeight);
                dc.PatBlt(0, rest.top, rest.right + 1, rest.Height(), PATCOPY);
                PaintText(dc, text.rest, rest, selected);
                bottom = rest.bottom;
            }
        }
        // Whitens everything under the line just painted. This works only from top to bottom,
        // since it would wipe out lower lines painted earlier; after the last line it clears the
        // rest of the window.
        dc.PatBlt(0, bottom, client.Width(), client.bottom - bottom, PATCOPY);
    }
    // The brush is restored before `white` is destroyed, and the focus frame is drawn last so that
    // no fill covers it.
    dc.SelectObject(previousBrush);
    if (const CVisibleItemRect* line = FocusLine(); line && CWnd::GetFocus() == this)
        dc.DrawFocusRect(&line->rect);
}

const CVisibleItemRect* CVTVListWnd::FocusLine() const
{
    const CVirtualVisibleRectArray& lines = m_layout.Lines();
    if (const CVisibleItemRect* selected = lines.FindKey(m_layout.GetSelectedIndex() + 1))
        return selected;
    return lines.GetSize() > 0 ? &lines.GetAt(0) : nullptr;
}

void CVTVListWnd::OnSetFocus(CWnd* oldWnd)
{
    CVTScrollWnd::OnSetFocus(oldWnd);
    // Repaints so that the focus frame appears; OnKillFocus does the same to remove it.
    Invalidate(FALSE);
}

void CVTVListWnd::OnKillFocus(CWnd* newWnd)
{
    CVTScrollWnd::OnKillFocus(newWnd);
    Invalidate(FALSE);
}

// A click outside every line only releases the capture and keeps the selection. The double-click
// command is posted, so the owner handles it after this handler has returned; a list with id 7
// sends 0x00020007 as wParam, the code in the high word and the id in the low.
void CVTVListWnd::Pick(CPoint point, bool doubleClick)
{
    const CRect client = ClientArea();
    const CVisibleItemRect* line = client.PtInRect(point) ? m_layout.Lines().FindAt(point) : nullptr;
    if (!line) {
        ReleaseCapture();
        return;
    }
    CWnd* target = GetParent() ? GetParent() : m_notifyWindow;
    if (target) {
        m_layout.SetSelectedIndex(line->index);
        if (doubleClick)
            target->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), kDoubleClickCode),
                                reinterpret_cast<LPARAM>(GetSafeHwnd()));
    }
    ReleaseCapture();
    Invalidate(TRUE);
}

void CVTVListWnd::OnLButtonUp(UINT, CPoint point)
{
    Pick(point, false);
}

void CVTVListWnd::OnLButtonDblClk(UINT, CPoint point)
{
    Pick(point, true);
}
