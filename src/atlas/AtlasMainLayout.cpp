// CAtlasMainWin (part): the buttons and the note icon, their places and
// those of the picture window, the locator and the panels on every size
// change, and the painting of the tiles, the ruler strip and the connector.

#include "atlas/catlegnd.h"
#include "atlas/catlocat.h"
#include "atlas/catmnwn.h"
#include "atlas/catmpsrc.h"
#include "atlas/catovlay.h"
#include "atlas/rules/AtlasLayout.h"
#include "content/cgrfdoc.h"
#include "media/CMEDCAP.h"
#include "media/cgrfpcwn.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameServices.h"

#include <algorithm>

namespace {

constexpr COLORREF kMapArea = PALETTERGB(255, 249, 224);
constexpr COLORREF kRuler = PALETTERGB(255, 255, 255);
constexpr COLORREF kConnector = PALETTERGB(114, 145, 126);
constexpr COLORREF kBarBackground = PALETTERGB(255, 249, 224);
constexpr COLORREF kBarThumb = PALETTERGB(195, 176, 108);
constexpr int kConnectorWidth = 3;
constexpr UINT kNoteIconResource = 146;
constexpr int kShortestCaption = 225;

// Bitmap resource ids of one button. A rollover of 0 means that no roll image is loaded; the other
// ids go to LoadStateBitmaps as they are, zeros included.
struct ButtonBitmaps {
    UINT command;
    UINT normal, pressed, focused, disabled, checked, rollover;
};

// In column order, then the sticky-notes and print buttons.
constexpr ButtonBitmaps kColumnBitmaps[] = {
    {CAtlasMainWin::kSearchCommand, 7262, 7260, 7261, 7263, 7261, 0},
    {CAtlasMainWin::kArticleCommand, 7254, 7252, 0, 0, 0, 0},
    {CAtlasMainWin::kZoomOutCommand, 7277, 7275, 7277, 7278, 0, 0},
    {CAtlasMainWin::kOverlaysCommand, 7266, 7264, 7265, 7267, 7265, 0},
    {CAtlasMainWin::kLegendCommand, 7258, 7256, 7257, 7259, 7257, 0},
};
constexpr ButtonBitmaps kNotesBitmaps{CAtlasMainWin::kNotesCommand, 7274, 7272, 0, 0, 0, 7273};
constexpr ButtonBitmaps kPrintBitmaps{CAtlasMainWin::kPrintCommand, 7270, 7268, 0, 7271, 0, 7269};

constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_OWNERDRAW;

CSize WindowSize(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.Size();
}

// The button starts as a one-pixel window, since its real size is known only once the bitmaps are
// loaded and SizeToContent has run. Callers measure it after this returns.
BOOL MakeButton(CDibButton& button, const ButtonBitmaps& art, CPoint at, CWnd* parent)
{
    if (!button.Create("", kButtonStyle, CRect(at.x, at.y, at.x + 1, at.y + 1), parent, art.command))
        return FALSE;
    if (!button.LoadStateBitmaps(art.normal, art.pressed, art.focused, art.disabled, art.checked))
        return FALSE;
    // The cast is unchecked: art with a rollover id must be paired with a button that really is a
    // CRollButton, as the notes and print art are here.
    if (art.rollover && !static_cast<CRollButton&>(button).LoadRollImage(art.rollover))
        return FALSE;
    button.SizeToContent();
    return TRUE;
}

void MoveTo(CWnd& window, CPoint at, CSize size)
{
    // Windows not yet created are passed over, so the layout methods can run before everything
    // exists.
    if (window.GetSafeHwnd())
        window.MoveWindow(at.x, at.y, size.cx, size.cy, TRUE);
}

} // namespace

// The horizontal measure shared by the button column, picture area, panels and painting, which
// must all use the same value to line up. OnPaint takes it as the left edge of the map area.
int CAtlasMainWin::HalfCaption() const
{
    if (const CFrameServices* frame = FrameServicesOf(*this))
        return atlaslayout::HalfCaption(frame->GetToolbarCaptionWidth());
    CRect client;
    GetClientRect(&client);
    // Without frame services a third of the client width stands in for the caption, but no less
    // than the minimum: a width of 600 gives 200, raised to 225, while 900 gives 300.
    return atlaslayout::HalfCaption(std::max(client.Width() / 3, kShortestCaption));
}

BOOL CAtlasMainWin::CreateButtons()
{
    // The column's places need the buttons' sizes: the buttons are made
    // first, then moved to their places.
    for (int i = 0; i < kColumnButtons; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (!MakeButton(m_column[n], kColumnBitmaps[i], CPoint(0, 0), this))
            return FALSE;
        m_columnSizes[n] = WindowSize(m_column[n]);
    }
    const auto places = atlaslayout::ColumnAtCreation(HalfCaption(), m_columnSizes);
    for (std::size_t n = 0; n < places.size(); ++n)
        MoveTo(m_column[n], places[n], m_columnSizes[n]);
    if (!MakeButton(m_notesButton, kNotesBitmaps, CPoint(0, 0), this))
        return FALSE;
    m_notesButtonSize = WindowSize(m_notesButton);
    if (!MakeButton(m_printButton, kPrintBitmaps, CPoint(0, 0), this))
        return FALSE;
    m_printButtonSize = WindowSize(m_printButton);
    // Needs both sizes measured above, so it runs only after the two buttons exist.
    LayoutRollButtons();
    return TRUE;
}

BOOL CAtlasMainWin::CreateStickyIcon()
{
    if (!m_noteIcon.Create("Atlas Sticky Icon", WS_CHILD | SS_ICON | SS_NOTIFY, CRect(), this, kNoteIconId))
        return FALSE;
    CWinApp* app = AfxGetApp();
    const HICON icon = app ? app->LoadIcon(kNoteIconResource) : nullptr;
    if (!icon)
        return FALSE;
    m_noteIcon.SetIcon(icon);
    // Measured after SetIcon, because an SS_ICON control takes its size from its icon and was
    // created with an empty rectangle.
    m_iconSize = WindowSize(m_noteIcon);
    return TRUE;
}

void CAtlasMainWin::OnSize(UINT type, int cx, int cy)
{
    CPaletteMainWin::OnSize(type, cx, cy);
    // A repeated size is dropped once the base class has seen it. Code that changes the layout at
    // an unchanged size has to call the layout methods itself.
    if (m_lastSize == CSize(cx, cy))
        return;
    m_lastSize = CSize(cx, cy);
    LayoutButtons();
    LayoutRollButtons();
    // Must come before PlaceStickyIcon, which reads the m_picturePosition set here.
    LayoutPictureWindow(FALSE);
    PlaceStickyIcon();
    LayoutSearchTab();
    LayoutOverlaysTab();
    LayoutLegendTab();
}

void CAtlasMainWin::LayoutButtons()
{
    CRect client;
    GetClientRect(&client);
    const auto places = atlaslayout::ColumnOnSize(HalfCaption(), client.Height(), m_columnSizes);
    for (int i = 0; i < kColumnButtons; ++i) {
        const auto n = static_cast<std::size_t>(i);
        MoveTo(m_column[n], places[n], m_columnSizes[n]);
        // The middle of the button's right edge, where DrawTabConnector joins its line: a button
        // at (10, 40) of size 60 by 30 gives (70, 55).
        m_anchors[n] = CPoint(places[n].x + m_columnSizes[n].cx, places[n].y + m_columnSizes[n].cy / 2);
    }
}

void CAtlasMainWin::LayoutRollButtons()
{
    CRect client;
    GetClientRect(&client);
    const atlaslayout::RollButtonPlaces places =
        atlaslayout::PlaceRollButtons(client, m_notesButtonSize, m_printButtonSize);
    MoveTo(m_notesButton, places.sticky, m_notesButtonSize);
    MoveTo(m_printButton, places.print, m_printButtonSize);
}

// Places the picture window and the locator, first making the picture window when `create` is set.
// Size changes pass FALSE and only move what exists. Nothing is done without a window or a
// document.
void CAtlasMainWin::LayoutPictureWindow(BOOL create)
{
    if (!GetSafeHwnd() || !m_document)
        return;
    CRect client;
    GetClientRect(&client);
    // The icon's height goes into this calculation, so m_iconSize has to be measured by
    // CreateStickyIcon beforehand.
    const atlaslayout::PictureArea area = atlaslayout::PictureAreaOf(client, HalfCaption(), m_iconSize.cy);
    if (create && !CreatePictureWindow(area.largest))
        return;
    if (m_pictureWin && m_pictureWin->GetSafeHwnd()) {
        // The picture window works out its own size from the largest one allowed, and its position
        // is then derived from that size.
        const CSize size = m_pictureWin->CalcWindowSize(area.largest.cx, area.largest.cy);
        m_picturePosition = atlaslayout::PicturePosition(area.area, size);
        MoveTo(*m_pictureWin, m_picturePosition, size);
        m_pictureWin->ShowWindow(SW_SHOW);
        // Runs after the move, since it measures the picture window's new client area.
        KeepCaptionOnMap();
    }
    if (m_locator && m_locator->GetSafeHwnd()) {
        const CSize size = m_locator->GetPictureSize();
        MoveTo(*m_locator, atlaslayout::LocatorPosition(client, size), size);
        m_locator->ShowWindow(SW_SHOW);
    }
}

BOOL CAtlasMainWin::CreatePictureWindow(CSize largest)
{
    auto picture = std::make_unique<CGrfPictureWin>(kBarBackground, kBarThumb);
    if (!picture->Create(this, largest.cx, largest.cy, m_document.get()))
        return FALSE;
    // Ownership passes to the member only after Create has succeeded, so a failure leaves
    // m_pictureWin as it was.
    m_pictureWin = std::move(picture);
    UpdateWindow();
    // The palette is freed when this function returns, so the pointer given to BuildPalette is
    // good for that call only.
    std::unique_ptr<CPalette> palette = m_pictureWin->GetPicturePalette();
    BuildPalette(palette.get());
    if (IsWindowVisible())
        RealizeOwnPalette(nullptr, FALSE, FALSE);
    return TRUE;
}

// A place's caption, placed when the map opened, stays on the map when its
// window is made smaller.
void CAtlasMainWin::KeepCaptionOnMap()
{
    // m_pictureWin is used unchecked; LayoutPictureWindow has tested it before calling.
    CWnd* caption = m_pictureWin->GetCaptionWindow();
    if (!caption || !caption->GetSafeHwnd())
        return;
    CRect rect;
    caption->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates; they are turned into the picture window's client
    // coordinates so that both rectangles can be compared.
    m_pictureWin->ScreenToClient(&rect);
    CRect client;
    m_pictureWin->GetClientRect(&client);
    const CRect inside = atlaslayout::KeepInside(rect, client);
    // The caption is moved only when the rectangle changed, which spares a needless repaint.
    if (inside != rect)
        caption->MoveWindow(&inside, TRUE);
}

void CAtlasMainWin::PlaceStickyIcon()
{
    if (!m_noteIcon.GetSafeHwnd())
        return;
    m_iconRect = atlaslayout::StickyIconRect(m_picturePosition, m_iconSize);
    m_noteIcon.MoveWindow(&m_iconRect, TRUE);
}

void CAtlasMainWin::PlacePanel(CWnd* panel, const CRect& rect)
{
    // wndTop raises the panel above its sibling windows, the picture window among them, and
    // SWP_NOACTIVATE does so without activating it. A panel that has not been created is skipped.
    if (panel && panel->GetSafeHwnd())
        panel->SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE);
}

void CAtlasMainWin::LayoutSearchTab()
{
    CRect client;
    GetClientRect(&client);
    PlacePanel(m_searchPanel.get(),
               atlaslayout::PanelRect(atlaslayout::Panel::Search, IsWorldMap(), HalfCaption(), client));
}

void CAtlasMainWin::LayoutOverlaysTab()
{
    CRect client;
    GetClientRect(&client);
    PlacePanel(m_overlaysPanel.get(),
               atlaslayout::PanelRect(atlaslayout::Panel::Overlays, IsWorldMap(), HalfCaption(), client));
}

void CAtlasMainWin::LayoutLegendTab()
{
    // The legend's rectangle depends on its picture's size, so without a picture the panel stays
    // where it is.
    if (!m_legendPanel || !m_legendPanel->GetPicture())
        return;
    CRect client;
    GetClientRect(&client);
    const CDib& picture = *m_legendPanel->GetPicture();
    PlacePanel(m_legendPanel.get(),
               atlaslayout::PanelRect(atlaslayout::Panel::Legend, IsWorldMap(), HalfCaption(), client,
                                      CSize(picture.GetWidth(), picture.GetHeight())));
}

BOOL CAtlasMainWin::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows that the background is dealt with, so nothing is wiped before OnPaint
    // draws and resizing flickers less.
    return TRUE;
}

void CAtlasMainWin::OnPaint()
{
    CPaintDC dc(this);
    // Realized before any drawing, because the PALETTERGB colours are matched against the palette
    // in the device context.
    RealizeOwnPalette(&dc, FALSE, FALSE);
    CRect client;
    GetClientRect(&client);
    const int h = HalfCaption();
    const CRect mapArea(h, 0, client.right, client.bottom - atlaslayout::kRulerHeight);
    // The flat fill goes down first, then the tiles, the ruler strip and the connector, each over
    // what was drawn before it. With no tile to draw, this colour stays visible.
    dc.FillSolidRect(&mapArea, kMapArea);
    TileBackground(dc, h, client);
    DrawRulerStrip(dc, h, client);
    DrawTabConnector(dc, h);
}

void CAtlasMainWin::TileBackground(CDC& dc, int h, const CRect& client)
{
    if (!m_tile || m_tile->IsEmpty())
        return;
    for (const CPoint& corner :
         atlaslayout::TileCorners(h, client.Height(), CSize(m_tile->GetWidth(), m_tile->GetHeight())))
        m_tile->Draw(&dc, corner.x, corner.y);
}

void CAtlasMainWin::DrawRulerStrip(CDC& dc, int h, const CRect& client)
{
    const CRect strip = atlaslayout::RulerStrip(client, h);
    dc.FillSolidRect(&strip, kRuler);
    for (const atlaslayout::Tick& tick : atlaslayout::RulerTicks(strip)) {
        dc.MoveTo(tick.x, tick.top);
        // LineTo leaves out its end point, so the pixel row at tick.bottom is not drawn.
        dc.LineTo(tick.x, tick.bottom);
    }
}

void CAtlasMainWin::DrawTabConnector(CDC& dc, int h)
{
    // No value means that the present panels call for no line. Otherwise `from` indexes m_anchors,
    // so the line follows the places LayoutButtons last stored.
    const std::optional<AtlasConnector> connector = ConnectorOf(PanelsPresence(), IsWorldMap());
    if (!connector)
        return;
    CPen pen(PS_SOLID, kConnectorWidth, kConnector);
    CPen* previous = dc.SelectObject(&pen);
    const std::vector<CPoint> line = atlaslayout::ConnectorLine(m_anchors[static_cast<std::size_t>(connector->from)],
                                                                m_anchors[SearchButton], h, connector->searchHook);
    // front() requires at least one point from ConnectorLine; the loop then draws one segment for
    // each further point.
    dc.MoveTo(line.front().x, line.front().y);
    for (std::size_t i = 1; i < line.size(); ++i)
        dc.LineTo(line[i].x, line[i].y);
    // The old pen goes back before `pen` is destroyed, as GDI cannot properly delete a pen still
    // selected into a device context, and `dc` outlives this method.
    dc.SelectObject(previous);
}
