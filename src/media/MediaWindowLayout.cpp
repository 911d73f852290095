// CMediaResourceMainWin: the layout of its buttons, tabs, view, caption
// pane and title, and its painting.

#include "media/CMERSMWN.h"

#include "content/cgrfdoc.h"
#include "media/CGRFQTWN.h"
#include "media/CGrfSim.h"
#include "media/CMEDCAP.h"
#include "media/MediaLayout.h"
#include "media/cgrfpcwn.h"
#include "media/cmrmltab.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameServices.h"
#include "toolkit/DibResource.h"
#include "toolkit/cdib.h"

#include <algorithm>

namespace {

constexpr int kLargestTitle = 350; // tenths of a point
constexpr int kSmallestTitle = 100;
constexpr int kTitleStep = 3;
constexpr int kNoteGap = 5;
constexpr int kTileSize = 100;
constexpr UINT kTileBitmap = 7339;
// The toolbar's smallest caption width, for a window without the frame.
constexpr int kLeastCaptionWidth = 225;

constexpr COLORREF kBackground = PALETTERGB(240, 232, 227);
constexpr COLORREF kViewFrame = PALETTERGB(80, 40, 68);
constexpr COLORREF kCaptionShadow = PALETTERGB(59, 56, 53);
constexpr COLORREF kCaptionPlate = PALETTERGB(201, 191, 146);

} // namespace

int CMediaResourceMainWin::ToolbarCaptionWidth() const
{
    if (const CFrameServices* frame = FrameServicesOf(*this))
        return frame->GetToolbarCaptionWidth();
    return kLeastCaptionWidth;
}

void CMediaResourceMainWin::OnSize(UINT type, int cx, int cy)
{
    CPaletteMainWin::OnSize(type, cx, cy);
    // The size starts at (-1, -1), so the first real size gets through. A repeated size is
    // ignored, so a change of content alone needs its own call to LayOut.
    if (CSize(cx, cy) == m_size)
        return;
    m_size = CSize(cx, cy);
    LayOut();
}

// Moves whichever view exists, trying picture, movie and simulation in that order, and returns its
// rectangle in client coordinates. The flag turns false when there is none, and the rectangle is
// then only a filler.
CRect CMediaResourceMainWin::PlaceView(const MediaWindowLayout& layout, bool* placed)
{
    *placed = true;
    const CSize area = layout.area;
    if (m_pictureWindow) {
        const CRect rect = PlaceMediaView(layout, m_pictureWindow->CalcWindowSize(area.cx, area.cy));
        m_pictureWindow->MoveWindow(&rect, TRUE);
        return rect;
    }
    if (m_movieWindow) {
        const CRect rect = PlaceMediaView(layout, m_movieWindow->GetSize());
        m_movieWindow->SetWindowPos(nullptr, rect.left, rect.top, 0, 0,
                                    SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
        // The move above suppresses redrawing, so hiding and showing the window makes it paint at
        // its new place; it also leaves a hidden movie visible.
        m_movieWindow->ShowWindow(SW_HIDE);
        m_movieWindow->ShowWindow(SW_SHOW);
        return rect;
    }
    if (m_simulation) {
        const CRect rect = PlaceMediaView(layout, m_simulation->GetPreferredSize(area.cx, area.cy));
        m_simulation->Move(rect);
        return rect;
    }
    *placed = false;
    return CRect(0, 0, 100, 100);
}

// Order matters: the view is placed before the caption pane and the title because both are
// positioned from its rectangle. Calls made before the first size arrives, while the width is
// still -1, do nothing.
void CMediaResourceMainWin::LayOut()
{
    if (!GetSafeHwnd() || m_size.cx < 0)
        return;
    const int cx = m_size.cx;
    const int cy = m_size.cy;
    const MediaWindowLayout layout = LayOutMediaWindow(cx, cy, ToolbarCaptionWidth());
    const std::pair<UINT, CPoint> places[] = {
        {kMediaListButton, layout.mediaListButton}, {kLinkedArticleButton, layout.linkedArticleButton},
        {kCaptionButton, layout.captionButton},     {kOverlaysButton, layout.overlaysButton},
        {kPrintButton, layout.printButton},         {kNoteButton, layout.noteButton}};
    for (const auto& [id, point] : places) {
        if (CRollButton* button = GetButton(id); button && button->GetSafeHwnd())
            button->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The tabs go to the top of the z-order because they reach past the left column into the
    // view's area: with L 150 they span x 18 to 235, while the area starts at 192.
    for (CWnd* tab : {static_cast<CWnd*>(m_mediaListTab.get()), static_cast<CWnd*>(m_overlaysTab.get())}) {
        if (tab && tab->GetSafeHwnd())
            tab->SetWindowPos(&wndTop, layout.tabs.left, layout.tabs.top, layout.tabs.Width(), layout.tabs.Height(),
                              SWP_NOACTIVATE);
    }

    bool placed = false;
    m_viewRect = PlaceView(layout, &placed);
    if (m_captionPane && m_captionPane->GetSafeHwnd()) {
        CRect pane = PlaceCaptionPane(layout, m_viewRect, cx, cy);
        // With no view the pane is parked far outside the window rather than hidden, which leaves
        // its visible state untouched.
        if (!placed)
            pane.OffsetRect(-10000, -10000);
        m_captionPane->MoveWindow(&pane, TRUE);
    }
    // A title size of 0 tells OnPaint to draw no title.
    if (placed && m_document)
        FitTitle(layout, m_viewRect);
    else
        m_titleSize = 0;
    // The repaint starts at L + 38 to take in the frame, which lies 4 pixels outside a view at L +
    // 42.
    const CRect changed(layout.left + 38, 0, cx, cy);
    InvalidateRect(&changed, TRUE);
}

// Looks for a type size at which the wrapped title fits the box's height, centres the text both
// ways and puts the note icon to its left. The caller must have checked that there is a document.
void CMediaResourceMainWin::FitTitle(const MediaWindowLayout& layout, const CRect& view)
{
    CRect box = MediaTitleBox(layout, view);
    CRect icon;
    if (m_hasNotes && m_noteIcon.GetSafeHwnd()) {
        m_noteIcon.GetWindowRect(&icon);
        box.left += icon.Width() + kNoteGap;
    }
    const CString title = m_document->GetTitle();
    CClientDC dc(this);
    bool fitted = false;
    int size = kLargestTitle;
    // The sizes measured are 350, 347 and so on down to 101; 98 ends the loop unmeasured.
    while (!fitted && size > kSmallestTitle) {
        CFont font;
        font.CreatePointFont(size, "Arial", &dc);
        CFont* previous = dc.SelectObject(&font);
        CRect measured(box.left, box.top, box.right, box.top);
        dc.DrawText(title, &measured, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        // The font must leave the DC before the end of the pass destroys it.
        dc.SelectObject(previous);
        if (measured.Height() <= box.Height()) {
            fitted = true;
            // A 300 by 50 text in a box of 592 by 68 at (188, 2) gets its corner at (334, 11).
            m_titleRect = CRect(CPoint(box.left + (box.Width() - measured.Width()) / 2,
                                       box.top + (box.Height() - measured.Height()) / 2),
                                measured.Size());
        }
        size -= kTitleStep;
    }
    // Text too tall at each size tried takes the whole box, and DrawText clips what runs over.
    if (!fitted)
        m_titleRect = box;
    m_titleSize = size;
    if (m_hasNotes && m_noteIcon.GetSafeHwnd())
        m_noteIcon.SetWindowPos(nullptr, m_titleRect.left - icon.Width() - kNoteGap,
                                m_titleRect.bottom - icon.Height() - kNoteGap, 0, 0,
                                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CRect CMediaResourceMainWin::ViewFrameRect() const
{
    // A simulation without a window of its own gives its rectangle in screen coordinates, so it is
    // converted before use.
    if (!m_pictureWindow && !m_movieWindow && m_simulation && !m_simulation->GetSimulationWindow()) {
        CRect remembered = m_simulation->GetWindowRect();
        ScreenToClient(&remembered);
        return remembered;
    }
    return m_viewRect;
}

// OnPaint fills the whole client area itself, so a separate erase would only add flicker.
BOOL CMediaResourceMainWin::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

BOOL CMediaResourceMainWin::OnQueryNewPalette()
{
    if (m_movieWindow)
        return TRUE;
    return CPaletteMainWin::OnQueryNewPalette();
}

void CMediaResourceMainWin::OnPaint()
{
    CPaintDC dc(this);
    const bool viewShown = (m_pictureWindow && m_pictureWindow->IsWindowVisible()) ||
                           (m_movieWindow && m_movieWindow->IsWindowVisible()) ||
                           (m_simulation && m_simulation->IsVisible());
    RealizeOwnPalette(&dc, FALSE, viewShown ? FALSE : TRUE);
    CRect client;
    GetClientRect(&client);
    const int left = ToolbarCaptionWidth() / 2;

    // The load is tried again on each paint while it fails; meanwhile the column gets a plain
    // fill.
    if (!m_tile)
        m_tile = LoadDibResource(kTileBitmap);
    // Tiles run leftward from the column's right edge, so a partial tile is cut at the window's
    // edge: L 150 gives x 50 and -50.
    for (int x = left - kTileSize; m_tile && x + kTileSize > 0; x -= kTileSize) {
        for (int y = 0; y < client.bottom; y += kTileSize)
            m_tile->Draw(&dc, x, y);
    }
    if (!m_tile) {
        const CRect column(0, 0, left, client.bottom);
        dc.FillSolidRect(&column, kViewFrame);
    }
    const CRect rest(left, 0, client.right, client.bottom);
    dc.FillSolidRect(&rest, kBackground);

    if (m_pictureWindow || m_movieWindow || m_simulation) {
        CRect frame = ViewFrameRect();
        frame.InflateRect(4, 4);
        CBrush brush(kViewFrame);
        dc.FrameRect(&frame, &brush);
    }
    if (m_captionPane && m_captionPane->GetSafeHwnd() && m_captionPane->IsWindowVisible()) {
        CRect pane;
        m_captionPane->GetWindowRect(&pane);
        ScreenToClient(&pane);
        pane.InflateRect(3, 3);
        // The shadow must be filled before the plate, which covers all of it but a strip 3 pixels
        // wide at the right and bottom.
        CRect shadow = pane;
        shadow.OffsetRect(3, 3);
        dc.FillSolidRect(&shadow, kCaptionShadow);
        dc.FillSolidRect(&pane, kCaptionPlate);
    }
    if (m_document && m_titleSize > 0) {
        CFont font;
        font.CreatePointFont(m_titleSize, "Arial", &dc);
        CFont* previous = dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        CRect title = m_titleRect;
        dc.DrawText(m_document->GetTitle(), &title, DT_CENTER | DT_WORDBREAK);
        dc.SelectObject(previous);
    }
    CheckTabButtons();
}
