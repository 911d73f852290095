#pragma once
// The system colours of the desktop scheme the program was designed on,
// and the stock brushes of those colours.

#include "platform/ui/GdiTypes.h"

// The colour of a COLOR_* index (black for an unknown index).
COLORREF GetSysColor(int index);
// A brush of a system colour; it belongs to the system and is never deleted.
HBRUSH GetSysColorBrush(int index);
