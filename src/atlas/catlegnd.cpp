/*
 * Builds a captioned window around a picture it is given and paints that picture under a cream
 * header. Create takes the window's size from the picture; OnCreate, which runs inside that call,
 * adds the button and fixes the header height, and OnPaint uses this height as the picture's top
 * edge. Closing goes through ClosePanelInAtlas and then the base class.
 */
#include "atlas/catlegnd.h"

#include "atlas/AtlasPanelOwner.h"
#include "atlas/rules/AtlasLayout.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

namespace {

constexpr UINT kCloseNormal = 7249;
constexpr UINT kClosePressed = 7248;
constexpr COLORREF kCream = PALETTERGB(255, 249, 224);

} // namespace

CAtlasLegend::CAtlasLegend() = default;

CAtlasLegend::~CAtlasLegend()
{
    // The button goes while its parent window still exists, since destroying the parent destroys
    // its child windows too.
    m_closeButton.reset();
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CAtlasLegend::Create(int x, int y, CWnd* parent, UINT id, std::unique_ptr<CDib> picture)
{
    if (!picture)
        return FALSE;
    LPCTSTR className =
        AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr, nullptr);
    const CRect rect(x, y, x + picture->GetWidth(), y + picture->GetHeight() + atlaslayout::kLegendHeader);
    if (!CGenericTabWin::Create(className, "Map Legend", WS_BORDER, rect, parent, id))
        return FALSE;
    // OnCreate has already run by now, so it cannot use m_picture.
    m_picture = std::move(picture);
    return TRUE;
}

COLORREF CAtlasLegend::GetCaptionColor() { return PALETTEINDEX(52); }
COLORREF CAtlasLegend::GetCaptionTextColor() { return PALETTEINDEX(0); }
COLORREF CAtlasLegend::GetShadowColor() { return PALETTEINDEX(11); }

int CAtlasLegend::OnCreate(LPCREATESTRUCT cs)
{
    if (CGenericTabWin::OnCreate(cs) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    m_closeButton = std::make_unique<CDibButton>();
    const CPoint closeAt(client.left + atlaslayout::kLegendClosePlace.x, client.top + atlaslayout::kLegendClosePlace.y);
    // If the button cannot be made, the header keeps its initial 31 pixels and the panel still
    // opens.
    if (m_closeButton->CreateAt(kCloseId, closeAt, this, kCloseNormal, kClosePressed)) {
        CRect button;
        m_closeButton->GetWindowRect(&button);
        m_headerHeight = atlaslayout::LegendHeaderHeight(button.Height());
    }
    return 0;
}

void CAtlasLegend::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC application(&dc);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(0, 0, client.Width(), m_headerHeight, kCream);
    if (!m_picture || m_picture->IsEmpty())
        return;
    CPalette palette;
    // Declared before the selector, so it is destroyed after it: the palette must outlast its
    // selection into the DC.
    palette.Attach(m_picture->CreatePalette());
    CAppPaletteSelector selector(&dc, &palette);
    m_picture->Draw(&dc, 0, m_headerHeight);
}

// The close button closes the panel on a click and on a double click.
const CMessageMap* CAtlasLegend::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CGenericTabWin::GetMessageMap(), {
        M::Command(kCloseId, &CAtlasLegend::OnClose),
        M::Control(BN_DOUBLECLICKED, kCloseId, &CAtlasLegend::OnClose),
    });
    return &map;
}

void CAtlasLegend::OnClose()
{
    ClosePanelInAtlas(*this, AtlasPanelOwner::Button::Legend);
    CGenericTabWin::OnClose();
}
