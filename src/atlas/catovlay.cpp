/*
 * Gives the overlay list its caption, colours and closing behaviour. The close button and WM_CLOSE
 * take the same path: ClosePanelInAtlas first, with the Overlays button, and then the base class's
 * own handler.
 */
#include "atlas/catovlay.h"

#include "atlas/AtlasPanelOwner.h"

BOOL CAtlasTabWin::Create(int x, int y, CWnd* parent, UINT id)
{
    return CReferenceListTabWin::Create("Map Overlays", x, y, parent, id);
}

COLORREF CAtlasTabWin::GetCaptionColor() { return PALETTERGB(114, 145, 126); }
COLORREF CAtlasTabWin::GetCaptionTextColor() { return PALETTERGB(0, 0, 0); }
COLORREF CAtlasTabWin::GetShadowColor() { return PALETTERGB(40, 44, 56); }

void CAtlasTabWin::OnCloseButton()
{
    ClosePanelInAtlas(*this, AtlasPanelOwner::Button::Overlays);
    CReferenceListTabWin::OnCloseButton();
}

void CAtlasTabWin::OnClose()
{
    ClosePanelInAtlas(*this, AtlasPanelOwner::Button::Overlays);
    CReferenceListTabWin::OnClose();
}
