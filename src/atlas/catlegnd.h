#pragma once
// CAtlasLegend: the atlas's "Map Legend" panel, a floating captioned panel
// that shows the map's legend picture under a CLOSE button (11038). The
// atlas (its parent) makes it on the first Map Legend press for a map with
// a legend picture, hands it the picture, which the panel then owns, and
// destroys it with the map. Closing hides the panel and unchecks the
// atlas's Map Legend button.

#include "toolkit/CGENTAB.h"
#include "toolkit/cdib.h"
#include "toolkit/cdibbtn.h"

#include <memory>

class CAtlasLegend : public CGenericTabWin {
public:
    static constexpr UINT kCloseId = 11038;

    CAtlasLegend();
    ~CAtlasLegend() override;

    using CGenericTabWin::Create;
    // At (x, y), as wide as the picture and 54 pixels higher; FALSE (and the
    // picture dropped) when the window cannot be made.
    BOOL Create(int x, int y, CWnd* parent, UINT id, std::unique_ptr<CDib> picture);

    const CDib* GetPicture() const { return m_picture.get(); }

    COLORREF GetCaptionColor() override;
    COLORREF GetCaptionTextColor() override;
    COLORREF GetShadowColor() override;
    void OnClose() override;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    const CMessageMap* GetMessageMap() const override;

private:
    std::unique_ptr<CDibButton> m_closeButton;
    int m_headerHeight = 31;
    std::unique_ptr<CDib> m_picture;
};
