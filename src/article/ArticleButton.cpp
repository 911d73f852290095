/*
 * A child window that draws itself from up to five bitmaps and reports clicks to its parent. The
 * mouse handlers and SetCheck change the down, hover and checked flags through SetFlag, which
 * repaints only on a real change, and OnPaint draws what CurrentBitmap picks from them. From press
 * to release the button holds the mouse capture, with m_tracking marking that time.
 */
#include "article/ArticleButton.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowDC.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CArticleButton, CWnd)

namespace {

// The notification code of a button click.
constexpr WORD kClicked = 0;

// The bitmap resource; none for id 0. A missing resource fails the button.
bool LoadBitmap(UINT id, std::unique_ptr<CDib>& bitmap)
{
    if (id == 0)
        return true;
    try {
        bitmap = std::make_unique<CDib>(id);
    } catch (CException* error) {
        error->Delete();
        return false;
    }
    return !bitmap->IsEmpty();
}

} // namespace

CArticleButton::CArticleButton() = default;

CArticleButton::~CArticleButton()
{
    // Destroyed here while the bitmaps and this class's handlers still exist; by the time the base
    // destructor runs they are gone.
    DestroyWindow();
}

BOOL CArticleButton::Create(UINT id, POINT point, CWnd* parent, const ArticleButtonBitmaps& bitmaps)
{
    // The bitmaps are loaded before the window is made because its size comes from the normal one,
    // which is therefore required.
    if (bitmaps.normal == 0 || !LoadBitmap(bitmaps.normal, m_normal) || !LoadBitmap(bitmaps.pressed, m_pressed) ||
        !LoadBitmap(bitmaps.disabled, m_disabled) || !LoadBitmap(bitmaps.checked, m_checkedBitmap) ||
        !LoadBitmap(bitmaps.rollover, m_rollover))
        return FALSE;
    return CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(point, GetBitmapSize()), parent,
                        id);
}

CSize CArticleButton::GetBitmapSize() const
{
    return m_normal ? CSize(m_normal->GetWidth(), m_normal->GetHeight()) : CSize(0, 0);
}

void CArticleButton::SetCheck(BOOL checked)
{
    SetFlag(m_checked, checked ? TRUE : FALSE);
}

void CArticleButton::SetFlag(BOOL& flag, BOOL value)
{
    if (flag == value)
        return;
    flag = value;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

const CDib* CArticleButton::CurrentBitmap() const
{
    // The first state that applies and has a bitmap wins: a checked button shows its pressed
    // bitmap while held down. A disabled button without a disabled bitmap shows the normal one,
    // even when checked.
    if (!IsWindowEnabled())
        return m_disabled ? m_disabled.get() : m_normal.get();
    if (m_down && m_pressed)
        return m_pressed.get();
    if (m_checked && m_checkedBitmap)
        return m_checkedBitmap.get();
    if (m_hover && m_rollover)
        return m_rollover.get();
    return m_normal.get();
}

BOOL CArticleButton::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CArticleButton::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc);
    if (const CDib* bitmap = CurrentBitmap())
        bitmap->Draw(&dc, 0, 0);
}

void CArticleButton::OnEnable(BOOL)
{
    Invalidate(FALSE);
}

void CArticleButton::OnLButtonDown(UINT, CPoint)
{
    // With the capture held, moves and the release arrive here even when the pointer has left the
    // button.
    SetCapture();
    m_tracking = TRUE;
    SetFlag(m_down, TRUE);
}

void CArticleButton::OnMouseMove(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    const BOOL inside = client.PtInRect(point) ? TRUE : FALSE;
    if (m_tracking) {
        SetFlag(m_down, inside);
        return;
    }
    // A leave request serves once. OnMouseLeave clears m_hover, so the next move over the button
    // asks again.
    if (m_rollover && !m_hover) {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        TrackMouseEvent(&track);
    }
    SetFlag(m_hover, inside);
}

void CArticleButton::OnMouseLeave()
{
    SetFlag(m_hover, FALSE);
}

void CArticleButton::OnLButtonUp(UINT, CPoint point)
{
    if (!m_tracking)
        return;
    m_tracking = FALSE;
    ReleaseCapture();
    CRect client;
    GetClientRect(&client);
    SetFlag(m_down, FALSE);
    // Sent last because the parent's handler runs inside this call; by then the button is up and
    // the capture released.
    if (client.PtInRect(point) && GetParent())
        GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), kClicked),
                                 reinterpret_cast<LPARAM>(m_hWnd));
}

// The system can end a press midway, for example when a dialog opens. The press is then dropped
// without a click.
void CArticleButton::OnCancelMode()
{
    if (m_tracking) {
        m_tracking = FALSE;
        ReleaseCapture();
    }
    SetFlag(m_down, FALSE);
    CWnd::OnCancelMode();
}
