#pragma once
// The look shared by the captioned panels and the own-look dialogs: a
// 23-pixel caption bar with a close box at its left and the caption in
// Arial 10 point at (28, 3), and a drop shadow that the window region
// makes appear offset to the right and down.

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"

class CDC;
class CWnd;

inline constexpr int kCaptionBarHeight = 23;
// Width of the right shadow strip and height of the bottom one.
inline constexpr int kShadowSize = 5;
inline constexpr int kCaptionTextX = 28;
inline constexpr int kCaptionTextY = 3;

// The close box, in the coordinates of the caption bar's window (half-open).
CRect CloseBoxRect();
// The close box with the DC's current pen and brush.
void DrawCloseBox(CDC& dc);
// `text` in Arial 10 point and `colour`, transparent, at the caption
// origin; the DC's font, text colour and background mode are put back.
void DrawCaptionText(CDC& dc, const CString& text, COLORREF colour);
// Cuts a width x height window to its box (0, 0, width - shadowWidth,
// height - shadowHeight) joined with that box moved by the shadow, so that
// the two corners outside both are transparent.
void SetShadowRegion(CWnd& window, int width, int height, int shadowWidth, int shadowHeight, BOOL redraw);
