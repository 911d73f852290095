/*
 * Finds which lookup target lies under a screen point and passes a dropped word to it.
 * DropTargetAt only answers the kind of target; DeliverDroppedWord later reaches the dictionary or
 * search tab from the view, so no window pointer is kept between the two.
 */
#include "shell/DropTarget.h"

#include "navigation/NavigationService.h"
#include "shell/FrameServices.h"
#include "shell/TabWindowBases.h"
#include "shell/cvttlbr.h"

#include <memory>

namespace {

bool ShownOver(CWnd* tab, CPoint point)
{
    if (!tab || !tab->GetSafeHwnd() || !tab->IsWindowVisible())
        return false;
    CRect rect;
    tab->GetWindowRect(&rect);
    // Tests the rectangle, so a point over a child of the tab counts as well. The right and bottom
    // edges are outside: for a tab from x 100 to 300, 299 hits and 300 misses.
    return rect.PtInRect(point) != FALSE;
}

} // namespace

LookupTarget DropTargetAt(CFrameServices& frame, CPoint screenPoint)
{
    CWnd* under = CWnd::WindowFromPoint(screenPoint);
    if (const LookupTarget button = frame.GetToolbar()->GetLookupButtonKind(under ? under->GetSafeHwnd() : nullptr);
        button != LookupTarget::None)
        return button;
    if (ShownOver(frame.GetSearchTab(), screenPoint))
        return LookupTarget::Search;
    if (ShownOver(frame.GetDictionaryTab(), screenPoint))
        return LookupTarget::Dictionary;
    return LookupTarget::None;
}

void DeliverDroppedWord(const CWnd& view, const DroppedWord& dropped, FrameReach reach)
{
    if (dropped.target == LookupTarget::Dictionary) {
        NavigationOf(view, reach)->LookUpWord(dropped.word);
    } else if (dropped.target == LookupTarget::Search) {
        CFrameServices* frame = FrameServicesOf(view, reach);
        // Without a frame or a search tab the word is dropped silently.
        if (CSearchTabWinBase* search = frame ? frame->GetSearchTab() : nullptr)
            search->SetSearchText(std::make_unique<CString>(dropped.word));
    }
}
