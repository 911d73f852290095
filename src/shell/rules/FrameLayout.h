#pragma once
// The geometry rules of the main frame: where it opens, the area between
// toolbar and status line that the current main window fills, where a tab
// window sits inside its host, and the toolbar's caption width that feature
// windows align their panes with.

#include "platform/core/Geometry.h"

// The saved placement of the frame ("Screen": "left", "top", "right",
// "bottom"; -1 each when missing).
struct SavedFrameRect {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
};

// The saved rectangle with its right and bottom cut to the screen; when it
// is empty or off the screen, a default 800 by 600 (at most the screen)
// less 4 pixels, centred on the screen.
CRect ChooseFrameRect(const SavedFrameRect& saved, CSize screen);

// (0, toolbar height, width, height - status height), the bottom raised to
// the top when it would lie above it.
CRect MainWindowRect(CSize client, int toolbarHeight, int statusHeight);

// A tab window inside its host: x 10, y 16, caption width - 53 wide, host
// client height - 32 high.
CRect TabWindowRect(int captionWidth, int hostClientHeight);

// The toolbar's caption area: a third of its width, at least 225 pixels.
int ToolbarCaptionWidth(int toolbarWidth);

// The main windows that take a tab window.
bool IsTabHost(int windowId);
