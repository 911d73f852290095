#include "mkdisc/MovieThumbnailItems.h"

#include "mkdisc/CodePage.h"
#include "mkdisc/GifEncoder.h"
#include "mkdisc/SamplePictures.h"

namespace mkdisc {

void WriteMovieThumbnailItems(SampleSink& sink)
{
    ContainerItem item;
    item.record.rin = kLinkedMoviePicture;
    item.record.type = ItemType::PictureAndSound;
    item.record.category = category::kPhysicalScience;
    item.record.disc = 2;
    item.folder = ""; // a picture's container lies at the top of the second disc
    PictureContainer& c = item.container;
    const std::string title = "The sound of the waves";
    const IndexedImage poster = Poster(PosterKind::Video, title, 320, 240);
    c.mediaNumber = kLinkedMoviePicture;
    c.linkedArticle = rin::kTour;
    c.linkedItem = rin::kVideo;
    c.title = ToCp1252(title);
    c.caption = ToCp1252("A picture with a movie of its own: its thumbnail plays the movie's sound.");
    c.firstPrintText = "Drawn for the Veltrane sample edition";
    c.preview = EncodeGif(Shrink(poster, 80, 60));
    c.picture = EncodeGif(poster);
    sink.AddContainer(item);
}

}  // namespace mkdisc
