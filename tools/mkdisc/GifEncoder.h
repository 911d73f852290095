// Writes an IndexedImage as a GIF stream of the form the program's reader
// takes: one image, a global colour table only, no local table, no
// interlace, LZW codes of at most 12 bits.
//
// Pictures embedded in an article are found by scanning for the letters
// "GIF" in any case, so the encoder makes sure that those three bytes occur
// nowhere in the stream but at its start: colour-table entries are nudged by
// one step and data sub-blocks are cut so that a length byte falls between
// such letters.
#pragma once

#include "mkdisc/ByteWriter.h"
#include "mkdisc/IndexedImage.h"

#include <cstddef>

namespace mkdisc {

Bytes EncodeGif(const IndexedImage& image);

// Position of the first "GIF" (any case) after the start, or npos.
std::size_t FindGifSignatureAfterStart(const Bytes& bytes);

}  // namespace mkdisc
