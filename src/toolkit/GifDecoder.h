#pragma once
// The GIF reader of CDib: turns the first image of a GIF stream into a
// packed 8-bit bottom-up DIB (40-byte header, 256-entry colour table, rows
// padded to four bytes). The whole stream goes through one bounds-checked
// reader, so a damaged or hostile picture ends in a status, never in a
// read outside the data: sizes are checked before anything is allocated,
// codes are checked against the decoder's table, and reading stops at the
// real end of the data and after the last row.

#include "platform/core/Types.h"

#include <functional>
#include <vector>

enum class GifStatus {
    Ok,
    NoSignature, // the stream does not begin with "GIF"
    NoColourMap, // the image has neither a global nor a local colour table
    NoImage,     // the stream ends (or has its trailer) before an image
    DecodeError, // damaged data: bad size, truncated stream, bad code
    OutOfMemory, // the bitmap could not be allocated
};

// Fills up to `count` bytes at `buffer` with the next bytes of the stream
// and returns how many it gave; 0 means the stream has ended.
using GifByteSource = std::function<UINT(BYTE* buffer, UINT count)>;

struct GifResult {
    GifStatus status = GifStatus::NoImage;
    std::vector<BYTE> block; // the packed DIB when status is Ok
};

// The widest and tallest picture the reader accepts.
inline constexpr int kGifMaxDimension = 8192;

GifResult DecodeGif(const GifByteSource& source);
