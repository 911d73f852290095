#pragma once
// The main frame's keyboard shortcuts: the usual keys of the Edit menu's
// commands (Ctrl+C and Ctrl+Insert copy, Ctrl+F finds, F3 finds the next
// hit), which the menu shows beside its texts. A copy key pressed in a text
// control is that control's own: it copies the control's selection, so the
// frame leaves it alone.

#include "platform/ui/Accelerators.h"
#include "platform/ui/WinTypes.h"

// A new table of the frame's shortcuts; the frame owns it.
HACCEL CreateFrameAccelerators();

// True for a copy key on its way to an edit, rich edit or combo box.
bool IsTextControlCopyKey(const MSG& msg);
