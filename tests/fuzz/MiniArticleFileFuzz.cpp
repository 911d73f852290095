// A mini-article file as downloaded: read for one article. Either the file
// is read whole, or it is refused with nothing kept; every reference it
// gives is a mini-article with a title and a text.

#include "FuzzSupport.h"

#include "onlinerules/MiniArticleFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::ScratchFolder::Get().Write("update.wum", fuzz::AsText(data, size));
    const MiniArticleListing listing = ReadMiniArticleFile(path.c_str(), 123);
    if (listing.status != MiniArticleListing::Read && !listing.references.empty())
        std::abort();
    for (const auto& reference : listing.references)
        if (reference->GetType() != MEDIA_MINIARTICLE)
            std::abort();
    return 0;
}
