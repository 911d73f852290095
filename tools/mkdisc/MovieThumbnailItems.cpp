/*
 * Gives a container the poster frame of a movie, and builds the one picture item that links to the
 * sample's first video. The item is filled in completely before it goes to the sink.
 */
#include "mkdisc/MovieThumbnailItems.h"

#include "mkdisc/CodePage.h"
#include "mkdisc/GifEncoder.h"
#include "mkdisc/MediaFrames.h"
#include "mkdisc/SamplePictures.h"

namespace mkdisc {

void ShowMovieFrame(PictureContainer& container, std::uint32_t movieNumber, const SampleIndex& index)
{
    const IndexedImage frame =
        MoviePosterFrame(movieNumber, index.GetEdition(), 320, 240, index.AllCountries(), index.Elements());
    // Preview and picture come from one drawing, so they show the same moment; the preview is a
    // quarter of the size each way.
    container.preview = EncodeGif(Shrink(frame, 80, 60));
    container.picture = EncodeGif(frame);
}

void WriteMovieThumbnailItems(const SampleIndex& index, SampleSink& sink)
{
    ContainerItem item;
    item.record.rin = kLinkedMoviePicture;
    // With this type the media plan makes no movie file for the item, though it lies on the second
    // disc.
    item.record.type = ItemType::PictureAndSound;
    item.record.category = category::kPhysicalScience;
    item.record.disc = 2;
    item.folder = ""; // a picture's container lies at the top of the second disc
    PictureContainer& c = item.container;
    const std::string title = "The sound of the waves";
    c.mediaNumber = kLinkedMoviePicture;
    c.linkedArticle = rin::kTour;
    c.linkedItem = rin::kVideo;
    c.title = ToCp1252(title);
    c.caption = ToCp1252("A picture with a movie of its own: its thumbnail plays the movie's sound.");
    c.firstPrintText = "Drawn for the Veltrane sample edition";
    ShowMovieFrame(c, kLinkedMoviePicture, index);
    sink.AddContainer(item);
}

}  // namespace mkdisc
