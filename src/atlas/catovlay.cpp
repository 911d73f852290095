#include "atlas/catovlay.h"

#include "atlas/AtlasPanelOwner.h"
#include "platform/ui/ButtonDefs.h"

BOOL CAtlasTabWin::Create(int x, int y, CWnd* parent, UINT id)
{
    return CReferenceListTabWin::Create("Map Overlays", x, y, parent, id);
}

COLORREF CAtlasTabWin::GetCaptionColor() { return PALETTERGB(114, 145, 126); }
COLORREF CAtlasTabWin::GetCaptionTextColor() { return PALETTERGB(0, 0, 0); }
COLORREF CAtlasTabWin::GetShadowColor() { return PALETTERGB(40, 44, 56); }

BOOL CAtlasTabWin::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kCloseId && HIWORD(wParam) == BN_CLICKED)
        ClosePanelInAtlas(*this, AtlasPanelOwner::Button::Overlays);
    return CReferenceListTabWin::OnCommand(wParam, lParam);
}

void CAtlasTabWin::OnClose()
{
    ClosePanelInAtlas(*this, AtlasPanelOwner::Button::Overlays);
    CReferenceListTabWin::OnClose();
}
