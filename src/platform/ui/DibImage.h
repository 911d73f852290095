#pragma once
// Platform-only: device-independent bitmaps to images and back.

#include "platform/ui/DibFormat.h"

#include <QImage>

#include <cstddef>
#include <vector>

struct PaletteData;

// The picture as a top-down RGB32 image; null for a header it cannot
// read. With DIB_PAL_COLORS the colour table holds 16-bit indices into
// `palette`.
QImage DibToImage(const BITMAPINFO* info, const void* bits, const PaletteData* palette,
                  UINT usage = DIB_RGB_COLORS);

// An 8-bit bottom-up packed DIB of the image with the given colour table
// (at most 256 colours); each pixel takes the nearest table colour.
std::vector<BYTE> MakePackedDib(const QImage& image, const std::vector<QRgb>& colourTable);
