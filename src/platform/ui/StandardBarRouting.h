#pragma once
// Platform code only: the mouse messages a control with standard scroll
// bars (WS_VSCROLL, WS_HSCROLL) hands to its StandardBarPress before its
// own handling. A left press on a bar (WM_NCLBUTTONDOWN,
// WM_NCLBUTTONDBLCLK) presses it, WM_MOUSEMOVE drags a pressed thumb and
// WM_LBUTTONUP lets it go; the capture going to another window
// (WM_CAPTURECHANGED) cancels the drag and is left to the control as well.

#include "platform/ui/StandardBarPress.h"

// The left-button, mouse-move and capture messages, on the client area and
// on the frame, that a control routes through its bar first.
bool IsPointerMessage(UINT message);

// TRUE when the bar took the message (the control then answers 0).
bool RouteToStandardBar(StandardBarPress& press, CWnd& control, UINT message, WPARAM wParam, LPARAM lParam);
