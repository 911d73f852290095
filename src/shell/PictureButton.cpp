/*
 * A button made of two pictures that follows the mouse itself. A press captures the mouse and sets
 * m_tracking; moves switch the picture, and the release sends the parent a command if it falls
 * inside.
 */
#include "shell/PictureButton.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CPictureButton, CWnd)

namespace {

std::unique_ptr<CDib> LoadBitmapResource(UINT id)
{
    try {
        auto dib = std::make_unique<CDib>(id);
        // An empty bitmap counts as a failed load, so Create has just null to test.
        return dib->IsEmpty() ? nullptr : std::move(dib);
    } catch (CException* e) {
        e->Delete();
        return nullptr;
    }
}

} // namespace

CPictureButton::CPictureButton() = default;

CPictureButton::~CPictureButton()
{
    DestroyWindow();
}

BOOL CPictureButton::Create(UINT id, POINT point, CWnd* parent, UINT normalBitmap, UINT pressedBitmap)
{
    m_normal = LoadBitmapResource(normalBitmap);
    m_down = LoadBitmapResource(pressedBitmap);
    if (!m_normal || !m_down)
        return FALSE;
    // The normal picture sets the window's size for both states.
    const CSize size(m_normal->GetWidth(), m_normal->GetHeight());
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(point, size), parent, id);
}

void CPictureButton::SetPressed(BOOL pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    Invalidate(FALSE);
}

BOOL CPictureButton::OnEraseBkgnd(CDC*)
{
    // Nothing is erased, as OnPaint draws a picture over the area; this avoids flicker.
    return TRUE;
}

void CPictureButton::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc);
    (m_pressed ? m_down : m_normal)->Draw(&dc, 0, 0);
}

void CPictureButton::OnLButtonDown(UINT, CPoint)
{
    SetCapture();
    m_tracking = TRUE;
    SetPressed(TRUE);
}

void CPictureButton::OnMouseMove(UINT, CPoint point)
{
    if (!m_tracking)
        return;
    CRect client;
    GetClientRect(&client);
    // Capture brings moves from outside too, so the button rises when the pointer leaves and sinks
    // when it returns.
    SetPressed(client.PtInRect(point) ? TRUE : FALSE);
}

void CPictureButton::OnLButtonUp(UINT, CPoint point)
{
    if (!m_tracking)
        return;
    m_tracking = FALSE;
    ReleaseCapture();
    CRect client;
    GetClientRect(&client);
    const bool clicked = client.PtInRect(point);
    SetPressed(FALSE);
    // Sent last, with the button already raised: no member is used after the parent's handler
    // returns.
    if (clicked && GetParent())
        GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), 0),
                                 reinterpret_cast<LPARAM>(m_hWnd));
}

void CPictureButton::OnCancelMode()
{
    // Tracking ends without a command, and a later button release is ignored.
    if (m_tracking) {
        m_tracking = FALSE;
        ReleaseCapture();
    }
    SetPressed(FALSE);
    CWnd::OnCancelMode();
}
