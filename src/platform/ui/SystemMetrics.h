#pragma once
// System metrics of the desktop scheme the program was designed on, and
// the window-rectangle arithmetic that follows from them.

#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTypes.h"

#include <vector>

// Sizes in pixels (SM_CXVSCROLL is 17, SM_CYCAPTION 18 ...); the screen
// sizes are those of the primary screen.
int GetSystemMetrics(int index);
// The screens' rectangles on the desktop, the primary first (one screen of
// 800 by 600 at the origin where there is no display).
std::vector<CRect> ScreenRects();
// Grows a client rectangle to the window rectangle a window of that style
// would have. Top-level windows with a caption or a sizing frame have the
// window system's frame, which lies outside their window rectangle.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);

// One notch of the mouse wheel, and the lines it scrolls (the desktop's
// setting, three when it has none).
inline constexpr int WHEEL_DELTA = 120;
int WheelScrollLines();
