// A monthly update file as the Plus window lists it: only its list section.
// Either every article is taken or, for a damaged file, none; each article
// has the number of an encyclopedia article.

#include "FuzzSupport.h"

#include "onlinerules/PlusArticleList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::ScratchFolder::Get().Write("feb1997.wum", fuzz::AsText(data, size));
    const PlusArticleListing listing = ReadPlusArticleList(path.c_str());
    if (listing.status != PlusArticleListing::Read && !listing.articles.empty())
        fuzz::Fail("a refused file gave articles");
    for (const PlusArticle& article : listing.articles) {
        if (article.rin >= 1'000'000)
            fuzz::Fail("an article number outside the encyclopedia's articles");
    }
    return 0;
}
