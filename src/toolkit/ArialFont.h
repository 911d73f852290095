#pragma once
// CreateArialFont: the screen font most windows label and list with, Arial
// of a size in points at the window's own resolution (the height taken from
// a client DC of `window`), in the weight and slant asked for. The caller
// owns the font; FALSE when it cannot be made.

#include "platform/core/Types.h"

class CFont;
class CWnd;

BOOL CreateArialFont(CFont& font, CWnd& window, int points, int weight, BYTE italic = FALSE);
