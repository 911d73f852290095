/*
 * Computes rectangles and connector lines from a window's client size and the sizes of its
 * controls. LayOutPlusWindow works in order of dependency: the pages limit how far left pane A may
 * start, A places B beside it and C below it, and D takes its edges from C and B. Controls are
 * then centred or scaled inside the finished panes. It is all integer arithmetic on the arguments,
 * with no state kept.
 */
#include "onlinerules/PlusLayout.h"

#include <algorithm>

namespace {

CRect Placed(int left, int top, CSize size)
{
    return {left, top, left + size.cx, top + size.cy};
}

} // namespace

CRect PlusPicturePlace(const CRect& paneA, const CRect& paneD, CSize picture)
{
    // The right edge is fixed and the left one follows from the picture's width, but stops 4
    // pixels right of pane A; the height is cut in the same way, so the place can be smaller than
    // the picture.
    return {std::max(paneD.right - 6 - picture.cx, paneA.right + 4), paneA.top + 6, paneD.right - 6,
            std::min(paneA.top + picture.cy + 6, paneA.bottom - 6)};
}

CPoint PartnerLibraryPosition(int clientHeight, CSize popup, const CRect& partnerButton, int paneALeft)
{
    // With a client height of 482, a popup 182 high and a button top of 80, a third of the spare
    // 300 is 100, which the button's top brings down to 80.
    const int y = std::max(std::min((clientHeight - popup.cy) / 3, partnerButton.top), 10);
    // The division comes first and truncates: a gap of 103 gives 25 * 3 = 75.
    const int x = partnerButton.right + ((paneALeft - partnerButton.right) / 4) * 3;
    return {x, y};
}

CRect PlusConnectorArea(const CRect& pages, const CRect& firstButton)
{
    return {pages.left, firstButton.top, firstButton.left, pages.top};
}

PlusConnectorLine PlusPageConnector(const CRect& page, const CRect& button)
{
    const int x = page.left + (button.left - page.left) / 2;
    const int y = button.top + button.Height() / 2;
    return {{x, page.top}, {x, y}, {button.left, y}};
}

CRect PartnerConnectorBand(const CRect& partnerButton, int paneBLeft)
{
    return {partnerButton.right, partnerButton.top, paneBLeft, partnerButton.bottom};
}

PlusConnectorLine PartnerConnector(const CRect& partnerButton, const CRect& popup)
{
    const int y = partnerButton.top + partnerButton.Height() / 2 + 1;
    // The line is straight, so the bend coincides with the start.
    return {{partnerButton.right, y}, {partnerButton.right, y}, {popup.left, y}};
}

PlusLayout LayOutPlusWindow(int cx, int cy, int pagesTop, const PlusControlSizes& sizes)
{
    PlusLayout out;
    out.pages.left = 29;
    out.pages.top = pagesTop;
    out.pages.right = cx < 800 ? 191 : 244;
    out.pages.bottom = std::max(pagesTop + 3 * sizes.dialogUnitHeight + 56, cy - 8);

    CRect& a = out.paneA;
    // At 800 x 482 the pages end at 244, so pane A starts at 264 and not 257; it ends at 466 and
    // runs from 36 down to 261.
    a.left = std::max(257 * cx / 800, out.pages.right + 20);
    a.right = a.left + std::clamp(202 * cx / 800, 202, 308);
    a.top = std::max(36 * cy / 482, 21);
    a.bottom = a.top + std::clamp(225 * cy / 482, 187, 285);

    CRect& b = out.paneB;
    // Panes side by side overlap by 2 pixels: at 800 wide, B runs from 464 to 767.
    b.left = a.right - 2;
    b.right = std::max(cx - 33 * cx / 800, b.left + 180);
    b.top = a.top;
    b.bottom = a.bottom;

    CRect& c = out.paneC;
    c.left = a.left;
    c.right = a.right;
    c.top = a.bottom + 14 * cy / 482;
    c.bottom = std::max(cy - 17 * cy / 482, c.top + 127);

    CRect& d = out.paneD;
    d.left = c.right - 2;
    d.right = b.right;
    d.top = c.top;
    d.bottom = c.bottom;

    const int aMiddle = a.left + a.Width() / 2;
    out.calendar = Placed(aMiddle - sizes.calendar.cx / 2,
                          std::max(a.top + a.Height() / 2 - sizes.calendar.cy / 2, 18), sizes.calendar);
    out.previous = Placed(aMiddle - 68, a.top - 7, sizes.previous);
    out.next = Placed(aMiddle + 65 - sizes.next.cx, a.top - 7, sizes.next);

    out.monthInBrief = {b.left + 25 * b.Width() / 310, b.top + 46 * b.Height() / 225,
                        b.right - 24 * b.Width() / 310, b.bottom - 23 * b.Height() / 225};
    // Centres the button between 2 pixels below the pane's top and the top of the box: for 38 and
    // 82 the centre is 60.
    const int closeTop = (b.top + 2) + (out.monthInBrief.top - (b.top + 2)) / 2 - sizes.chronologyClose.cy / 2;
    out.chronologyClose = Placed(out.monthInBrief.right - sizes.chronologyClose.cx, closeTop, sizes.chronologyClose);

    out.updatedArticles = {d.left + 25 * d.Width() / 310, d.top + 46 * d.Height() / 189,
                           d.right - 24 * d.Width() / 310, d.bottom - 23 * d.Height() / 189};
    out.updatesText = {c.left + 23 * c.Width() / 202, c.top + 54 * c.Height() / 189,
                       c.right - 32 * c.Width() / 202, c.bottom - 56 * c.Height() / 189};
    const int t = out.updatesText.bottom + 2;
    const int bottom = c.bottom - 6;
    out.downloadButton = Placed(c.left + c.Width() / 2 - sizes.downloadButton.cx / 2,
                                t + (bottom - t) / 2 - sizes.downloadButton.cy / 2, sizes.downloadButton);
    if (sizes.picture.cx > 0 && sizes.picture.cy > 0)
        out.picture = PlusPicturePlace(a, d, sizes.picture);
    return out;
}
