// A monthly update file as the Plus window lists it: its list section alone,
// and then as the window reads a downloaded file, the list section and the
// whole file after it. Either every article is taken or, for a damaged
// file, none; each article has the number of an encyclopedia article; a
// file the window accepts has the articles of its list section and reads
// whole as mini-articles (one cut short after its list is refused), and
// only a damaged file, never one that could not be opened, is to leave the
// cache.

#include "FuzzSupport.h"

#include "onlinerules/MiniArticleFile.h"
#include "onlinerules/PlusArticleList.h"

namespace {

void CheckArticles(const PlusArticleListing& listing)
{
    if (listing.status != PlusArticleListing::Read && !listing.articles.empty())
        fuzz::Fail("a refused file gave articles");
    for (const PlusArticle& article : listing.articles) {
        if (article.rin >= 1'000'000)
            fuzz::Fail("an article number outside the encyclopedia's articles");
    }
}

bool SameArticles(const PlusArticleListing& a, const PlusArticleListing& b)
{
    if (a.articles.size() != b.articles.size())
        return false;
    for (std::size_t i = 0; i < a.articles.size(); ++i) {
        if (a.articles[i].rin != b.articles[i].rin || a.articles[i].title != b.articles[i].title)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::ScratchFolder::Get().Write("feb1997.wum", fuzz::AsText(data, size));
    const PlusArticleListing list = ReadPlusArticleList(path.c_str());
    CheckArticles(list);
    const PlusArticleListing updated = ReadUpdatedArticleFile(path.c_str());
    CheckArticles(updated);
    if (updated.status == PlusArticleListing::Read &&
        (list.status != PlusArticleListing::Read || !SameArticles(list, updated)))
        fuzz::Fail("a file the window accepts lists other articles than its list section");
    if (updated.status == PlusArticleListing::Read &&
        ReadMiniArticleFile(path.c_str(), 0).status == MiniArticleListing::Malformed)
        fuzz::Fail("a file the window accepts is damaged after its list section");
    if (list.status != PlusArticleListing::Read && updated.status != list.status)
        fuzz::Fail("a list section refused gave another outcome for the whole file");
    if (RemovesRefusedFile(updated) != (updated.status == PlusArticleListing::Malformed))
        fuzz::Fail("a file removed from the cache that is not damaged, or a damaged one kept");
    return 0;
}
