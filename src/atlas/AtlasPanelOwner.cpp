/*
 * Carries out a panel's closing steps, each going as far as the parent allows.
 */
#include "atlas/AtlasPanelOwner.h"

#include "platform/ui/CWnd.h"

void ClosePanelInAtlas(CWnd& panel, AtlasPanelOwner::Button button)
{
    panel.ShowWindow(SW_HIDE);
    CWnd* atlas = panel.GetParent();
    if (!atlas)
        return;
    atlas->InvalidateRect(nullptr, TRUE);
    atlas->SetFocus();
    // CWnd and AtlasPanelOwner are unrelated types, so only a run-time cast can cross between
    // them.
    auto* owner = dynamic_cast<AtlasPanelOwner*>(atlas);
    if (!owner)
        return;
    switch (button) {
    case AtlasPanelOwner::Button::Search: owner->CheckSearchButton(FALSE); break;
    case AtlasPanelOwner::Button::Overlays: owner->CheckOverlaysButton(FALSE); break;
    case AtlasPanelOwner::Button::Legend: owner->CheckLegendButton(FALSE); break;
    }
}
