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

} // namespace

CRect ChooseFrameRect(const SavedFrameRect& saved, CSize screen)
{
    CRect rect(saved.left, saved.top, saved.right, saved.bottom);
    if (saved.left != -1 || saved.top != -1 || saved.right != -1 || saved.bottom != -1) {
        if (rect.right >= screen.cx)
            rect.right = screen.cx;
        if (rect.bottom >= screen.cy)
            rect.bottom = screen.cy;
        rect.NormalizeRect();
    }
    const CRect screenRect(0, 0, screen.cx, screen.cy);
    if (rect.IsRectEmpty() || (rect & screenRect).IsRectEmpty()) {
        const int width = std::min(kDefaultWidth, static_cast<int>(screen.cx));
        const int height = std::min(kDefaultHeight, static_cast<int>(screen.cy));
        rect.SetRect(0, 0, width - kDefaultInset, height - kDefaultInset);
        rect.OffsetRect((screen.cx - rect.Width()) / 2, (screen.cy - rect.Height()) / 2);
    }
    return rect;
}

CRect MainWindowRect(CSize client, int toolbarHeight, int statusHeight)
{
    CRect rect(0, toolbarHeight, client.cx, client.cy - statusHeight);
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
    default:
        return false;
    }
}
