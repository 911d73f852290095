#pragma once
// The Qt-facing part of the test seam: a window's backing image itself and
// the picture the user sees (the image with its child windows on top).

#include "platform/ui/WinTypes.h"

#include <QImage>

namespace uitest {

const QImage& WindowImage(HWND window);
QImage ComposedImage(HWND window);

} // namespace uitest
