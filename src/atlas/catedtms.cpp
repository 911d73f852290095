/*
 * Passes key presses to the panel, after the edit control has acted on those it can use.
 */
#include "atlas/catedtms.h"

#include "platform/ui/VirtualKeys.h"
#include "toolkit/DropControlParts.h"

void CAtlasEditMapSearch::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    if (!IsNavigationKey(ch) || ch == VK_HOME || ch == VK_END)
        CEdit::OnKeyDown(ch, repeatCount, flags);
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_KEYDOWN, ch, 0);
}
