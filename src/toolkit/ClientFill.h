#pragma once
// FillClientInAppPalette: what a window's background erase does when its
// whole client area takes one colour: the area filled with `colour` (a
// PALETTEINDEX names an entry of the application palette, which is
// selected into `dc` for the fill). Returns TRUE, the erase being done.

#include "platform/core/Types.h"

class CDC;
class CWnd;

BOOL FillClientInAppPalette(const CWnd& window, CDC* dc, COLORREF colour);
