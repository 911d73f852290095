/*
 * Draws a picture inside a thin border as a child window. The constructor fixes the size, creation
 * places the window hidden and the create handler then shows it. Painting lays down the bordered
 * white box before the picture.
 */
#include "media/Cbmpthmb.h"

#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CBitmapThumbnail, CThumbnail)

namespace {
constexpr int kFrame = 2;
}

CBitmapThumbnail::CBitmapThumbnail(std::unique_ptr<CDib> picture, const CReference& reference, const CString* text)
    : CThumbnail(reference), m_picture(std::move(picture))
{
    // The frame takes 2 pixels on each side: a 96 by 64 picture gives a 100 by 68 window.
    m_height = m_picture ? m_picture->GetHeight() + 2 * kFrame : kDefaultHeight;
    m_width = m_picture ? m_picture->GetWidth() + 2 * kFrame : kDefaultWidth;
    if (text)
        m_statusText = *text;
    m_bounds = CRect(0, 0, m_width, m_height);
}

CBitmapThumbnail::~CBitmapThumbnail() { DestroyWindow(); }

BOOL CBitmapThumbnail::Create(CWnd* parent, int x, int y)
{
    m_bounds = CRect(x, y, x + m_width, y + m_height);
    return CWnd::Create(GetWindowClass(), nullptr, WS_CHILD | WS_CLIPSIBLINGS, m_bounds, parent, 0);
}

int CBitmapThumbnail::OnCreate(LPCREATESTRUCT cs)
{
    if (CThumbnail::OnCreate(cs) == -1)
        return -1;
    // CreateDefault's window stays hidden until its owner shows it.
    if (!m_createHidden)
        ShowWindow(SW_SHOWNA);
    return 0;
}

void CBitmapThumbnail::PaintThumbnail(CDC& dc)
{
    CSecondPaletteDC palette(&dc);
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.Rectangle(0, 0, m_width, m_height);
    if (m_picture)
        m_picture->Draw(&dc, kFrame, kFrame);
    CRect client;
    GetClientRect(&client);
    // Creation stored parent coordinates; the first paint replaces them with client ones, so (10,
    // 20, 110, 88) becomes (0, 0, 100, 68).
    if (client != m_bounds)
        m_bounds = client;
}
