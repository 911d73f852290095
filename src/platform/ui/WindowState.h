#pragma once
// Platform code only: the state of one window behind its CWnd, with the Qt
// widget that shows it.

#include "platform/ui/CWnd.h"
#include "platform/ui/Surface.h"
#include "platform/ui/WindowClass.h"

#include <QPointer>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <optional>
#include <vector>

class QMenuBar;
class WndHost;

struct WindowState {
    CWnd* wnd = nullptr;
    HWND handle = nullptr;
    WindowClassInfo windowClass;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    CString text;
    HFONT font = nullptr;

    // Parent of a child window; owner of a top-level one. Children are kept
    // in z-order, top first; owned windows in creation order.
    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children;
    HWND lastActivePopup = nullptr;

    // Window rectangle (parent's client coordinates for a child, screen
    // coordinates for a top-level window) and client rectangle (window
    // coordinates).
    CRect rect;
    CRect client;
    CRect normalRect;
    bool maximized = false;
    bool minimized = false;
    // The frame the window system draws around a top-level window in its
    // normal state (title bar and borders: the thickness of each side, as
    // left, top, right, bottom), once it has shown one.
    std::optional<CRect> systemFrame;
    // The frame rectangle a normal placement asked for before that frame
    // was known; the window is fitted into it once it is, in a few tries at
    // most (the window system may not take every place and size).
    struct WantedFrame {
        CRect rect;
        int fitsLeft = 3;
    };
    std::optional<WantedFrame> wantedFrame;

    // Painting: the update region (client coordinates), whether it needs
    // erasing, whether the frame needs WM_NCPAINT, and redrawing switched off.
    QRegion update;
    bool erase = false;
    bool frameDirty = false;
    bool internalPaint = false;
    bool redrawOff = false;
    std::optional<QRegion> region; // window region, window coordinates
    CSurface surface;
    // The class background's colour: what the window's image holds where it
    // has not painted yet (white for classes without a solid brush).
    COLORREF backdrop = RGB(255, 255, 255);
    QPointer<WndHost> host;

    SCROLLINFO bars[2]{};
    bool barShown[2]{true, true};

    HMENU menu = nullptr;
    QPointer<QMenuBar> menuBar;
    bool destroying = false;
    bool trackLeave = false;
    int wheelRemainder = 0; // wheel turn not yet a whole notch

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool IsVisible() const { return (style & WS_VISIBLE) != 0; }
    bool IsEnabled() const { return (style & WS_DISABLED) == 0; }
    QRect RectQ() const { return {rect.left, rect.top, rect.Width(), rect.Height()}; }
    QRect ClientRectQ() const { return {client.left, client.top, client.Width(), client.Height()}; }
    // Client coordinates to window coordinates.
    QPoint ClientOrigin() const { return {client.left, client.top}; }
};

// `frame` without the window system's frame around a window (the thickness
// of each side in `insets`): the window's own rectangle, never of negative size.
inline CRect InsideSystemFrame(CRect frame, const CRect& insets)
{
    frame.DeflateRect(insets.left, insets.top, insets.right, insets.bottom);
    frame.right = std::max(frame.left, frame.right);
    frame.bottom = std::max(frame.top, frame.bottom);
    return frame;
}

// The state of a live window (null for null, stale or half-destroyed ones).
WindowState* StateOf(HWND handle);
inline WindowState* StateOf(const CWnd* wnd) { return wnd ? wnd->State() : nullptr; }

// The top-level window a desktop dialog (message box, print dialog) belongs
// to: the owner's, else the active window's, else the application's main
// window; null when there is none.
CWnd* DialogOwnerWindow(HWND owner);
// The Qt widget that hosts a window, for parenting desktop dialogs.
QWidget* HostWidgetOf(const CWnd* wnd);
