// The pictures of the sample's movie thumbnails, and the item that a movie
// thumbnail previews: a picture with sound on the second disc that has a
// movie linked to it. Its file number (the content number modulo 10000) is
// the one of the sample's first video, so the thumbnail plays that movie's
// sound; the welcome article shows it among its media. Each movie's
// container, and so its thumbnail, shows a frame of its own movie.
#pragma once

#include "mkdisc/PictureContainer.h"
#include "mkdisc/Sample.h"
#include "mkdisc/SampleIndex.h"

#include <cstdint>

namespace mkdisc {

inline constexpr std::uint32_t kLinkedMoviePicture = 1010000 + rin::kVideo % 10000;

// The container's picture and preview become the poster frame of the
// movie of this file number.
void ShowMovieFrame(PictureContainer& container, std::uint32_t movieNumber, const SampleIndex& index);

void WriteMovieThumbnailItems(const SampleIndex& index, SampleSink& sink);

}  // namespace mkdisc
