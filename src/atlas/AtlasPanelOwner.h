#pragma once
// AtlasPanelOwner: what the atlas's floating panels (map search, legend,
// overlays) ask of the window they float in when they close themselves:
// the panel is hidden, the atlas repainted (its connector line goes) and
// given the focus, and the panel's button in the atlas's column unchecked.
// The atlas main window implements it; a panel whose parent does not only
// hides.

#include "platform/ui/WinTypes.h"

class CWnd;

class AtlasPanelOwner {
public:
    enum class Button { Search, Overlays, Legend };

    virtual ~AtlasPanelOwner() = default;
    virtual void CheckSearchButton(BOOL checked) = 0;
    virtual void CheckOverlaysButton(BOOL checked) = 0;
    virtual void CheckLegendButton(BOOL checked) = 0;
};

// The closing steps every panel shares: hides `panel`, invalidates its
// parent with erasing, gives the parent the focus and unchecks `button`.
void ClosePanelInAtlas(CWnd& panel, AtlasPanelOwner::Button button);
