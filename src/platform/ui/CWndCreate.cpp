// CWnd: creation and destruction of windows.

#include "platform/core/QtText.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/GdiObjectData.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageDispatch.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// Builds the window behind a CWnd and takes it down again. CreateEx packs its arguments into a
// CREATESTRUCT, lets PreCreateWindow change it and hands it to WindowFactory, which makes the
// WindowState, registers a handle, adds a Qt host and sends the creation messages. Destruction
// goes over the window and its children twice: WM_DESTROY parents first, then WM_NCDESTROY and
// release children first. The CWnd owns its state through m_state, while other code goes from
// handle to state with StateOf. Message handlers run between the steps and may destroy windows,
// which is why handles are looked up again and the `destroying` flag stops a second teardown.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// Null once the handle is no longer registered, so a second call after a SendMessage tells whether
// the window outlived its handlers.
WindowState* StateOf(HWND handle)
{
    CWnd* wnd = WindowManager::Lookup(handle);
    return wnd ? wnd->State() : nullptr;
}

// Makes and unmakes the windows behind CWnd objects.
class WindowFactory {
public:
    // NoWindow means that no state was ever attached, so CreateEx still has to call PostNcDestroy;
    // after WindowDestroyed the teardown has already called it.
    enum class Result { Created, NoWindow, WindowDestroyed };
    static Result Create(CWnd& wnd, CREATESTRUCT& cs);
    static void Destroy(HWND handle);

private:
    static void SendDestroyMessages(HWND handle);
    static void FinishDestroy(HWND handle);
    static void MakeHost(WindowState& s);
    static std::unique_ptr<WindowState> NewState(CWnd& wnd, const CREATESTRUCT& cs,
                                                 const WindowClassInfo& windowClass, const WindowState* parent);
    static HWND Register(CWnd& wnd, std::unique_ptr<WindowState> state, WindowState* parent);
    static bool SendCreationMessages(HWND handle, WindowState& s, CREATESTRUCT& cs, bool child);
    static void ShowAsAsked(CWnd& wnd, WindowState& s, const CREATESTRUCT& cs, bool child);
    static void Unlink(WindowState& s);
};

namespace {

// The horizontal value decides for both: with x at CW_USEDEFAULT y is ignored, and with cx at
// CW_USEDEFAULT cy is ignored. On an available area of 1920 by 1040 at 0,0, a window with both
// defaults gets (20, 20, 1460, 800).
CRect DefaultTopLevelRect(const CREATESTRUCT& cs)
{
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QRect screen = app && QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                  : QRect(0, 0, 800, 600);
    const int x = cs.x == CW_USEDEFAULT ? screen.x() + 20 : cs.x;
    const int y = cs.x == CW_USEDEFAULT ? screen.y() + 20 : cs.y;
    const int cx = cs.cx == CW_USEDEFAULT ? screen.width() * 3 / 4 : cs.cx;
    const int cy = cs.cx == CW_USEDEFAULT ? screen.height() * 3 / 4 : cs.cy;
    return CRect(x, y, x + std::max(0, cx), y + std::max(0, cy));
}

// The colour of a class's solid background brush; white without one.
COLORREF BackdropOf(const WindowClassInfo& windowClass)
{
    // A class brush may name a system colour as its index + 1.
    const auto value = reinterpret_cast<std::uintptr_t>(windowClass.background);
    // This test comes before the brush lookup because such a value is a small number and no brush
    // object: 6 selects system colour index 5.
    if (value > 0 && value <= COLOR_COUNT)
        return GetSysColor(static_cast<int>(value) - 1);
    const auto* brush = gdi::As<BrushData>(windowClass.background);
    // A colour with anything in its top byte is not a plain RGB value, so it falls back to white
    // like a missing or patterned brush.
    if (!brush || brush->log.lbStyle != BS_SOLID || (brush->log.lbColor >> 24) != 0)
        return RGB(255, 255, 255);
    return brush->log.lbColor;
}

// Client rectangle (window coordinates) the window computes for its
// window rectangle.
CRect CalcClient(WindowState& s, BOOL validRects)
{
    NCCALCSIZE_PARAMS params;
    params.rgrc[0] = s.rect;
    params.rgrc[1] = s.rect;
    params.rgrc[2] = s.rect;
    // The handler shrinks rgrc[0] in place, in the coordinates of s.rect. For a window at (100,
    // 50, 500, 350) whose handler leaves (104, 80, 496, 346), the result is (4, 30, 396, 296).
    SendMessage(s.handle, WM_NCCALCSIZE, validRects, reinterpret_cast<LPARAM>(&params));
    CRect client(params.rgrc[0]);
    client.OffsetRect(-s.rect.left, -s.rect.top);
    // A frame larger than the window would turn the rectangle inside out; it becomes empty
    // instead.
    client.right = std::max(client.left, client.right);
    client.bottom = std::max(client.top, client.bottom);
    return client;
}

// A child's rectangle in its parent's client area; a default place or
// size is 0.
CRect ChildRect(const CREATESTRUCT& cs)
{
    // Here each of the four values has its own default, unlike the pairs of a top-level window.
    const int x = cs.x == CW_USEDEFAULT ? 0 : cs.x;
    const int y = cs.y == CW_USEDEFAULT ? 0 : cs.y;
    return CRect(x, y, x + std::max(0, cs.cx == CW_USEDEFAULT ? 0 : cs.cx),
                 y + std::max(0, cs.cy == CW_USEDEFAULT ? 0 : cs.cy));
}

// False as soon as destruction has begun, even while the state still exists, so creation stops
// when a handler has called DestroyWindow.
bool Alive(HWND handle)
{
    return StateOf(handle) && !StateOf(handle)->destroying;
}

} // namespace

// Needs the handle stored in `s` already and, for a child, a parent that has its host; Create
// checks the parent beforehand.
void WindowFactory::MakeHost(WindowState& s)
{
    WndHost* host = nullptr;
    if (s.IsChild()) {
        host = new WndHost(s.handle, StateOf(s.parent)->host->ClientArea(), Qt::Widget);
    } else {
        WindowState* owner = StateOf(s.owner);
        // An owned window is the window system's transient of its owner:
        // it stays above the owner, so a disabled owner can never cover the
        // dialog it waits for.
        Qt::WindowFlags flags = owner ? Qt::Dialog : Qt::Window;
        // WS_CAPTION is made of two bits, one of them the plain border, so only the full mask
        // counts as a caption.
        const bool hasCaption = (s.style & WS_CAPTION) == WS_CAPTION || (s.style & WS_THICKFRAME);
        if (!hasCaption)
            flags |= Qt::FramelessWindowHint;
        if (s.exStyle & WS_EX_TOOLWINDOW)
            flags |= Qt::Tool;
        if (s.exStyle & WS_EX_TOPMOST)
            flags |= Qt::WindowStaysOnTopHint;
        host = new WndHost(s.handle, owner ? owner->host.data() : nullptr, flags);
        host->setWindowTitle(ToQString(s.text));
    }
    host->hide();
    s.host = host;
    s.surface.SetRatio(host->devicePixelRatioF(), s.backdrop);
    host->SyncGeometry();
}

std::unique_ptr<WindowState> WindowFactory::NewState(CWnd& wnd, const CREATESTRUCT& cs,
                                                     const WindowClassInfo& windowClass, const WindowState* parent)
{
    auto state = std::make_unique<WindowState>();
    WindowState& s = *state;
    s.wnd = &wnd;
    s.windowClass = windowClass;
    // The window starts hidden and in its normal state whatever was asked; ShowAsAsked reads the
    // show bits from `cs` once the creation messages are through.
    s.style = static_cast<DWORD>(cs.style) & ~(WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE);
    s.exStyle = cs.dwExStyle;
    s.text = cs.lpszName ? cs.lpszName : "";
    if (cs.style & WS_CHILD) {
        s.parent = cs.hwndParent;
        // For a child the menu field carries the control id, which CreateEx put there by a cast.
        s.id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(cs.hMenu));
        s.rect = ChildRect(cs);
    } else {
        // A top-level window's owner is the top-level window of the parent given.
        s.owner = parent ? parent->wnd->GetTopLevelOwner()->m_hWnd : nullptr;
        s.rect = DefaultTopLevelRect(cs);
    }
    s.normalRect = s.rect;
    // Provisional: the whole window counts as client area until WM_NCCALCSIZE is answered in
    // SendCreationMessages.
    s.client = CRect(0, 0, s.rect.Width(), s.rect.Height());
    s.backdrop = BackdropOf(windowClass);
    s.surface.Resize(s.rect.Width(), s.rect.Height(), s.backdrop);
    for (SCROLLINFO& bar : s.bars)
        bar = SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
    return state;
}

// Gives the window its handle and state, a place in the z-order and its
// Qt host. A new child goes to the bottom of its siblings' z-order (so that
// the z-order is the creation order, the dialogs' tab order); a new
// top-level window to the top.
HWND WindowFactory::Register(CWnd& wnd, std::unique_ptr<WindowState> state, WindowState* parent)
{
    // Moving the unique_ptr does not move the WindowState, so this reference, and the one Create
    // holds, stay valid after m_state takes over ownership.
    WindowState& s = *state;
    const HWND handle = WindowManager::Register(&wnd);
    s.handle = handle;
    wnd.m_hWnd = handle;
    wnd.m_state = std::move(state);
    if (s.IsChild())
        parent->children.push_back(handle);
    else
        WindowManager::RaiseTopLevel(handle);
    // Comes last because the host is made from the handle, and a child's host also from its
    // parent's state.
    MakeHost(s);
    return handle;
}

// The creation messages, in Windows' order; false when a handler refused
// creation or destroyed the window on the way.
bool WindowFactory::SendCreationMessages(HWND handle, WindowState& s, CREATESTRUCT& cs, bool child)
{
    // Handlers see the owner actually chosen, which for a top-level window may be an ancestor of
    // the parent passed in.
    cs.hwndParent = child ? s.parent : s.owner;
    // WM_NCCREATE refuses with 0, WM_CREATE below with -1. Either handler may also destroy the
    // window and still answer success, hence the extra Alive test.
    if (!SendMessage(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || !Alive(handle))
        return false;
    // The client area is settled before WM_CREATE, so that a handler laying out child windows
    // there works with the real size.
    s.client = CalcClient(s, FALSE);
    s.host->SyncGeometry();
    if (SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !Alive(handle))
        return false;
    SendMessage(handle, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(s.client.Width()), static_cast<WORD>(s.client.Height())));
    // WM_MOVE reports the corner of the client area, not of the window: with the window at left
    // 100 and the client area 4 further in, x is 104.
    SendMessage(handle, WM_MOVE, 0,
                MAKELPARAM(static_cast<WORD>(s.rect.left + s.client.left), static_cast<WORD>(s.rect.top + s.client.top)));
    if (child && !(s.exStyle & WS_EX_NOPARENTNOTIFY))
        SendMessage(s.parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, static_cast<WORD>(s.id)),
                    reinterpret_cast<LPARAM>(handle));
    return Alive(handle);
}

// WS_VISIBLE shows the new window (maximised with WS_MAXIMIZE); a hidden
// top-level window with WS_MAXIMIZE is maximised when it is shown.
void WindowFactory::ShowAsAsked(CWnd& wnd, WindowState& s, const CREATESTRUCT& cs, bool child)
{
    if (cs.style & WS_VISIBLE)
        wnd.ShowWindow((cs.style & WS_MAXIMIZE) && !child ? SW_SHOWMAXIMIZED : SW_SHOW);
    else if ((cs.style & WS_MAXIMIZE) && !child)
        s.maximized = true;
}

// Everything that can be refused without a window is checked before the state is attached; from
// Register on, failure has to go through Destroy.
WindowFactory::Result WindowFactory::Create(CWnd& wnd, CREATESTRUCT& cs)
{
    WindowClassInfo windowClass;
    if (!FindWindowClass(cs.lpszClass ? cs.lpszClass : AFX_WND_CLASS, windowClass))
        return Result::NoWindow;
    const bool child = (cs.style & WS_CHILD) != 0;
    WindowState* parent = StateOf(cs.hwndParent);
    if (child && (!parent || !parent->host))
        return Result::NoWindow;
    // A top-level window may have no parent at all, but a handle that is given must belong to a
    // window.
    if (!child && cs.hwndParent && !parent)
        return Result::NoWindow;

    std::unique_ptr<WindowState> state = NewState(wnd, cs, windowClass, parent);
    WindowState& s = *state;
    const HWND handle = Register(wnd, std::move(state), parent);
    if (SendCreationMessages(handle, s, cs, child)) {
        ShowAsAsked(wnd, s, cs, child);
        if (Alive(handle))
            return Result::Created;
    }
    // Does nothing when a handler has already destroyed the window. Only the handle is used here,
    // since the CWnd may have deleted itself by then.
    Destroy(handle);
    return Result::WindowDestroyed;
}

// Parents hear WM_DESTROY before their children, while the children still exist. Window A with
// child B gets WM_DESTROY for A, then B; FinishDestroy then sends WM_NCDESTROY to B, then A.
void WindowFactory::SendDestroyMessages(HWND handle)
{
    WindowState* s = StateOf(handle);
    if (!s)
        return;
    SendMessage(handle, WM_DESTROY, 0, 0);
    // After WM_DESTROY, so that timers the handler started are removed too.
    KillWindowTimers(handle);
    if (!(s = StateOf(handle)))
        return;
    // A copy, because handlers run in the loop may change the list.
    const std::vector<HWND> children = s->children;
    for (HWND child : children)
        if (WindowState* c = StateOf(child); c && !c->destroying) {
            // Destroy marks only the window it was called for; marking each child here makes a
            // DestroyWindow from the child's own handler return FALSE.
            c->destroying = true;
            SendDestroyMessages(child);
        }
}

// Removes the handle from the places that would otherwise keep naming a dead window: the parent's
// child list and the last active popup of top-level windows.
void WindowFactory::Unlink(WindowState& s)
{
    if (WindowState* parent = StateOf(s.parent)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), s.handle), siblings.end());
    }
    for (HWND top : WindowManager::TopLevels())
        if (WindowState* t = StateOf(top); t && t->lastActivePopup == s.handle)
            t->lastActivePopup = nullptr;
}

void WindowFactory::FinishDestroy(HWND handle)
{
    WindowState* s = StateOf(handle);
    if (!s)
        return;
    // Each child erases itself from the parent's list in Unlink, so the loop must run over a copy.
    const std::vector<HWND> children = s->children;
    for (HWND child : children)
        FinishDestroy(child);
    if (!(s = StateOf(handle)))
        return;
    SendMessage(handle, WM_NCDESTROY, 0, 0);
    if (!(s = StateOf(handle)))
        return;
    CWnd* wnd = s->wnd;
    if (s->menu) {
        s->menu->bar = nullptr;
        // Menu data without an `owner` has nobody else to delete it; otherwise only its link to
        // this window is cut.
        if (!s->menu->owner)
            delete s->menu;
        s->menu = nullptr;
    }
    Unlink(*s);
    // Must precede the release of the state, which holds the surface this image comes from.
    if (WndHost* host = s->host)
        host->Retire(s->surface.Image());
    WindowManager::Unregister(handle);
    // With m_state emptied, the CWnd destructor will not start another teardown when PostNcDestroy
    // deletes the object.
    std::unique_ptr<WindowState> gone = std::move(wnd->m_state);
    wnd->m_hWnd = nullptr;
    gone.reset();
    // The main window's end ends the program's message loop.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == wnd) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    // Must stay the last step: a self-deleting class deletes the object here, so `wnd` may not be
    // touched afterwards.
    wnd->PostNcDestroy();
}

void WindowFactory::Destroy(HWND handle)
{
    WindowState* s = StateOf(handle);
    if (!s || s->destroying)
        return;
    // Set before any message goes out, so that a handler which calls DestroyWindow again does not
    // start a nested teardown.
    s->destroying = true;

    if (s->IsVisible()) {
        s->style &= ~WS_VISIBLE;
        // A top-level widget goes in WndHost::Retire.
        if (s->host && s->IsChild())
            s->host->hide();
        if (WindowState* parent = StateOf(s->parent))
            parent->wnd->InvalidateRect(s->rect, TRUE);
    }
    if (s->IsChild() && !(s->exStyle & WS_EX_NOPARENTNOTIFY))
        SendMessage(s->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, static_cast<WORD>(s->id)),
                    reinterpret_cast<LPARAM>(handle));
    // Focus and capture leave the window and its descendants first.
    CWnd* wnd = s->wnd;
    if (CWnd* focus = CWnd::GetFocus(); focus && (focus == wnd || wnd->IsChild(focus))) {
        // Cleared before WM_KILLFOCUS is sent, so the handler no longer finds the dying window
        // recorded as the focus.
        WindowManager::focus = nullptr;
        SendMessage(focus->m_hWnd, WM_KILLFOCUS, 0, 0);
    }
    if (CWnd* capture = CWnd::GetCapture(); capture && (capture == wnd || wnd->IsChild(capture)))
        ReleaseCapture();
    // Owned windows go before their owner.
    const std::vector<HWND> tops = WindowManager::TopLevels();
    // Each recursive Destroy changes the list of top-level windows and may take others with it, so
    // the loop uses a copy and looks every handle up afresh.
    for (HWND top : tops)
        if (WindowState* t = StateOf(top); t && t->owner == handle)
            Destroy(top);
    // So do the desktop dialogs and menus it owns, whose loops end with it.
    MessagePump::Instance().CloseModalsOwnedBy(handle);
    // Activation goes back to a visible owner before the window is gone; otherwise no window is
    // left marked active.
    if (WindowManager::active == handle) {
        WindowManager::active = nullptr;
        if (WindowState* owner = StateOf(s->owner); owner && owner->IsVisible())
            owner->wnd->SetActiveWindow();
    }
    SendDestroyMessages(handle);
    FinishDestroy(handle);
}

CWnd::CWnd() = default;

// A marker has a handle value but no state, so its destructor leaves the window system alone.
CWnd::CWnd(HWND marker) : m_hWnd(marker)
{
}

// By now the destructors of derived classes have run, so messages sent from here reach only CWnd's
// own virtual handlers. A subclass whose handlers must see WM_DESTROY has to destroy the window
// earlier.
CWnd::~CWnd()
{
    if (m_state)
        WindowFactory::Destroy(m_hWnd);
}

CWnd* CWnd::FromHandle(HWND handle)
{
    return WindowManager::Lookup(handle);
}

BOOL IsWindow(HWND window)
{
    return WindowManager::Lookup(window) ? TRUE : FALSE;
}

// An override may edit `cs`, or answer FALSE to stop the creation before anything is made.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AFX_WND_CLASS;
    return TRUE;
}

void CWnd::PostNcDestroy()
{
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context)
{
    // WS_CHILD is always added, so this overload needs an existing parent. The corners become a
    // size: (10, 20, 110, 50) gives 100 by 30.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param)
{
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, id, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, UINT idOrMenu, LPVOID param)
{
    // The object already has a window, which stays as it is; PostNcDestroy is not called, as it
    // could delete an object still in use.
    if (m_state)
        return FALSE;
    InstallExceptionReporter();
    CREATESTRUCT cs;
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = static_cast<LONG>(style);
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(idOrMenu));
    cs.lpCreateParams = param;
    cs.hInstance = AfxGetInstanceHandle();
    const WindowFactory::Result result = RunGuarded([&] { return PreCreateWindow(cs); }, FALSE)
                                             ? WindowFactory::Create(*this, cs)
                                             : WindowFactory::Result::NoWindow;
    // A window destroyed during creation has had its PostNcDestroy (and may
    // be gone); without a window at all, self-deleting classes clean up here.
    if (result == WindowFactory::Result::NoWindow)
        PostNcDestroy();
    // Reads only the local result, because after WindowDestroyed this object may no longer exist.
    return result == WindowFactory::Result::Created ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow()
{
    // Also FALSE during a teardown under way, so handlers may call this at any point of it.
    if (!m_state || m_state->destroying)
        return FALSE;
    WindowFactory::Destroy(m_hWnd);
    return TRUE;
}
