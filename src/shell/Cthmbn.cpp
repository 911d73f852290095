/*
 * Turns mouse and keyboard input on a preview into messages for its parent and the main window. A
 * move over the thumbnail posts the status text, captures the mouse and sets m_statusPosted;
 * leaving, pressing, losing the capture or being destroyed all end in ClearStatus, which undoes
 * the three together. Painting is split: the derived kind draws its content, then OnPaint adds the
 * focus mark.
 */
#include "shell/Cthmbn.h"

#include "content/cref.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Input.h"
#include "platform/ui/Resources.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"

IMPLEMENT_DYNAMIC(CThumbnail, CVTScrollWnd)

CThumbnail::CThumbnail() = default;

CThumbnail::CThumbnail(const CReference& reference) : m_reference(reference.Clone()) {}

CThumbnail::~CThumbnail() { DestroyWindow(); }

LPCTSTR CThumbnail::GetWindowClass()
{
    static const CString name = AfxRegisterWndClass(CS_PARENTDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                                    ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kHandCursor)));
    return name;
}

BOOL CThumbnail::Create(CWnd* parent, int x, int y)
{
    const CRect rect(x, y, x + kDefaultWidth, y + kDefaultHeight);
    return CWnd::Create(GetWindowClass(), nullptr, WS_CHILD | WS_VISIBLE, rect, parent, 0);
}

void CThumbnail::SetBounds(int top, int left, int right, int bottom) { m_bounds = CRect(left, top, right, bottom); }

void CThumbnail::MoveTo(int left, int top, int right, int bottom)
{
    m_bounds = CRect(left, top, right, bottom);
    // Before the window is created only the bounds are kept.
    if (GetSafeHwnd())
        MoveWindow(&m_bounds, TRUE);
}

std::unique_ptr<CReference> CThumbnail::CloneReference() const { return m_reference ? m_reference->Clone() : nullptr; }

void CThumbnail::SetReference(const CReference& reference) { m_reference = reference.Clone(); }

void CThumbnail::PostClick()
{
    // The message is handled later, when this thumbnail may be gone or hold another reference, so
    // it carries its own copy. Without a reference a press posts nothing.
    if (m_reference)
        PostOwnedMessage<VTM_THUMBCLICK>(GetParent(), 0, m_reference->Clone());
}

void CThumbnail::ClearStatus()
{
    if (!m_statusPosted)
        return;
    // Reset before ReleaseCapture, which sends WM_CAPTURECHANGED at once: OnCaptureChanged calls
    // back into ClearStatus, and the cleared flag makes that inner call return without posting a
    // second time.
    m_statusPosted = false;
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(VTM_STATUSTEXT, 0, 0);
    if (GetCapture() == this)
        ReleaseCapture();
}

void CThumbnail::OnDestroy()
{
    ClearStatus();
    CVTScrollWnd::OnDestroy();
}

void CThumbnail::OpenItem()
{
    // Gives the mouse back before the item opens. The flag is then clear, so a further move over
    // the thumbnail shows the text again.
    ClearStatus();
    PostClick();
}

void CThumbnail::OnPaint()
{
    CPaintDC dc(this);
    PaintThumbnail(dc);
    if (GetFocus() != this)
        return;
    CRect mark;
    GetClientRect(&mark);
    mark.DeflateRect(BorderWidth(), BorderWidth());
    dc.DrawFocusRect(&mark);
}

BOOL CThumbnail::OnEraseBkgnd(CDC*) { return TRUE; }

void CThumbnail::OnSetFocus(CWnd* oldWnd)
{
    CVTScrollWnd::OnSetFocus(oldWnd);
    // OnPaint decides by the current focus whether to draw the mark, so gaining and losing focus
    // both need just a repaint.
    Invalidate(FALSE);
}

void CThumbnail::OnKillFocus(CWnd* newWnd)
{
    CVTScrollWnd::OnKillFocus(newWnd);
    Invalidate(FALSE);
}

void CThumbnail::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    // A key held down opens the item once.
    if (ch == VK_SPACE || ch == VK_RETURN) {
        if (!IsRepeatedKey(flags))
            OpenItem();
    } else
        CVTScrollWnd::OnKeyDown(ch, repeatCount, flags);
}

void CThumbnail::OnLButtonDown(UINT, CPoint) { OpenItem(); }

void CThumbnail::OnMouseLeave() { ClearStatus(); }

void CThumbnail::OnMouseMove(UINT, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    // With the mouse captured, moves arrive from outside too, for example at (-1, 40). Asking for
    // the window under the pointer detects that, and also another window lying on top.
    const bool hover = WindowFromPoint(screen) == this;
    if (hover && !m_statusPosted) {
        if (CWnd* main = AfxGetMainWnd())
            PostOwnedMessage<VTM_STATUSTEXT>(main, 0, std::make_unique<CString>(m_statusText));
        SetCapture();
        // Set even when there is no main window to show the text, because the capture just taken
        // must still be released by ClearStatus.
        m_statusPosted = true;
        // Leaving the frame altogether brings no further move here.
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = m_hWnd;
        TrackMouseEvent(&track);
    } else if (!hover && m_statusPosted) {
        ClearStatus();
    }
}

BOOL CThumbnail::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    if (m_reference && !m_reference->IsAvailable()) {
        SetCursor(::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(kNotDownloadedCursor)));
        // TRUE ends the cursor handling, so the class's hand does not replace this one.
        return TRUE;
    }
    return CVTScrollWnd::OnSetCursor(window, hitTest, message);
}

void CThumbnail::OnCaptureChanged(CWnd* newCapture)
{
    // Another window took the mouse: the leaving move will not be seen
    // here, so the status line is cleared now (the capture is already gone,
    // so nothing is released).
    if (newCapture != this)
        ClearStatus();
    CVTScrollWnd::OnCaptureChanged(newCapture);
}
