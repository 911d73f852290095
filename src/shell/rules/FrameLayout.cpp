/*
 * These are pure calculations on rectangles and sizes, with no window touched and no state kept.
 * The opening position goes through several steps: the saved edges are bounded and ordered, the
 * screen with the largest overlap is chosen, and the rectangle is moved and then cut to it, with a
 * centred default when no screen qualifies. The other functions divide the client area and size
 * the tab window and caption.
 */
#include "shell/rules/FrameLayout.h"

#include "shell/rules/ShellIds.h"

#include <algorithm>

namespace {

constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;
constexpr int kDefaultInset = 4;
constexpr int kMinCaptionWidth = 225;
constexpr int kTabLeft = 10;
constexpr int kTabTop = 16;
constexpr int kTabWidthLess = 53;
constexpr int kTabHeightLess = 32;
// Saved coordinates beyond this lie off any screen; bounding them keeps the
// arithmetic on a hand-edited profile from overflowing.
constexpr int kFarthest = 1 << 20;

int OverlapArea(const CRect& a, const CRect& b)
{
    const CRect common = a & b;
    return common.IsRectEmpty() ? 0 : common.Width() * common.Height();
}

// The screen that holds most of the rectangle; null when it meets none.
const CRect* ScreenHolding(const CRect& rect, std::span<const CRect> screens)
{
    const CRect* best = nullptr;
    int bestArea = 0;
    for (const CRect& screen : screens) {
        // Equal overlaps keep the earlier screen in the list, and a rectangle that only touches a
        // screen has area 0 and does not count.
        if (const int area = OverlapArea(rect, screen); area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    return best;
}

CRect DefaultFrameRect(const CRect& screen)
{
    const int width = std::min(kDefaultWidth, screen.Width());
    const int height = std::min(kDefaultHeight, screen.Height());
    // On a 1920 by 1080 screen this gives 796 by 596, placed from (562, 242) to (1358, 838).
    CRect rect(0, 0, width - kDefaultInset, height - kDefaultInset);
    rect.OffsetRect(screen.left + (screen.Width() - rect.Width()) / 2,
                    screen.top + (screen.Height() - rect.Height()) / 2);
    return rect;
}

} // namespace

CRect ChooseFrameRect(const SavedFrameRect& saved, std::span<const CRect> screens, int titleHeight)
{
    const CRect primary = screens.empty() ? CRect(0, 0, kDefaultWidth, kDefaultHeight) : screens.front();
    const auto bounded = [](int value) { return std::clamp(value, -kFarthest, kFarthest); };
    CRect rect(bounded(saved.left), bounded(saved.top), bounded(saved.right), bounded(saved.bottom));
    // Edges saved in reverse order are swapped, so they still describe a usable frame. Four
    // missing values of -1 make an empty rectangle and lead to the default.
    rect.NormalizeRect();
    const CRect* screen = rect.IsRectEmpty() ? nullptr : ScreenHolding(rect, screens);
    if (!screen)
        return DefaultFrameRect(primary);
    // With the screen's bottom at 1080 and a title of 30 pixels the top may be at most 1050. The
    // maximum keeps this limit from rising above the screen when the title is taller than the
    // screen.
    const int lowestTop = std::max(screen->top, screen->bottom - titleHeight);
    if (rect.top < screen->top)
        rect.OffsetRect(0, screen->top - rect.top);
    else if (rect.top > lowestTop)
        rect.OffsetRect(0, lowestTop - rect.top);
    // The cut has to follow the move, which shifts the bottom too: a frame from 1070 to 1370 moves
    // to 1050 to 1350 and is then cut at 1080.
    rect.right = std::min(rect.right, screen->right);
    rect.bottom = std::min(rect.bottom, screen->bottom);
    // Never wider than the screen: a frame that reaches far off its left
    // edge is cut there too.
    rect.left = std::max(rect.left, rect.right - screen->Width());
    return rect;
}

CRect MainWindowRect(CSize client, int toolbarHeight, int statusHeight)
{
    CRect rect(0, toolbarHeight, client.cx, client.cy - statusHeight);
    // A client 50 high with a toolbar of 40 and a status line of 20 would end at 30; raising the
    // bottom to 40 gives an empty area instead of a negative height.
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
    return rect;
}

CRect TabWindowRect(int captionWidth, int hostClientHeight)
{
    return CRect(CPoint(kTabLeft, kTabTop), CSize(captionWidth - kTabWidthLess, hostClientHeight - kTabHeightLess));
}

int ToolbarCaptionWidth(int toolbarWidth)
{
    // The division drops the remainder: 800 gives 266, while widths up to 677 give the minimum of
    // 225.
    return std::max(toolbarWidth / 3, kMinCaptionWidth);
}

bool IsTabHost(int windowId)
{
    switch (windowId) {
    case IDW_ARTICLE:
    case IDW_ZOZUZAVADAV:
    case IDW_ATLAS:
    case IDW_TIMEFRAME:
    case IDW_PLUS:
    case IDW_TABLE:
    case IDW_MEDIA:
        return true;
    // An id not listed above counts as no host, so a new window that takes a tab window needs its
    // own case.
    default:
        return false;
    }
}
