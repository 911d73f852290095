/*
 * Decides whether an article may be shown and loads it, trying a fixed fallback article before
 * settling for an empty document. The virtual methods of ArticleLoader do the outside work, and
 * the two free functions hold the order of the steps.
 */
#include "article/rules/ArticleLoader.h"

#include "article/rules/StartArticle.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/creffact.h"
#include "content/mediakind.h"

namespace {

constexpr int kShortestDataPath = 6;

} // namespace

BOOL ArticleLoader::LoadArticle(CArticleDocument& document, std::unique_ptr<CReference> reference)
{
    return document.LoadArticle(std::move(reference));
}

BOOL ArticleLoader::DownloadExtra(CReference& reference)
{
    return ContentServices().DownloadExtra(reference);
}

std::unique_ptr<CReference> ArticleLoader::CreateReference(DWORD rin)
{
    try {
        // Without a factory, or when it throws a CException, the plain reference below is used.
        if (CReferenceFactory* factory = ContentServices().GetReferenceFactory())
            return factory->CreateReference(rin, CString());
    } catch (CException* error) {
        error->Delete();
    }
    return std::make_unique<CReference>(rin, CString());
}

bool IsRefusedArticle(CReference* reference, ArticleLoader& loader)
{
    if (!reference || reference->GetType() != MEDIA_ARTICLE)
        return true;
    // The download is tried only for an unavailable article, and before the path is read. This
    // test can therefore start a download.
    if (!reference->IsAvailable() && !loader.DownloadExtra(*reference))
        return true;
    return reference->GetDataFilePath().GetLength() < kShortestDataPath;
}

ArticleLoad LoadArticleWithFallback(std::unique_ptr<CReference> reference, ArticleLoader& loader)
{
    ArticleLoad load;
    load.document = std::make_shared<CArticleDocument>();
    if (loader.LoadArticle(*load.document, std::move(reference))) {
        load.result = ArticleLoadResult::Loaded;
        return load;
    }
    // Each attempt gets a new document, so nothing from a failed load carries over. The requested
    // reference was moved away, so the fallback needs its own.
    load.document = std::make_shared<CArticleDocument>();
    if (loader.LoadArticle(*load.document, loader.CreateReference(kFallbackArticle))) {
        load.result = ArticleLoadResult::Fallback;
        return load;
    }
    // Whatever the failed load kept is dropped: the page shows no article.
    load.document = std::make_shared<CArticleDocument>();
    load.result = ArticleLoadResult::Empty;
    return load;
}
