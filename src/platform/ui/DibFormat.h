#pragma once
// The layout of device-independent bitmaps in memory: a packed DIB is a
// BITMAPINFOHEADER, its colour table and the pixel rows, each row padded
// to four bytes, the lowest row first unless the height is negative.

#include "platform/ui/GdiTypes.h"

#include <cstddef>

// An uncompressed header of a supported depth and a sane size.
bool IsReadableDibHeader(const BITMAPINFOHEADER& header);
// Entries of the colour table that follows the header.
int DibColourCount(const BITMAPINFOHEADER& header);
// Bytes of one pixel row.
std::size_t DibRowBytes(int width, int bitCount);
// The pixel rows of a packed DIB: after the header and its colour table.
const void* PackedDibBits(const BITMAPINFO* info);
// True when `size` bytes at `data` hold a whole uncompressed packed DIB
// (header, colour table, rows) of 1, 4, 8, 16, 24 or 32 bits per pixel.
bool IsValidPackedDib(const BYTE* data, std::size_t size);
