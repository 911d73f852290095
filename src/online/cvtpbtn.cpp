/*
 * Draws a button that reflects the cloud's state: the plain button offline, a still picture
 * online, and an animated strip while downloads run. OnCreate registers the window as a listener
 * and takes the state at that moment; later changes arrive as posted messages. Both paths end in
 * ShowCloudState, which starts or stops the timer that steps the frame DrawItem shows.
 */
#include "online/cvtpbtn.h"

#include "content/WindowProtocol.h"
#include "online/ccloud.h"
#include "platform/ui/CDC.h"
#include "platform/ui/MessageMap.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

namespace {

// These must match the state numbers CCloud posts in wParam.
constexpr int kOffline = 1;
constexpr int kOnline = 2;
constexpr int kBusy = 3;

} // namespace

COnlineStatusButton::COnlineStatusButton() = default;

COnlineStatusButton::~COnlineStatusButton()
{
    // Done here, while the object is still of this class, so that OnDestroy below can still run
    // and take the window off the listener list.
    DestroyWindow();
}

const CMessageMap* COnlineStatusButton::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(COnlineStatusButtonBase::GetMessageMap(),
                                 {
                                     M::Registered(kCloudStateChangeMessage, &COnlineStatusButton::OnStateChange),
                                 });
    return &map;
}

BOOL COnlineStatusButton::LoadBitmaps(UINT idleBitmap, UINT busyStrip)
{
    if (!COnlineStatusButtonBase::LoadBitmaps(idleBitmap, busyStrip))
        return FALSE;
    // The frames lie side by side at equal width: a strip 200 pixels wide with 10 frames would
    // give 20 each.
    m_frameWidth = GetBusyStrip()->GetWidth() / kBusyFrames;
    return TRUE;
}

int COnlineStatusButton::OnCreate(LPCREATESTRUCT cs)
{
    if (COnlineStatusButtonBase::OnCreate(cs) == -1)
        return -1;
    if (CCloud* cloud = CCloud::Instance())
        ShowCloudState(cloud->AddListener(this));
    return 0;
}

void COnlineStatusButton::OnDestroy()
{
    if (m_timerOn) {
        KillTimer(kAnimationTimer);
        m_timerOn = false;
    }
    if (CCloud* cloud = CCloud::Instance())
        cloud->RemoveListener(this);
    COnlineStatusButtonBase::OnDestroy();
}

LRESULT COnlineStatusButton::OnStateChange(WPARAM state, LPARAM)
{
    ShowCloudState(static_cast<int>(state));
    return 0;
}

void COnlineStatusButton::ShowCloudState(int state)
{
    m_state = state;
    if (m_state == kBusy) {
        // Each busy notice restarts the strip at its first frame. If no timer can be had, that
        // frame simply stays.
        m_frame = 0;
        if (SetTimer(kAnimationTimer, kAnimationInterval, nullptr))
            m_timerOn = true;
    } else if (m_timerOn) {
        KillTimer(kAnimationTimer);
        m_timerOn = false;
    }
    Invalidate();
}

void COnlineStatusButton::OnTimer(UINT_PTR id)
{
    if (id != kAnimationTimer)
        return COnlineStatusButtonBase::OnTimer(id);
    // The remainder brings the last frame back to 0, so the strip runs in a loop.
    m_frame = (m_frame + 1) % kBusyFrames;
    Invalidate();
}

void COnlineStatusButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CDC* dc = item ? CDC::FromHandle(item->hDC) : nullptr;
    const bool pressedOrHovered = item && ((item->itemState & ODS_SELECTED) || GetCapture() == this);
    // The base draws first. While the button is pressed, holds the mouse capture or is offline,
    // its drawing stands; otherwise the state's picture goes over it.
    CRollButton::DrawItem(item);
    if (!dc || pressedOrHovered || m_state == kOffline)
        return;
    CAppPaletteDC palette(dc, TRUE);
    if (m_state == kOnline) {
        if (const CDib* picture = GetIdlePicture())
            picture->Draw(dc, 0, 0);
        return;
    }
    const CDib* strip = GetBusyStrip();
    if (!strip || m_frameWidth <= 0)
        return;
    const CRect destination(0, 0, m_frameWidth, strip->GetHeight());
    // With frames 20 pixels wide, frame 2 is cut from x = 40 to 60 and drawn at the button's left
    // edge.
    const CRect source(m_frame * m_frameWidth, 0, (m_frame + 1) * m_frameWidth, strip->GetHeight());
    strip->DrawPart(dc, &destination, &source);
}
