/*
 * Turns Qt mouse, wheel and key events into window messages and hands them to the message pump.
 * Mouse input goes to the capture window if there is one, else to the window found under the
 * pointer; the wheel goes by the pointer alone, and keys go by focus and activation. Modifier,
 * button and key state is recorded before the message is dispatched, so a handler that asks for it
 * sees the input that caused the message. Window code runs during sends and may destroy windows,
 * so they are held by handle and looked up again afterwards.
 */
#include "platform/ui/InputRouting.h"

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

enum class MouseAction { Move, Down, Up, DoubleClick };

struct ButtonMessages {
    UINT down, up, dblclk;
    UINT ncDown, ncUp, ncDblclk;
};

const ButtonMessages& MessagesOf(Qt::MouseButton button)
{
    static const ButtonMessages left{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                     WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK};
    static const ButtonMessages right{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK,
                                      WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_NCRBUTTONDBLCLK};
    static const ButtonMessages middle{WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK,
                                       WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, WM_NCMBUTTONDBLCLK};
    // Qt::NoButton, which comes with a move, also ends at the left set, but Route reads no button
    // message for a move.
    return button == Qt::RightButton ? right : button == Qt::MiddleButton ? middle : left;
}

UINT KeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

UINT ButtonKey(Qt::MouseButton button)
{
    return button == Qt::RightButton ? VK_RBUTTON : button == Qt::MiddleButton ? VK_MBUTTON : VK_LBUTTON;
}

LPARAM PackPoint(POINT p)
{
    // Only the low 16 bits of a coordinate are kept, so -5 travels as 0xFFFB and the receiver has
    // to sign-extend it. This happens on monitors left of or above the primary one.
    return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

// The point counts from the window's own top left corner, frame included, not from its client
// area. A window without a region is held to be whole.
bool RegionHolds(const WindowState& s, POINT windowPoint)
{
    return !s.region || s.region->contains(QPoint(windowPoint.x, windowPoint.y));
}

// A group box only frames the controls in it: the mouse goes through it to
// whatever lies under it, so that a button inside the box can be pressed.
bool PassesMouseThrough(const WindowState& c)
{
    if (c.exStyle & WS_EX_TRANSPARENT)
        return true;
    // Other window classes use the same low style bits for meanings of their own, so the style is
    // trusted only once the class is known to be a button.
    return dynamic_cast<const CButton*>(c.wnd) && (c.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// The deepest window at a screen point inside `s`, which holds the point.
HWND DeepestAt(WindowState& s, POINT screen)
{
    CPoint client = screen;
    s.wnd->ScreenToClient(&client);
    // Child rectangles are in client coordinates, so a point on the frame or caption cannot be in
    // a child and belongs to the window itself.
    if (!CRect(0, 0, s.client.Width(), s.client.Height()).PtInRect(client))
        return s.handle;
    // The first child that passes the tests wins, so the order of the list decides between
    // overlapping siblings.
    for (HWND childHandle : s.children) {
        WindowState* c = StateOf(childHandle);
        if (!c || !c->IsVisible() || PassesMouseThrough(*c) || !c->rect.PtInRect(client))
            continue;
        // Taking off the child's corner gives the window coordinates that the region uses: client
        // x 25 in a child whose left is 10 is tested as 15.
        if (!RegionHolds(*c, POINT{client.x - c->rect.left, client.y - c->rect.top}))
            continue;
        // A disabled child keeps its input from its own children and hands
        // it to its parent.
        return c->IsEnabled() ? DeepestAt(*c, screen) : s.handle;
    }
    return s.handle;
}

// The window keys go to: the focus while it lies in the active window;
// else the active window itself (a modal dialog whose controls take no
// focus, or a focus left behind in the disabled owner of a dialog, must
// not swallow the dialog's Esc and Enter); else the window the key came to.
HWND KeyTarget(WndHost* host)
{
    const HWND focus = WindowManager::focus;
    const WindowState* active = StateOf(WindowManager::active);
    // With no active window, a focus that still exists is enough.
    if (const WindowState* f = StateOf(focus); f && (!active || f->wnd->GetTopLevelOwner() == active->wnd))
        return focus;
    if (active && active->IsEnabled())
        return active->handle;
    // The last resort may be a disabled window; RouteKeyEvent checks for that before it sends
    // anything.
    const WindowState* hostState = StateOf(host->Handle());
    return hostState ? hostState->wnd->GetTopLevelOwner()->m_hWnd : nullptr;
}

void DispatchMouse(HWND target, UINT message, WPARAM wParam, LPARAM lParam, POINT screen)
{
    MSG msg{target, message, wParam, lParam, GetTickCount(), screen};
    MessagePump::Instance().Dispatch(msg);
}

void NoteMouseWindow(HWND window)
{
    const HWND previous = WindowManager::lastMouse;
    if (previous == window)
        return;
    WindowManager::lastMouse = window;
    // The previous window may be gone by now, hence the lookup. Clearing the flag uses the request
    // up, so one request brings one WM_MOUSELEAVE.
    if (WindowState* s = StateOf(previous); s && s->trackLeave) {
        s->trackLeave = false;
        PostMessage(previous, WM_MOUSELEAVE, 0, 0);
    }
}

void Route(WndHost* host, MouseAction action, Qt::MouseButton button, POINT screen, UINT flags)
{
    WindowManager::cursorPos = screen;
    NoteButtonState(flags);
    HWND target = WindowManager::capture;
    // Under capture this value stands: the hit test and WM_SETCURSOR are skipped, and the
    // capturing window gets client messages even for points outside it.
    int hit = HTCLIENT;
    if (!target) {
        const WindowState* hostState = StateOf(host->Handle());
        if (!hostState)
            return;
        CWnd* top = hostState->wnd->GetTopLevelOwner();
        target = InputWindowAt(top->m_hWnd, screen);
        if (!target) {
            // No target means that the point is outside the top-level window, or that this window
            // is hidden or disabled, as under a modal dialog. Only a press gets an answer; other
            // actions are dropped.
            if (action == MouseAction::Down) {
                MessageBeep(0);
                BringForwardModalPopup(*top);
            }
            return;
        }
    }
    NoteMouseWindow(target);
    const ButtonMessages& m = MessagesOf(button);
    const UINT clientMessage = action == MouseAction::Move   ? WM_MOUSEMOVE
                               : action == MouseAction::Up   ? m.up
                               : action == MouseAction::Down ? m.down
                                                             : m.dblclk;
    if (!WindowManager::capture) {
        hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, PackPoint(screen)));
        // A transparent child passes the question on to its parent, up to the first window that is
        // not a child. The state is looked up each time because the handler just called may have
        // destroyed the window.
        while (hit == HTTRANSPARENT && StateOf(target) && StateOf(target)->IsChild()) {
            target = StateOf(target)->parent;
            hit = static_cast<int>(SendMessage(target, WM_NCHITTEST, 0, PackPoint(screen)));
        }
        // Sent before the mouse message itself, with the hit code in the low word and the client
        // message in the high word, even if the hit is outside the client area.
        SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(static_cast<WORD>(hit), clientMessage));
    }
    // Fetched only now, since the sends above may have destroyed the target and an earlier pointer
    // would dangle.
    WindowState* s = StateOf(target);
    if (!s || hit == HTNOWHERE || hit == HTTRANSPARENT)
        return;
    if (hit == HTERROR) {
        if (action == MouseAction::Down || action == MouseAction::DoubleClick)
            MessageBeep(0);
        return;
    }
    if (hit == HTCLIENT) {
        UINT message = clientMessage;
        // A class without CS_DBLCLKS sees the second press as a plain one, so two quick clicks
        // reach it as down, up, down, up.
        if (action == MouseAction::DoubleClick && !(s->windowClass.style & CS_DBLCLKS))
            message = m.down;
        CPoint client = screen;
        s->wnd->ScreenToClient(&client);
        DispatchMouse(target, message, flags, PackPoint(client), screen);
        return;
    }
    const UINT ncMessage = action == MouseAction::Move   ? WM_NCMOUSEMOVE
                           : action == MouseAction::Up   ? m.ncUp
                           : action == MouseAction::Down ? m.ncDown
                                                         : m.ncDblclk;
    // Outside the client area, wParam carries the hit code instead of the key flags, and the point
    // stays in screen coordinates.
    DispatchMouse(target, ncMessage, static_cast<WPARAM>(hit), PackPoint(screen), screen);
}

} // namespace

HWND InputWindowAt(HWND topLevel, POINT screen)
{
    WindowState* top = StateOf(topLevel);
    // A disabled top-level window yields null even if the point is inside it; Route relies on this
    // to notice a click on a window blocked by a dialog.
    if (!top || !top->IsVisible() || !top->IsEnabled())
        return nullptr;
    CRect frame;
    top->wnd->GetWindowRect(frame);
    if (!frame.PtInRect(screen) || !RegionHolds(*top, POINT{screen.x - frame.left, screen.y - frame.top}))
        return nullptr;
    return DeepestAt(*top, screen);
}

void BringForwardModalPopup(CWnd& topLevel)
{
    if (topLevel.IsWindowEnabled())
        return;
    CWnd* popup = topLevel.GetLastActivePopup();
    // GetLastActivePopup answers the window itself when it has no popup, and a popup that is
    // disabled could not take the activation.
    if (!popup || popup == &topLevel || !popup->IsWindowEnabled())
        return;
    // A popup that is already the active window needs no change of activation here, so its host is
    // asked to come forward instead.
    if (CWnd::GetActiveWindow() != popup)
        popup->SetActiveWindow();
    else if (WindowState* p = StateOf(popup); p && p->host)
        p->host->RequestActivation();
}

void RouteMouseEvent(WndHost* host, QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    const POINT screen{global.x(), global.y()};
    // Qt counts a pressed button in buttons() during its press and no longer during its release,
    // which is also how the MK_ flags behave.
    const UINT flags = KeyFlags(event->buttons(), event->modifiers());
    NoteModifierState(event->modifiers());
    // Done before routing, so that a menu bar selection has ended by the time a window sees the
    // press.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        NoteLastPress(ButtonKey(event->button()));
        EndMenuBarSelection();
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: Route(host, MouseAction::Down, event->button(), screen, flags); break;
    case QEvent::MouseButtonRelease: Route(host, MouseAction::Up, event->button(), screen, flags); break;
    case QEvent::MouseButtonDblClick: Route(host, MouseAction::DoubleClick, event->button(), screen, flags); break;
    default: Route(host, MouseAction::Move, Qt::NoButton, screen, flags); break;
    }
}

void RouteWheelEvent(WndHost* host, QWheelEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    const POINT screen{global.x(), global.y()};
    WindowManager::cursorPos = screen;
    NoteModifierState(event->modifiers());
    // The wheel scrolls what is under the pointer: the window there, or the
    // first of its parents that scrolls (DefWindowProc passes it up).
    const WindowState* hostState = StateOf(host->Handle());
    if (!hostState)
        return;
    // Capture is not consulted here, and the window last under the mouse is left as it was.
    const HWND target = InputWindowAt(hostState->wnd->GetTopLevelOwner()->m_hWnd, screen);
    if (!target)
        return;
    // Qt and WM_MOUSEWHEEL both count 120 for one notch, so the value needs no scaling. A notch
    // towards the user is -120, packed below as 0xFF88.
    const short delta = static_cast<short>(event->angleDelta().y());
    const UINT flags = KeyFlags(event->buttons(), event->modifiers());
    DispatchMouse(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(flags), static_cast<WORD>(delta)),
                  PackPoint(screen), screen);
}

void RouteMouseLeave(WndHost*)
{
    // Naming no window makes the previous one get its WM_MOUSELEAVE if it asked for it, and lets
    // the next move count as a fresh entry.
    NoteMouseWindow(nullptr);
}

void RouteKeyEvent(WndHost* host, QKeyEvent* event)
{
    const UINT vk = VirtualKeyOf(*event);
    NoteModifierState(event->modifiers());
    // A key without a virtual key code sends nothing, though its modifiers have been noted.
    if (!vk)
        return;
    const HWND target = KeyTarget(host);
    WindowState* s = StateOf(target);
    if (!s || !s->wnd->GetTopLevelOwner()->IsWindowEnabled())
        return;

    const bool down = event->type() == QEvent::KeyPress;
    const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
    // Must be read before NoteKeyState overwrites it, as it tells a first press from a repeated
    // one below.
    const bool wasDown = IsKeyDown(vk);
    NoteKeyState(vk, down);
    if (down)
        NoteLastPress(vk);
    // A menu bar the keyboard selected takes the keys before any window.
    if (MenuBarSelectionTakesKey(s->wnd->GetTopLevelOwner()->m_hWnd, vk, down))
        return;
    // The low word is the repeat count and bits 16 to 23 hold the scan code: a first plain press
    // with scan code 0x1E gives 0x001E0001.
    LPARAM lParam = 1;
    lParam |= static_cast<LPARAM>(event->nativeScanCode() & 0xFF) << 16;
    if (IsExtendedKey(event->key()))
        lParam |= KF_EXTENDED_BIT;
    if (alt)
        lParam |= KF_ALTDOWN_BIT;
    // This bit says that the key was down before the message, which holds for every release as
    // well as for repeats.
    if (!down || wasDown || event->isAutoRepeat())
        lParam |= KF_REPEAT_BIT;
    if (!down)
        lParam |= KF_UP_BIT;
    // F10 and the Alt key itself count as system keys whatever the modifiers say, so F10 alone
    // gives WM_SYSKEYDOWN.
    const bool system = alt || vk == VK_F10 || vk == VK_MENU;
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    MSG msg{target, message, vk, lParam, GetTickCount(), WindowManager::cursorPos};
    // Only a press hands typed characters to the pump, so a release cannot enter them a second
    // time.
    MessagePump::Instance().Dispatch(msg, down ? TypedCharacters(*event, vk) : std::string());
}
