// The sample's item that a movie thumbnail previews: a picture with sound
// on the second disc that has a movie linked to it. Its file number (the
// content number modulo 10000) is the one of the sample's first video, so
// the thumbnail plays that movie's sound; the welcome article shows it
// among its media.
#pragma once

#include "mkdisc/Sample.h"

#include <cstdint>

namespace mkdisc {

inline constexpr std::uint32_t kLinkedMoviePicture = 1010000 + rin::kVideo % 10000;

void WriteMovieThumbnailItems(SampleSink& sink);

}  // namespace mkdisc
