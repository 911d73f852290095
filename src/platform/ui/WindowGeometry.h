#pragma once
// Platform code only: window positions in screen coordinates and the
// Windows way of moving, sizing, stacking, showing and hiding a window.

#include "platform/core/Geometry.h"
#include "platform/ui/WinTypes.h"

#include <QRegion>

struct WindowState;

// The screen position of the window's top-left corner and of its client
// area's.
CPoint WindowScreenOrigin(const WindowState& s);
CPoint ClientScreenOrigin(const WindowState& s);
// SetWindowPos: WM_WINDOWPOSCHANGING, WM_NCCALCSIZE when the size or the
// frame changes, the move itself (image, Qt widget, z-order, visibility),
// invalidation of what is newly exposed in the window and uncovered in the
// parent, then WM_WINDOWPOSCHANGED (whose default sends WM_SIZE/WM_MOVE).
BOOL PositionWindow(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// Moves a top-level window into the screen's work area as far as its size
// allows (a window larger than the area keeps its top-left corner inside).
void KeepInsideWorkArea(HWND window);
// Invalidates a window and its descendants entirely (frame, erase).
void InvalidateTree(HWND window);
// Sends the due WM_NCPAINT and WM_ERASEBKGND at once (the update region
// stays for WM_PAINT), for the window and, with `children`, its descendants.
void EraseNow(HWND window, bool children);
// Puts the Qt widgets of a window's children in the children's z-order.
void RestackChildren(WindowState& s);
