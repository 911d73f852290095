#include "platform/ui/WndHost.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/InputRouting.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PixelRatio.h"
#include "platform/ui/QtColors.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

namespace {

// How long apart the window system's frame is asked for again while it is
// not yet the one awaited (none yet, or still that of the maximised window).
constexpr int kFrameCheckDelayMs = 100;

// The client area: transparent, so the host's image shows through, and
// passing mouse input it gets on to the host.
class ClientAreaWidget : public QWidget {
public:
    explicit ClientAreaWidget(QWidget* host) : QWidget(host)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
};

} // namespace

WndHost::WndHost(HWND window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_window(window), m_clientArea(new ClientAreaWidget(this))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_clientArea->show();
}

void WndHost::SyncGeometry()
{
    WindowState* s = StateOf(m_window);
    if (!s)
        return;
    m_applyingGeometry = true;
    const QRect wanted = s->RectQ();
    if (!isWindow()) {
        setGeometry(wanted);
    } else if (s->maximized) {
        // The window system answers the maximise (or does not) on its own
        // time, and an answer that leaves the widget as it was reports no
        // change: the window then takes the geometry it really has.
        QTimer::singleShot(0, this, [this] { FollowSystemGeometry(); });
    } else if (!s->minimized) {
        // A maximised or minimised window is where the window system put
        // it; the widget keeps the normal geometry the system restores.
        m_requested.push_back(wanted);
        if (m_requested.size() > 4)
            m_requested.pop_front();
        // Without a sizing border the user cannot resize the window: the
        // window system is told its size is fixed, so that it draws no
        // sizing handle along the bottom of its frame.
        if (!(s->style & WS_THICKFRAME))
            setFixedSize(wanted.size());
        if (s->wantedFrame && !testAttribute(Qt::WA_WState_Created)) {
            // The window system has not framed the window yet: the corner
            // given is that of its frame.
            resize(wanted.size());
            move(wanted.topLeft());
        } else {
            setGeometry(wanted);
            // A window that waits for its frame may know it by now.
            if (s->wantedFrame)
                LearnSystemFrame(*s);
        }
    }
    m_clientArea->setGeometry(s->ClientRectQ());
    if (s->region)
        setMask(*s->region);
    else
        clearMask();
    PlaceMenuBar(*s);
    m_applyingGeometry = false;
}

void WndHost::Retire(const QImage& lastImage)
{
    Detach();
    if (!isWindow() || !isVisible() || m_shown) {
        hide();
        deleteLater();
        return;
    }
    m_lastImage = lastImage;
    QTimer::singleShot(250, this, [this] {
        hide();
        deleteLater();
    });
}

void WndHost::paintEvent(QPaintEvent* event)
{
    if (!m_window) {
        // Retired: its last image once, then away.
        QPainter painter(this);
        painter.drawImage(0, 0, m_lastImage);
        m_shown = true;
        QTimer::singleShot(0, this, [this] {
            hide();
            deleteLater();
        });
        return;
    }
    WindowState* s = StateOf(m_window);
    if (!s || s->surface.IsEmpty())
        return;
    m_shown = true;
    QPainter painter(this);
    if (FollowScreenRatio(*s)) {
        // Drawn again at the new ratio soon; the backdrop until then.
        painter.fillRect(event->rect(), ToQColor(s->backdrop));
        return;
    }
    const QImage& image = s->surface.Image();
    const qreal ratio = s->surface.Ratio();
    const QRect logical(0, 0, s->surface.Width(), s->surface.Height());
    for (const QRect& r : event->region() & logical)
        painter.drawImage(QRectF(r), image, QRectF(ToDevicePixels(r, ratio)));
    // Where the window system made the widget larger than the image (before
    // the window hears of its new size) the background shows, never garbage.
    const QRegion beyond = event->region() - QRegion(logical);
    for (const QRect& r : beyond)
        painter.fillRect(r, ToQColor(s->backdrop));
}

bool WndHost::FollowScreenRatio(WindowState& s)
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == s.surface.Ratio())
        return false;
    s.surface.SetRatio(ratio, s.backdrop);
    s.frameDirty = true;
    s.wnd->InvalidateRect(nullptr, TRUE);
    return true;
}

bool WndHost::FramedBySystem() const
{
    return isWindow() && !(windowFlags() & Qt::FramelessWindowHint);
}

void WndHost::LearnSystemFrame(WindowState& s)
{
    if (!FramedBySystem() || !isVisible() || !windowHandle())
        return;
    // Asked of the window, not the widget: the widget keeps what it was told
    // with the last move, the window asks the window system again once that
    // announced a new frame.
    const QMargins margins = windowHandle()->frameMargins();
    if (margins.isNull()) {
        // Not framed yet. A window the window system mapped just where it
        // was asked to reports no move or size once it frames it: a
        // placement that waits for the frame asks again a little later.
        if (s.wantedFrame)
            AskFrameAgainLater(m_unframedChecksLeft);
        return;
    }
    const CRect insets(margins.left(), margins.top(), margins.right(), margins.bottom());
    if (windowState() == Qt::WindowMaximized) {
        m_maximizedFrame = insets;
        return;
    }
    if (windowState() != Qt::WindowNoState)
        return;
    // Just after a restore the window system may still report the frame of
    // the maximised window for a moment: it is asked again a little later,
    // and a normal frame seen before is kept over that one.
    if (m_maximizedFrame && insets == *m_maximizedFrame) {
        AskFrameAgainLater(m_frameChecksLeft);
        if (s.systemFrame)
            return;
    }
    s.systemFrame = insets;
    // The window system reports position and size one after the other:
    // the window is fitted once both have arrived.
    if (s.wantedFrame)
        QTimer::singleShot(0, this, [this] { FitWantedFrame(); });
}

void WndHost::AskFrameAgainLater(int& checksLeft)
{
    if (checksLeft <= 0)
        return;
    --checksLeft;
    QTimer::singleShot(kFrameCheckDelayMs, this, [this] {
        if (WindowState* now = StateOf(m_window))
            LearnSystemFrame(*now);
    });
}

void WndHost::FitWantedFrame()
{
    WindowState* s = StateOf(m_window);
    if (!s || !s->wantedFrame || !s->systemFrame || s->maximized || s->minimized)
        return;
    const CRect fitted = InsideSystemFrame(s->wantedFrame->rect, *s->systemFrame);
    if (s->rect == fitted || s->wantedFrame->fitsLeft-- <= 0) {
        s->wantedFrame.reset();
        return;
    }
    s->wnd->SetWindowPos(nullptr, fitted.left, fitted.top, fitted.Width(), fitted.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
}

void WndHost::FollowSystemGeometry()
{
    WindowState* s = StateOf(m_window);
    if (!s || !isVisible())
        return;
    if (geometry() != s->RectQ())
        OnSystemGeometryChange();
    else
        LearnSystemFrame(*s);
}

void WndHost::OnSystemGeometryChange()
{
    WindowState* s = StateOf(m_window);
    if (!s || m_applyingGeometry || !isWindow())
        return;
    LearnSystemFrame(*s);
    const QRect g = geometry();
    const QRect current = s->RectQ();
    if (g == current) {
        m_requested.clear();
        return;
    }
    // A late report of a geometry we asked for answers that request and
    // every one before it; a geometry the user chose later may be one we
    // asked for long ago, so a report counts only once. The widget of a
    // maximised window is only ever given its normal geometry: what the
    // window system reports then is where the window is, even the normal
    // geometry (a window system without a window manager does not maximise).
    if (!s->maximized) {
        const auto late = std::find(m_requested.begin(), m_requested.end(), g);
        if (late != m_requested.end()) {
            m_requested.erase(m_requested.begin(), late + 1);
            return;
        }
    }
    m_requested.clear();
    FollowUnmaximisedPlacement(*s, g);
    // The window system moved or sized the window (the user, maximising):
    // the window follows as if SetWindowPos had been called.
    s->wnd->SetWindowPos(nullptr, g.x(), g.y(), g.width(), g.height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void WndHost::FollowUnmaximisedPlacement(WindowState& s, const QRect& g)
{
    // A maximised window at its normal size was not maximised by the window
    // system: where it really is, is the place it is to be restored to.
    if (s.maximized && g.size() == QSize(s.normalRect.Width(), s.normalRect.Height()))
        s.normalRect = CRect(g.x(), g.y(), g.x() + g.width(), g.y() + g.height());
}

void WndHost::RequestActivation()
{
    // An active window hears of no new activation: a flag left set would
    // swallow the next activation the window system makes of its own.
    m_activationRequested = !isActiveWindow();
    raise();
    activateWindow();
}

void WndHost::OnSystemActivation()
{
    if (m_activationRequested) {
        m_activationRequested = false;
        return;
    }
    CWnd* wnd = WindowManager::Lookup(m_window);
    // A disabled window (the owner of a modal dialog) hands the activation
    // to its popup.
    if (!wnd->IsWindowEnabled()) {
        BringForwardModalPopup(*wnd);
        return;
    }
    WindowManager::Activate(m_window, false);
}

void WndHost::OnSystemStateChange()
{
    WindowState* s = StateOf(m_window);
    if (!s || !isWindow())
        return;
    const bool wasNormal = !s->minimized && !s->maximized;
    s->minimized = isMinimized();
    s->maximized = isMaximized();
    // The window system maximised or minimised the window itself: where it
    // was is its normal rectangle (the system's new geometry follows).
    if (wasNormal && (s->minimized || s->maximized))
        s->normalRect = s->rect;
    if (!s->minimized && !s->maximized)
        m_frameChecksLeft = kFrameChecks;
}

namespace {

bool Accepted(QEvent* event)
{
    event->accept();
    return true;
}

} // namespace

// The events Qt still delivers once the window is gone: painting and the
// widget's own housekeeping go on, the rest is dropped.
bool WndHost::LateEvent(QEvent* event)
{
    if (event->type() == QEvent::Paint || event->type() == QEvent::DeferredDelete ||
        event->type() == QEvent::ChildRemoved || event->type() == QEvent::ChildAdded)
        return QWidget::event(event);
    event->ignore();
    return true;
}

void WndHost::OnSystemLeave()
{
    if (isWindow())
        RouteMouseLeave(this);
}

void WndHost::OnSystemActivationChange(bool activated)
{
    if (!isWindow())
        return;
    if (activated) {
        OnSystemActivation();
    } else if (WindowManager::active == m_window) {
        // Another program's window became active.
        WindowManager::active = nullptr;
        ::SendMessage(m_window, WM_NCACTIVATE, FALSE, 0);
        ::SendMessage(m_window, WM_ACTIVATE, WA_INACTIVE, 0);
    }
}

// The window system's close button asks the window, which decides.
bool WndHost::OnSystemClose(QEvent* event)
{
    event->ignore();
    if (isWindow())
        ::SendMessage(m_window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
}

void WndHost::OnSystemShow()
{
    if (isWindow())
        QTimer::singleShot(0, this, [this] { FollowSystemGeometry(); });
}

bool WndHost::event(QEvent* event)
{
    if (!m_window || !WindowManager::Lookup(m_window))
        return LateEvent(event);
    // Keys are the windows' business, not Qt's shortcuts. Another screen may
    // have another ratio: the paint finds out.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: RouteMouseEvent(this, static_cast<QMouseEvent*>(event)); return Accepted(event);
    case QEvent::Wheel: RouteWheelEvent(this, static_cast<QWheelEvent*>(event)); return Accepted(event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease: RouteKeyEvent(this, static_cast<QKeyEvent*>(event)); return Accepted(event);
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu: return Accepted(event);
    case QEvent::Leave: OnSystemLeave(); return QWidget::event(event);
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        OnSystemActivationChange(event->type() == QEvent::WindowActivate);
        return QWidget::event(event);
    case QEvent::Close: return OnSystemClose(event);
    case QEvent::Move:
    case QEvent::Resize: QWidget::event(event); OnSystemGeometryChange(); return true;
    case QEvent::WindowStateChange: QWidget::event(event); OnSystemStateChange(); return true;
    case QEvent::Show: OnSystemShow(); return QWidget::event(event);
    case QEvent::ScreenChangeInternal: update(); return QWidget::event(event);
    default: return QWidget::event(event);
    }
}
