// CWnd: update regions, painting and scrolling.

#include "platform/ui/CRgn.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PixelRatio.h"
#include "platform/ui/WindowDC.h"
#include "platform/ui/WindowGeometry.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QImage>

#include <set>

namespace {

// Tracks which parts of a window are stale, scrolls what is already drawn and hands out device
// contexts for painting. WindowState carries the marks between calls: update is the stale area in
// client coordinates, while erase, frameDirty and internalPaint say what else is due. Invalidating
// goes through AddToUpdate, which schedules a later paint with MessagePump; UpdateWindow, and
// RedrawWindow when asked, paint at once. ScrollWindowEx moves pixels and invalidates only what it
// could not fill. A context from BeginPaint has to come back through EndPaint, which deletes it.
QRegion WholeClient(const WindowState& s)
{
    return QRegion(0, 0, s.client.Width(), s.client.Height());
}

QRegion RegionOf(LPCRECT rect)
{
    const CRect r(rect);
    return r.IsRectEmpty() ? QRegion() : QRegion(r.left, r.top, r.Width(), r.Height());
}

void AddToUpdate(WindowState& s, const QRegion& region, bool erase)
{
    const QRegion clipped = region & WholeClient(s);
    if (!clipped.isEmpty()) {
        s.update |= clipped;
        s.erase = s.erase || erase;
    }
    // Looks at everything that is waiting, not just at the region given: a dirty frame or an
    // internal paint needs scheduling even when the region adds nothing.
    if (!s.update.isEmpty() || s.frameDirty || s.internalPaint)
        MessagePump::Instance().SchedulePaint(s.handle);
}

int RegionKind(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// A null target means the caller does not want the region. A target that holds none yet gets an
// empty one first, since CombineRgn needs a region to write into.
void CopyToRgn(CRgn* target, const QRegion& region)
{
    if (!target)
        return;
    CRgn copy;
    copy.CreateFromQRegion(region);
    if (!target->GetSafeHandle())
        target->CreateRectRgn(0, 0, 0, 0);
    target->CombineRgn(&copy, nullptr, RGN_COPY);
}

// Moves the pixels of the image by dx, dy (device pixels), writing only
// inside `valid`.
void MovePixels(QImage& image, const QRegion& valid, int dx, int dy)
{
    if (valid.isEmpty() || image.isNull())
        return;
    // Read from a copy, because source and target overlap: moving down by one row in place would
    // spread the first row over all those below it.
    const QImage source = image.copy();
    const int width = image.width();
    const int height = image.height();
    for (const QRect& r : valid) {
        for (int y = std::max(0, r.top()); y <= std::min(height - 1, r.bottom()); ++y) {
            const int sy = y - dy;
            if (sy < 0 || sy >= height)
                continue;
            // Both images are addressed as QRgb, so they must have 32 bits to the pixel.
            auto* dest = reinterpret_cast<QRgb*>(image.scanLine(y));
            const auto* src = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
            for (int x = std::max(0, r.left()); x <= std::min(width - 1, r.right()); ++x) {
                const int sx = x - dx;
                if (sx >= 0 && sx < width)
                    dest[x] = src[sx];
            }
        }
    }
}

// The contexts given out by BeginPaint and not yet returned; EndPaint deletes no others.
std::set<CDC*>& HandedOutDCs()
{
    static std::set<CDC*> dcs;
    return dcs;
}

// Applies the flags to one window, with the region in its client coordinates, and then to its
// children as far as the flags reach.
void ApplyRedraw(WindowState& s, const QRegion& region, UINT flags, bool top)
{
    if (flags & RDW_INVALIDATE) {
        if (flags & RDW_FRAME)
            s.frameDirty = true;
        if (flags & RDW_INTERNALPAINT)
            s.internalPaint = true;
        AddToUpdate(s, region, (flags & RDW_ERASE) != 0);
    }
    if (flags & RDW_VALIDATE) {
        s.update -= region;
        if (flags & RDW_NOFRAME)
            s.frameDirty = false;
        if ((flags & RDW_NOERASE) || s.update.isEmpty())
            s.erase = false;
        if (flags & RDW_NOINTERNALPAINT)
            s.internalPaint = false;
    }
    // Without a flag either way, the top window's WS_CLIPCHILDREN decides. Once children are taken
    // in, RDW_ALLCHILDREN is passed down, so the deeper levels follow whatever their own style.
    const bool children = (flags & RDW_ALLCHILDREN) ||
                          (!(flags & RDW_NOCHILDREN) && !(s.style & WS_CLIPCHILDREN) && top);
    if (!children)
        return;
    for (HWND child : s.children) {
        WindowState* c = StateOf(child);
        if (!c)
            continue;
        // Cut to the child and turned into its client coordinates: with the child at (20, 10) and
        // its client area at (2, 2) inside it, the parent's point (30, 30) becomes (8, 18).
        const QRegion inChild = (region & QRegion(c->rect.left, c->rect.top, c->rect.Width(), c->rect.Height()))
                                    .translated(-c->rect.left - c->client.left, -c->rect.top - c->client.top);
        if (!inChild.isEmpty() || (flags & RDW_FRAME))
            ApplyRedraw(*c, inChild, flags | RDW_ALLCHILDREN, false);
    }
}

// Paints the window before its children, and goes through a copy of the list because painting may
// change it.
void UpdateNow(HWND window, bool children)
{
    MessagePump::Instance().PaintNow(window, false);
    if (!children)
        return;
    if (WindowState* s = StateOf(window)) {
        const std::vector<HWND> kids = s->children;
        for (HWND child : kids)
            if (WindowState* c = StateOf(child); c && c->IsVisible())
                UpdateNow(child, true);
    }
}

} // namespace

void CWnd::Invalidate(BOOL erase)
{
    InvalidateRect(nullptr, erase);
}

void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    if (WindowState* s = m_state.get())
        AddToUpdate(*s, rect ? RegionOf(rect) : WholeClient(*s), erase != FALSE);
}

void CWnd::ValidateRect(LPCRECT rect)
{
    WindowState* s = m_state.get();
    if (!s)
        return;
    if (rect)
        s->update -= RegionOf(rect);
    else
        s->update = QRegion(), s->internalPaint = false;
    if (s->update.isEmpty())
        s->erase = false;
}

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL erase)
{
    WindowState* s = m_state.get();
    if (!s)
        return FALSE;
    const QRect bounds = s->update.boundingRect();
    if (rect)
        *rect = s->update.isEmpty() ? CRect()
                                    : CRect(bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                                            bounds.top() + bounds.height());
    const bool any = !s->update.isEmpty();
    if (erase && any && s->erase) {
        // Cleared before the message, so that a handler that invalidates with erasing sets it
        // anew. The answer was settled beforehand and does not depend on what the handler does.
        s->erase = false;
        CClientDC dc(this);
        CRgn clip;
        clip.CreateFromQRegion(s->update);
        dc.SelectClipRgn(&clip);
        SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    }
    return any ? TRUE : FALSE;
}

void CWnd::UpdateWindow()
{
    if (m_state && IsWindowVisible())
        MessagePump::Instance().PaintNow(m_hWnd, false);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn* region, UINT flags)
{
    WindowState* s = m_state.get();
    if (!s)
        return FALSE;
    QRegion area = WholeClient(*s);
    if (region && region->GetSafeHandle())
        area = region->Region();
    else if (rect)
        area = RegionOf(rect);
    ApplyRedraw(*s, area, flags, true);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        const bool children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(s->style & WS_CLIPCHILDREN));
        if (IsWindowVisible())
            UpdateNow(m_hWnd, children);
    }
    return TRUE;
}

void CWnd::ScrollWindow(int dx, int dy, LPCRECT rect, LPCRECT clip)
{
    // Children move along only when the whole client area scrolls, that is, when no rectangle is
    // given.
    ScrollWindowEx(dx, dy, rect, clip, nullptr, nullptr, SW_INVALIDATE | SW_ERASE | (rect ? 0 : SW_SCROLLCHILDREN));
}

int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT rect, LPCRECT clip, CRgn* updateRegion, LPRECT updateRect,
                         UINT flags)
{
    WindowState* s = m_state.get();
    if (!s)
        return ERROR;
    const QRegion client = WholeClient(*s);
    const QRegion area = rect ? RegionOf(rect) & client : client;
    const QRegion effective = clip ? area & RegionOf(clip) : area;
    // Destination pixels whose source lies in the scrolled area. An image
    // at a ratio that makes the distance a fraction of a device pixel is
    // drawn again instead, so that no row lands half a pixel off.
    const qreal ratio = s->surface.Ratio();
    // At a ratio of 1.5, a distance of 2 is 3 device pixels and can be moved, while 3 would be 4.5
    // and leaves `valid` empty. In a client area 100 high, scrolling by -10 makes rows 0 to 89
    // valid and uncovers rows 90 to 99.
    const bool wholePixels = dx * ratio == ToDevicePixels(dx, ratio) && dy * ratio == ToDevicePixels(dy, ratio);
    const QRegion valid = wholePixels ? effective & area.translated(dx, dy) : QRegion();
    const QRegion uncovered = effective - valid;

    // The surface includes the frame, so client coordinates are shifted by the client origin
    // before they are scaled. A locked window keeps its pixels as they are.
    if (!WindowManager::IsLocked(m_hWnd))
        MovePixels(s->surface.Image(), ToDevicePixels(valid.translated(s->ClientOrigin()), ratio),
                   ToDevicePixels(dx, ratio), ToDevicePixels(dy, ratio));

    // The part of the update region that was scrolled moves with the pixels.
    const QRegion movedUpdate = (s->update & area).translated(dx, dy) & effective;
    // Stale parts outside the scrolled area stay put; inside, a stale row 50 scrolled by -10
    // becomes row 40.
    s->update = (s->update - effective) | movedUpdate;
    if (flags & SW_INVALIDATE)
        AddToUpdate(*s, uncovered, (flags & SW_ERASE) != 0);
    CopyToRgn(updateRegion, uncovered);
    if (updateRect) {
        const QRect b = uncovered.boundingRect();
        *updateRect = uncovered.isEmpty() ? CRect() : CRect(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    }
    if (flags & SW_SCROLLCHILDREN) {
        // Copied, since PositionWindow sends messages that may change the list.
        const std::vector<HWND> children = s->children;
        for (HWND child : children)
            if (WindowState* c = StateOf(child))
                PositionWindow(child, nullptr, c->rect.left + dx, c->rect.top + dy, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    // Looked up again, because those messages may have ended this window as well.
    if ((s = StateOf(m_hWnd)) && s->host)
        s->host->update();
    return RegionKind(uncovered);
}

// One window at a time holds the lock; it may lock again, but a second window is refused until the
// first is released.
BOOL CWnd::LockWindowUpdate()
{
    if (!m_state || (WindowManager::locked && WindowManager::locked != m_hWnd))
        return FALSE;
    WindowManager::locked = m_hWnd;
    return TRUE;
}

void CWnd::UnlockWindowUpdate()
{
    const HWND locked = WindowManager::locked;
    WindowManager::locked = nullptr;
    // Erasing and the moving of pixels are skipped for a locked window, so its whole tree is
    // marked to catch up.
    InvalidateTree(locked);
}

void CWnd::SetRedraw(BOOL redraw)
{
    SendMessage(WM_SETREDRAW, redraw, 0);
}

CDC* CWnd::BeginPaint(LPPAINTSTRUCT paint)
{
    auto* dc = new CPaintDC(this);
    if (paint) {
        *paint = dc->m_ps;
        paint->hdc = dc->GetSafeHdc();
    }
    HandedOutDCs().insert(dc);
    return dc;
}

void CWnd::EndPaint(LPPAINTSTRUCT paint)
{
    if (!paint)
        return;
    CDC* dc = CDC::FromHandle(paint->hdc);
    // A context that BeginPaint did not hand out is not in the set and is left alone.
    if (HandedOutDCs().erase(dc))
        delete dc;
}
