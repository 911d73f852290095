#pragma once
// Platform code only: the standard non-client area (the frame Windows
// would draw for a style: borders, edges, the menu bar and the window's
// own scroll bars), as DefWindowProc computes, hit-tests and paints it.

#include "platform/core/Geometry.h"
#include "platform/ui/WinTypes.h"

struct WindowState;

inline constexpr int StandardScrollBarSize = 17;

// How far the client area lies inside the window on each side.
CRect NonClientInsets(DWORD style, DWORD exStyle, int menuHeight, bool vertBarShown, bool horzBarShown);
CRect NonClientInsets(const WindowState& state);
// Window coordinates of the standard scroll bars (empty when absent).
CRect VerticalBarRect(const WindowState& state);
CRect HorizontalBarRect(const WindowState& state);
// The standard hit test of a point in window coordinates.
int StandardHitTest(const WindowState& state, POINT windowPoint);
// Paints the standard frame and scroll bars into the window's image.
void PaintStandardFrame(WindowState& state);
// Height of the window's menu bar (0 without a menu).
int MenuBarHeight(const WindowState& state);
