/*
 * Binds a device context to a window's backing surface on construction; on destruction unbinds it
 * and asks the window's host to repaint. The clip is worked out once, in window coordinates, when
 * the DC is made. The destructor finds the window again by its handle, so one destroyed in the
 * meantime is skipped.
 */
#include "platform/ui/WindowDC.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace {

// What a DC on the window may draw on (window coordinates).
QRegion DrawableArea(const WindowState& s, const QRegion& area)
{
    if (WindowManager::IsLocked(s.handle))
        return QRegion();
    QRegion clip = area & QRegion(0, 0, s.rect.Width(), s.rect.Height());
    if (s.region)
        clip &= *s.region;
    return clip;
}

WindowState* TargetOf(CWnd* wnd)
{
    if (!wnd)
        wnd = CWnd::GetDesktopWindow();
    WindowState* s = StateOf(wnd);
    // A surface that is still empty gets the window's size here, so that drawing has an image to
    // land in.
    if (s && s->surface.IsEmpty() && !s->rect.IsRectEmpty())
        s->surface.Resize(s->rect.Width(), s->rect.Height());
    return s;
}

void ShowDrawing(HWND window)
{
    if (WindowState* s = StateOf(window); s && s->host)
        s->host->update();
}

} // namespace

CPaintDC::CPaintDC(CWnd* wnd)
{
    WindowState* s = StateOf(wnd);
    if (!s)
        return;
    m_hWnd = s->handle;
    SetWindow(wnd);
    if (s->frameDirty) {
        // Cleared first, so that a paint DC made inside the handler does not send WM_NCPAINT
        // again.
        s->frameDirty = false;
        SendMessage(m_hWnd, WM_NCPAINT, 1, 0);
        // The handler may destroy the window, so the state is looked up afresh.
        if (!(s = StateOf(m_hWnd)))
            return;
    }
    const QRegion update = s->update & QRegion(0, 0, s->client.Width(), s->client.Height());
    const bool erase = s->erase;
    // Reset before WM_ERASEBKGND goes out: what that handler invalidates is kept for the next
    // paint.
    s->update = QRegion();
    s->erase = false;
    s->internalPaint = false;

    BindSurface(&s->surface, s->client.TopLeft(), DrawableArea(*s, update.translated(s->ClientOrigin())));
    const QRect bounds = update.boundingRect();
    m_ps.hdc = m_hDC;
    // QRect::right() is left + width - 1, while a RECT's right edge is exclusive: left 10 and
    // width 5 must give 15, not 14.
    m_ps.rcPaint = CRect(bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height());
    m_ps.fErase = FALSE;
    // A zero answer means the handler did not erase, so fErase leaves that to the painting code.
    if (erase && !update.isEmpty())
        m_ps.fErase = SendMessage(m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_hDC), 0) ? FALSE : TRUE;
}

CPaintDC::~CPaintDC()
{
    Unbind();
    ShowDrawing(m_hWnd);
}

CClientDC::CClientDC(CWnd* wnd)
{
    WindowState* s = TargetOf(wnd);
    if (!s)
        return;
    m_hWnd = s->handle;
    SetWindow(s->wnd);
    BindSurface(&s->surface, s->client.TopLeft(), DrawableArea(*s, QRegion(s->ClientRectQ())));
}

CClientDC::~CClientDC()
{
    Unbind();
    ShowDrawing(m_hWnd);
}

CWindowDC::CWindowDC(CWnd* wnd)
{
    WindowState* s = TargetOf(wnd);
    if (!s)
        return;
    m_hWnd = s->handle;
    SetWindow(s->wnd);
    BindSurface(&s->surface, POINT{0, 0}, DrawableArea(*s, QRegion(0, 0, s->rect.Width(), s->rect.Height())));
}

CWindowDC::~CWindowDC()
{
    Unbind();
    ShowDrawing(m_hWnd);
}
