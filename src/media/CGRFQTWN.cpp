/*
 * Opens the movie that a picture container names and lays the container's link hot spots over it.
 * Create has to come first, as it stores the container that the mouse handlers test points
 * against. Presses and moves go on to the base movie window whether or not they met a hot spot.
 */
#include "media/CGRFQTWN.h"

#include "content/cgrfdoc.h"
#include "content/mediakind.h"
#include "media/HotSpotLink.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/WinStyles.h"
#include "shell/FrameMessages.h"
#include "shell/vtapp.h"

IMPLEMENT_DYNAMIC(CGrfQTWin, CQTWin)

namespace {

constexpr int kHotSpotCursor = 106;

}  // namespace

BOOL CGrfQTWin::Create(CGrfDocument* document, CWnd* parent, const RECT& rect)
{
    m_document = document;
    CVTApp* app = CVTApp::Get();
    if (!document || !app)
        return FALSE;
    // Any disc number other than 2 counts as disc 1. Nothing is put between path and name, so the
    // path has to end in a separator.
    const CString path = app->GetCDPath(document->GetDisc() == 2 ? 2 : 1) + document->GetMediaFileName();
    const BOOL still = document->GetType() == MEDIA_QTVR;
    if (!CQTWin::Create(parent, rect, WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER, path, still))
        return FALSE;
    CRect window;
    GetWindowRect(&window);
    // Measured from the finished window, so the border is included and a size differing from
    // `rect` is seen.
    m_size = window.Size();
    return TRUE;
}

void CGrfQTWin::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_document) {
        // HitTest counts hot spots from 1 and gives 0 for none, while references count from 0: hit
        // 3 takes reference 2.
        const int hotSpot = m_document->HitTest(point.x, point.y);
        if (hotSpot > 0)
            if (std::unique_ptr<CReference> reference = m_document->GetHotSpotReference(hotSpot - 1))
                FollowLink(std::move(reference));
    }
    // The window is still used after the link was followed, so opening the reference must not
    // destroy it on the spot.
    CQTWin::OnLButtonDown(flags, point);
}

void CGrfQTWin::OnMouseMove(UINT flags, CPoint point)
{
    const bool over = m_document && m_document->HitTest(point.x, point.y) > 0;
    if (over && !m_captured) {
        // With the mouse captured, moves outside the window still arrive here; without it, a
        // pointer leaving straight from a hot spot at the edge would never be noticed. m_captured
        // keeps this to one capture per visit.
        SetCapture();
        m_captured = TRUE;
        SetCursor(LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kHotSpotCursor)));
    } else if (!over && m_captured) {
        ReleaseCapture();
        m_captured = FALSE;
    }
    CQTWin::OnMouseMove(flags, point);
}

void CGrfQTWin::FollowLink(std::unique_ptr<CReference> reference)
{
    NavigationOf(*this)->OpenReference(std::move(reference), HotSpotLinkOptions());
}
