#pragma once
// Platform-only: the clipboard's data between the program's forms and the
// desktop's. Text is Windows-1252 with CR LF line ends in the program and
// Unicode with LF line ends on the desktop; pictures are packed DIBs (or
// bitmaps) in the program and images on the desktop.

#include "platform/core/Types.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <vector>

// Text bytes up to the first zero byte (or the end).
QString ClipboardTextFromBytes(const BYTE* bytes, std::size_t size);
// The text as zero-terminated bytes; characters outside the code page
// become '?'.
std::vector<BYTE> ClipboardTextToBytes(const QString& text);

// A whole packed DIB as an image; null for a block that is not one.
QImage ClipboardImageFromDib(const BYTE* bytes, std::size_t size);
// The image as a packed DIB of 24 bits per pixel, bottom-up.
std::vector<BYTE> ClipboardImageToDib(const QImage& image);
