// The Plus window's layout, background and painting.

#include "online/cvtpmwn.h"

#include "online/cptnlib.h"
#include "onlinerules/MonthNames.h"
#include "onlinerules/PlusLayout.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPen.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/GdiConstants.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/DibResource.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

namespace {

// Entry numbers in the palette, not colours: they go through PALETTEINDEX and depend on the
// palette selected into the device context.
constexpr WORD kFrameColour = 37;
constexpr WORD kPaneFill = 43;
constexpr WORD kBackground = 47;
constexpr WORD kConnector = 10;
constexpr WORD kBannerFallback = 50;
constexpr WORD kHeadingColour = 0;
constexpr COLORREF kMonthCaptionColour = PALETTERGB(255, 255, 255);

// The month caption stands between "<<" and ">>". The longer months with
// their year are wider than that room at the caption's height, so the
// height steps down until the caption fits (never below 8 pixels).
bool CreateCaptionFont(CDC& dc, CFont& font, const CString& caption, int room)
{
    for (int height = 11; height >= 8; --height) {
        font.DeleteObject();
        if (!font.CreateFont(-height, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial"))
            return false;
        // The font must be selected to be measured. The previous one goes back at once, so that
        // the next round deletes a font no device context is using.
        CFont* previous = dc.SelectObject(&font);
        const int width = dc.GetTextExtent(caption).cx;
        dc.SelectObject(previous);
        if (width <= room)
            break;
    }
    return true;
}
constexpr COLORREF kPopupConnector = PALETTERGB(0x6D, 0x45, 0x66);
constexpr UINT kBanner = 7544;
constexpr UINT kBackgroundStrip = 7545;
// The dialog base unit height of the system's dialog font.
constexpr int kDialogUnitHeight = 16;

CSize SizeOf(const CWnd& window)
{
    CRect rect;
    // A control without a window counts as 0 by 0.
    if (window.GetSafeHwnd())
        window.GetWindowRect(&rect);
    return rect.Size();
}

// Leaves the current position at the second point, and the frame drawing continues from there with
// LineTo.
void Line(CDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void Connector(CDC& dc, const PlusConnectorLine& line, COLORREF colour)
{
    CPen pen(PS_SOLID, 2, colour);
    CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(line.start.x, line.start.y);
    dc.LineTo(line.bend.x, line.bend.y);
    dc.LineTo(line.end.x, line.end.y);
    dc.SelectObject(previous);
}

CRect Grown(CRect rect, int by)
{
    rect.InflateRect(by, by);
    return rect;
}

} // namespace

// Measures the controls, has the layout computed from those sizes, then moves panes and windows to
// match. The pane rectangles stored here are what OnPaint and the picture placement work from
// later.
void CVTPlusMainWin::OnSize(UINT type, int cx, int cy)
{
    CVTMainWin::OnSize(type, cx, cy);
    // A size message can arrive before the child windows exist; there is nothing to lay out then.
    if (!m_pages[0].GetSafeHwnd())
        return;
    CWaitCursor wait;
    PlusControlSizes sizes;
    sizes.dialogUnitHeight = kDialogUnitHeight;
    sizes.calendar = SizeOf(m_calendar);
    sizes.previous = SizeOf(m_previousButton);
    sizes.next = SizeOf(m_nextButton);
    sizes.chronologyClose = SizeOf(m_chronologyCloseButton);
    sizes.downloadButton = SizeOf(m_updateButton);
    sizes.picture = m_picture.GetPictureSize();
    const PlusLayout layout = LayOutPlusWindow(cx, cy, ChildRect(m_pages[0]).top, sizes);

    // Repaints a pane's old place as well as its new one, or a moved pane would leave its frame
    // behind. The rectangles are extended upwards by `above` for what is painted over the top
    // edge.
    const auto replace = [this](CRect& pane, const CRect& now, int above) {
        CRect old = pane;
        old.top -= above;
        InvalidateRect(old);
        pane = now;
        CRect fresh = pane;
        fresh.top -= above;
        InvalidateRect(fresh);
    };
    // The banner starts 7 pixels above pane A, so 10 extra cover it: a pane at 40 is repainted
    // from 30.
    replace(m_paneA, layout.paneA, 10);
    replace(m_paneB, layout.paneB, 0);
    replace(m_paneC, layout.paneC, 0);
    replace(m_paneD, layout.paneD, 0);

    // Holds back drawing until all windows have moved. Only one window at a time can be locked, so
    // the unlock at the end must be reached.
    LockWindowUpdate();
    m_calendar.MoveWindow(layout.calendar);
    m_previousButton.MoveWindow(layout.previous);
    m_nextButton.MoveWindow(layout.next);
    m_monthInBrief.MoveWindow(layout.monthInBrief);
    m_chronologyCloseButton.MoveWindow(layout.chronologyClose);
    m_updatedArticles.MoveWindow(layout.updatedArticles);
    for (CVTPlusTabWin& page : m_pages)
        page.MoveWindow(layout.pages);
    m_updatesText.MoveWindow(layout.updatesText);
    // The month list and the updates text share one rectangle, as do the three download buttons
    // below, so the layout holds whichever of them is visible.
    m_monthList.MoveWindow(layout.updatesText);
    for (CDibButton* button : {&m_updateButton, &m_downloadButton, &m_downloadAllButton})
        button->MoveWindow(layout.downloadButton);
    if (m_picture.HasPicture())
        m_picture.MoveWindow(layout.picture);
    if (CPartnerLibraryWin* popup = GetPartnerPopup()) {
        const CPoint at = GetPartnerLibraryPosition(SizeOf(*popup));
        // SWP_NOSIZE makes the two zeros for the size irrelevant.
        popup->SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    UnlockWindowUpdate();
}

BOOL CVTPlusMainWin::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    CAppPaletteDC palette(dc);
    const std::unique_ptr<CDib> strip = LoadDibResource(kBackgroundStrip);
    // A strip of no height would keep the tiling loop from ever advancing, so a plain fill takes
    // its place.
    if (!strip || strip->IsEmpty() || strip->GetHeight() <= 0) {
        dc->FillSolidRect(&client, PALETTEINDEX(kBackground));
        return TRUE;
    }
    // Tiled downwards from the top: a strip 300 high in a client area of 700 is drawn at 0, 300
    // and 600. The area to its right is filled with the plain background.
    for (int y = 0; y < client.bottom; y += strip->GetHeight())
        strip->Draw(dc, 0, y);
    const CRect rest(strip->GetWidth(), 0, client.right, client.bottom);
    dc->FillSolidRect(&rest, PALETTEINDEX(kBackground));
    // TRUE tells Windows that the background is done and needs no further erasing.
    return TRUE;
}

void CVTPlusMainWin::DrawPaneFrame(CDC& dc, const CRect& pane) const
{
    CPen pen(PS_SOLID, 2, PALETTEINDEX(kFrameColour));
    CPen* previous = dc.SelectObject(&pen);
    // The pen is 2 wide and centred on its line, so the outline is drawn 1 pixel inside the pane.
    // The fill starts 6 inside, which leaves a strip of background between the two.
    const CRect outline = Grown(pane, -1);
    Line(dc, outline.left, outline.top, outline.right, outline.top);
    dc.LineTo(outline.right, outline.bottom);
    dc.LineTo(outline.left, outline.bottom);
    dc.LineTo(outline.left, outline.top);
    dc.SelectObject(previous);
    const CRect inside = Grown(pane, -6);
    dc.FillSolidRect(&inside, PALETTEINDEX(kPaneFill));
}

void CVTPlusMainWin::DrawControlFrame(CDC& dc, const CWnd& control) const
{
    // Drawn in the parent just outside the control, whose own window would cover anything painted
    // within it.
    const CRect r = Grown(ChildRect(control), 1);
    CPen pen(PS_SOLID, 2, PALETTEINDEX(kFrameColour));
    CPen* previous = dc.SelectObject(&pen);
    Line(dc, r.left, r.top, r.right, r.top);
    dc.LineTo(r.right, r.bottom);
    dc.LineTo(r.left, r.bottom);
    dc.LineTo(r.left, r.top);
    // A second edge along the bottom and right gives a shadow. For a frame from (10,10) to
    // (110,60) it runs from (14,62) to (112,62) and up to (112,14).
    Line(dc, r.left + 4, r.bottom + 2, r.right + 2, r.bottom + 2);
    dc.LineTo(r.right + 2, r.top + 4);
    dc.SelectObject(previous);
}

// Paints from back to front: pane fills first, then connectors and control frames, then the banner
// and headings. The fills are solid, so drawing a pane later would wipe out what lies on it.
void CVTPlusMainWin::OnPaint()
{
    CPaintDC dc(this);
    CSecondPaletteDC palette(&dc, TRUE);
    DrawPaneFrame(dc, m_paneA);
    if (m_chronology.ShowsMonthInBrief())
        DrawPaneFrame(dc, m_paneB);
    DrawPaneFrame(dc, m_paneC);
    DrawPaneFrame(dc, m_paneD);

    // Zero stands for no page. The line joins the page on show to its category button, and a
    // hidden page gets none.
    if (const int shown = m_pagesShown.Shown(); shown != 0 && GetPage(shown).IsWindowVisible())
        Connector(dc, PlusPageConnector(ChildRect(GetPage(shown)), ChildRect(GetCategoryButton(shown))),
                  PALETTEINDEX(kConnector));
    if (CPartnerLibraryWin* popup = GetPartnerPopup())
        Connector(dc, PartnerConnector(ChildRect(m_categoryButtons[3]), ChildRect(*popup)), kPopupConnector);
    DrawControlFrame(dc, m_updatedArticles);
    if (m_chronology.ShowsMonthInBrief())
        DrawControlFrame(dc, m_monthInBrief);
    if (m_updatesText.IsWindowVisible())
        DrawControlFrame(dc, m_updatesText);
    if (m_monthList.IsWindowVisible())
        DrawControlFrame(dc, m_monthList);
    // Grown by 6 because DrawPaneFrame fills from 6 inside: with a picture starting at 100 the
    // pane starts at 94, the outline lies at 95 and the fill begins at 100.
    if (m_picture.IsWindowVisible())
        DrawPaneFrame(dc, Grown(ChildRect(m_picture), 6));

    const int middle = m_paneA.left + m_paneA.Width() / 2;
    if (const std::unique_ptr<CDib> banner = LoadDibResource(kBanner); banner && !banner->IsEmpty()) {
        banner->Draw(&dc, middle - 68, m_paneA.top - 7);
    } else {
        const CRect previous = ChildRect(m_previousButton);
        const CRect next = ChildRect(m_nextButton);
        // Without the banner picture a plain band from the left edge of one month button to the
        // right edge of the other lies behind the caption.
        const CRect band(previous.left, previous.top, next.right, next.bottom);
        dc.FillSolidRect(&band, PALETTEINDEX(kBannerFallback));
    }
    DrawHeadings(dc);
}

// Writes the month caption and the pane headings, placing each from the current positions of the
// controls beside it. It comes last in OnPaint, because the text is transparent and needs its
// background already painted.
void CVTPlusMainWin::DrawHeadings(CDC& dc)
{
    const CalendarMonth shown = ShownMonth();
    const CString caption = MonthCaption(shown.year, shown.month);
    // The gap between the two month buttons less 2 pixels: from 60 to 160 leaves 98 for the
    // caption.
    const int room = ChildRect(m_nextButton).left - ChildRect(m_previousButton).right - 2;
    CFont captionFont;
    CFont headingFont;
    if (!CreateCaptionFont(dc, captionFont, caption, room) ||
        !headingFont.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial"))
        return;
    dc.SetBkMode(TRANSPARENT);
    CFont* previous = dc.SelectObject(&captionFont);
    dc.SetTextColor(kMonthCaptionColour);
    dc.SetTextAlign(TA_CENTER | TA_BASELINE);
    dc.TextOut(m_paneA.left + m_paneA.Width() / 2 - 1, m_paneA.top + 7, caption);

    dc.SelectObject(&headingFont);
    dc.SetTextColor(PALETTEINDEX(kHeadingColour));
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    // Half the ascent. Added to the middle of a gap it gives a baseline that centres the capitals:
    // height 16 and descent 4 give 6, so a middle of 116 puts the baseline at 122.
    const int raise = (metrics.tmHeight - metrics.tmDescent) / 2;
    const CRect updates = ChildRect(m_updatesText);
    dc.TextOut(m_paneC.left + m_paneC.Width() / 2,
               (m_paneC.top + 4) + ((updates.top - 2) - (m_paneC.top + 4)) / 2 + raise, CString("VELTRANE UPDATES"));
    const CRect articles = ChildRect(m_updatedArticles);
    dc.SetTextAlign(TA_LEFT | TA_BASELINE);
    dc.TextOut(articles.left - 2, (m_paneD.top + 4) + ((articles.top - 2) - (m_paneD.top + 4)) / 2 + raise,
               CString("UPDATED ARTICLES"));
    if (m_chronology.ShowsMonthInBrief()) {
        // DrawText expects left and top alignment; the baseline setting used for TextOut would
        // shift the lines.
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        const CRect close = ChildRect(m_chronologyCloseButton);
        CRect band(m_paneB.left + 6, m_paneB.top + 6, close.left, ChildRect(m_monthInBrief).top - 2);
        // DT_CALCRECT rewrites the rectangle it is given, so a copy is measured and the band keeps
        // its size.
        CRect measured = band;
        dc.DrawText("THE MONTH IN BRIEF", &measured, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
        // DrawText centres vertically only for a single line, and this heading may wrap. Half the
        // spare height is therefore added to the top: 40 available and 28 needed lowers it by 6.
        band.top += (band.Height() - measured.Height()) / 2;
        dc.DrawText("THE MONTH IN BRIEF", &band, DT_WORDBREAK | DT_CENTER);
    }
    // Both fonts are destroyed on return, so neither may stay selected.
    dc.SelectObject(previous);
}
