#pragma once
// The geometry rules of the main frame: where it opens, the area between
// toolbar and status line that the current main window fills, where a tab
// window sits inside its host, and the toolbar's caption width that feature
// windows align their panes with.

#include "platform/core/Geometry.h"

#include <span>

// The saved placement of the frame ("Screen": "left", "top", "right",
// "bottom"; -1 each when missing): the rectangle of the window system's
// frame around the window, title bar included.
struct SavedFrameRect {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
};

// Where the frame opens. The saved rectangle, normalised, is kept on the
// screen it overlaps most: its top moves onto that screen far enough to
// show a whole title bar (`titleHeight` pixels), so that the frame can
// always be moved by its title, and its right and bottom are cut to the
// screen's edges (its left too where it is wider than the screen). When it is empty or off every screen: a default 800 by
// 600 (at most the primary screen) less 4 pixels, centred on the primary
// screen. `screens` are the screens' rectangles, the primary first.
CRect ChooseFrameRect(const SavedFrameRect& saved, std::span<const CRect> screens, int titleHeight);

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
