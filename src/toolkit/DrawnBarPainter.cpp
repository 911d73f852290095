/*
 * Loads and recolours the bar bitmaps, then paints border, corner, arrows, track and thumb from
 * the rectangles the geometry functions give. The bar painters dereference the bitmaps without a
 * check, so EnsureVertical or EnsureHorizontal has to run first for the bar in question.
 * PaintBarEnds goes before PaintBarTrack, because a whole-bar fill would cover the track and
 * thumb.
 */
#include "toolkit/DrawnBarPainter.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "toolkit/palsel.h"

namespace {

constexpr COLORREF kBlack = PALETTERGB(0, 0, 0);

void Fill(CDC& dc, const CRect& r, COLORREF colour)
{
    // An empty or inverted rectangle, such as a track squeezed out between its arrows, is skipped
    // before a brush is made.
    if (r.IsRectEmpty())
        return;
    CBrush brush(colour);
    dc.FillRect(&r, &brush);
}

CSize SizeOf(const CDib* dib, CSize fallback)
{
    return dib ? CSize(dib->GetWidth(), dib->GetHeight()) : fallback;
}

} // namespace

// The bitmap is handed over after its key colour is replaced, so if loading throws, the member
// stays empty and a later Ensure call tries again.
std::unique_ptr<CDib> DrawnBarBitmaps::Load(UINT id, COLORREF key, COLORREF colour)
{
    auto dib = std::make_unique<CDib>(id);
    dib->ReplaceColor(key, colour);
    return dib;
}

// A bitmap already held keeps its colours, so new ones take effect only after Free. Both bars
// share this thumb.
void DrawnBarBitmaps::EnsureThumb(COLORREF thumb)
{
    if (!m_thumb)
        m_thumb = Load(IDB_BAR_THUMB, kThumbKeyColour, thumb);
}

void DrawnBarBitmaps::EnsureVertical(COLORREF background, COLORREF thumb)
{
    if (!m_up)
        m_up = Load(IDB_BAR_UP, kArrowKeyColour, background);
    if (!m_down)
        m_down = Load(IDB_BAR_DOWN, kArrowKeyColour, background);
    EnsureThumb(thumb);
}

void DrawnBarBitmaps::EnsureHorizontal(COLORREF background, COLORREF thumb)
{
    if (!m_left)
        m_left = Load(IDB_BAR_LEFT, kArrowKeyColour, background);
    if (!m_right)
        m_right = Load(IDB_BAR_RIGHT, kArrowKeyColour, background);
    EnsureThumb(thumb);
}

void DrawnBarBitmaps::EnsureAll(COLORREF background, COLORREF thumb)
{
    EnsureVertical(background, thumb);
    EnsureHorizontal(background, thumb);
}

void DrawnBarBitmaps::Free()
{
    m_up.reset();
    m_down.reset();
    m_thumb.reset();
    m_left.reset();
    m_right.reset();
}

// Each bitmap falls back on its own to a fixed size, so the geometry can be worked out with none
// or one bar's bitmaps loaded.
BarSizes DrawnBarBitmaps::Sizes() const
{
    return {SizeOf(m_up.get(), {13, 17}), SizeOf(m_down.get(), {13, 17}), SizeOf(m_left.get(), {17, 13}),
            SizeOf(m_right.get(), {17, 13}), SizeOf(m_thumb.get(), {13, 11})};
}

void PaintBarCorner(CDC& dc, const BarFrame& frame, COLORREF background)
{
    if (BarCorner(frame) == 0)
        return;
    const CRect area = BarArea(frame);
    Fill(dc, CRect(area.right - kBarThickness, area.bottom - kBarThickness, area.right, area.bottom), background);
}

void PaintBarEnds(CDC& dc, bool vertical, const BarFrame& frame, const DrawnBarBitmaps& bitmaps,
                  COLORREF background, BarFill fill)
{
    const CRect area = BarArea(frame);
    const int corner = BarCorner(frame);
    const CRect bar = vertical ? VerticalBarRect(frame) : HorizontalBarRect(frame);
    if (fill == BarFill::WholeBar)
        Fill(dc, bar, background);
    if (vertical) {
        const CDib* up = bitmaps.Up();
        const CDib* down = bitmaps.Down();
        // Centres the arrow across the bar: with a width of 13, x is right - 19, leaving 7 pixels
        // on its left and 6 on its right. The down arrow uses the same x.
        const int x = area.right - (up->GetWidth() + kBarThickness) / 2;
        const int downTop = area.bottom - corner - down->GetHeight();
        if (fill == BarFill::ArrowMargins) {
            // Rounded up to cover the wider margin: (27 - 13) / 2 = 7. On the right that is a
            // pixel too many, which the intersection with the bar cuts off.
            const int m = (kBarThickness + 1 - up->GetWidth()) / 2;
            for (const auto& [top, dib] : {std::pair{area.top, up}, std::pair{downTop, down}}) {
                CRect left(x - m, top, x, top + dib->GetHeight());
                CRect right(x + dib->GetWidth(), top, x + dib->GetWidth() + m, top + dib->GetHeight());
                left.IntersectRect(&left, &bar);
                right.IntersectRect(&right, &bar);
                Fill(dc, left, background);
                Fill(dc, right, background);
            }
        }
        up->Draw(&dc, x, area.top);
        down->Draw(&dc, x, downTop);
        return;
    }
    const CDib* left = bitmaps.Left();
    const CDib* right = bitmaps.Right();
    const int y = area.bottom - (left->GetHeight() + kBarThickness) / 2;
    const int rightLeft = area.right - corner - right->GetWidth();
    if (fill == BarFill::ArrowMargins) {
        const int m = (kBarThickness + 1 - left->GetHeight()) / 2;
        for (const auto& [x, dib] : {std::pair{area.left, left}, std::pair{rightLeft, right}}) {
            CRect above(x, y - m, x + dib->GetWidth(), y);
            CRect below(x, y + dib->GetHeight(), x + dib->GetWidth(), y + dib->GetHeight() + m);
            above.IntersectRect(&above, &bar);
            below.IntersectRect(&below, &bar);
            Fill(dc, above, background);
            Fill(dc, below, background);
        }
    }
    left->Draw(&dc, area.left, y);
    right->Draw(&dc, rightLeft, y);
}

void PaintBarTrack(CDC& dc, bool vertical, const BarFrame& frame, const DrawnBarBitmaps& bitmaps,
                   COLORREF background, int offset, bool thumbShown)
{
    CAppPaletteDC palette(&dc, TRUE);
    const CRect area = BarArea(frame);
    const int corner = BarCorner(frame);
    const CDib* thumb = bitmaps.Thumb();
    const int travel = ThumbTravel(vertical, frame, bitmaps.Sizes());
    if (vertical) {
        const int top = area.top + bitmaps.Up()->GetHeight();
        const int bottom = area.bottom - corner - bitmaps.Down()->GetHeight();
        // The strips and the line add up to the bar's 26 pixels: 13 of background, 1 black, 12 of
        // background. Painted before the thumb, they also erase it at its old place.
        Fill(dc, CRect(area.right - kBarThickness, top, area.right - kBarCentre, bottom), background);
        Fill(dc, CRect(area.right - 12, top, area.right, bottom), background);
        Fill(dc, CRect(area.right - kBarCentre, top, area.right - 12, bottom), kBlack);
        // An offset equal to the travel is valid, the thumb then being at the far end. Outside
        // that range the track stays bare.
        if (thumbShown && offset >= 0 && offset <= travel)
            thumb->Draw(&dc, area.right - (thumb->GetWidth() + kBarThickness) / 2, top + offset);
        return;
    }
    const int left = area.left + bitmaps.Left()->GetWidth();
    const int right = area.right - corner - bitmaps.Right()->GetWidth();
    Fill(dc, CRect(left, area.bottom - kBarThickness, right, area.bottom - kBarCentre), background);
    Fill(dc, CRect(left, area.bottom - 12, right, area.bottom), background);
    Fill(dc, CRect(left, area.bottom - kBarCentre, right, area.bottom - 12), kBlack);
    if (thumbShown && offset >= 0 && offset <= travel)
        thumb->Draw(&dc, left + offset, area.bottom - (thumb->GetHeight() + kBarThickness) / 2);
}

void PaintBarFrame(CDC& dc, const BarFrame& frame, CSize client, COLORREF background)
{
    if (!frame.border)
        return;
    CRect outline(0, 0, frame.width, frame.height);
    if (frame.plainFrame) {
        // A plain frame goes around the client size plus one pixel on each side, not around the
        // window size, and gets no bands.
        outline = CRect(0, 0, client.cx + 2, client.cy + 2);
    } else if (frame.borderWidth != 0) {
        const int w = frame.width;
        const int h = frame.height;
        const int b = frame.borderWidth;
        // The bands start one pixel in, leaving the outline its own pixel: with b = 3 and w = 100
        // the left band covers columns 1 to 3 and the right one 96 to 98. The bottom or right band
        // is left out where a bar runs along that edge.
        Fill(dc, CRect(1, 1, w - 1, 1 + b), background);
        Fill(dc, CRect(1, 1, 1 + b, h - 1), background);
        if (!frame.horizontal)
            Fill(dc, CRect(1, h - 1 - b, w - 1, h - 1), background);
        if (!frame.vertical)
            Fill(dc, CRect(w - 1 - b, 1, w - 1, h - 1), background);
    }
    CBrush black(kBlack);
    dc.FrameRect(&outline, &black);
}
