#pragma once
// CAtlasTabWin: the atlas's "Map Overlays" panel, a reference-list panel
// listing the overlay maps of the map on show (the items of its "MAP_OLAY"
// and "TRA_OLAY" layers); a double click opens one through the frame. The
// atlas (its parent) makes it on the first Map Overlays press for a map with
// overlays, hands it the list, which the panel owns, and destroys it with
// the map. Closing, by its close button or WM_CLOSE, hides the panel and
// unchecks the atlas's Map Overlays button.

#include "media/cmrmltab.h"

class CAtlasTabWin : public CReferenceListTabWin {
public:
    using CReferenceListTabWin::Create;
    BOOL Create(int x, int y, CWnd* parent, UINT id);

    COLORREF GetCaptionColor() override;
    COLORREF GetCaptionTextColor() override;
    COLORREF GetShadowColor() override;
    void OnClose() override;

protected:
    void OnCloseButton() override;
};
