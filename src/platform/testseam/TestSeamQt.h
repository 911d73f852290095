#pragma once
// The Qt-facing part of the test seam: a window's backing image itself and
// the picture the user sees (the image with its child windows on top).

#include "platform/ui/WinTypes.h"

#include <QImage>

namespace uitest {

// Both are at the window's device pixel ratio (QImage::devicePixelRatio);
// WindowPixel and ClientPixel read logical pixels at any ratio.
const QImage& WindowImage(HWND window);
QImage ComposedImage(HWND window);
// The Qt widget that shows the window (null without one).
QWidget* HostWidget(HWND window);
// The window system sizes a top-level window, as the user or a window
// manager does; the window hears of it as of any outside change.
void SystemResize(HWND window, int width, int height);

} // namespace uitest
