#pragma once
// How the article window gets its documents: the refusal rules of a show
// request, the load, the fallback to article 199999 and, when that fails
// too, an empty page. The loading services are virtual so that tests can
// put fake documents in place.

#include "platform/core/CString.h"

#include <memory>

class CArticleDocument;
class CReference;

class ArticleLoader {
public:
    virtual ~ArticleLoader() = default;

    virtual BOOL LoadArticle(CArticleDocument& document, std::unique_ptr<CReference> reference);
    // Fetches an online article that is not in the download cache yet.
    virtual BOOL DownloadExtra(CReference& reference);
    // A reference to the article with an empty title.
    virtual std::unique_ptr<CReference> CreateReference(DWORD rin);
};

enum class ArticleLoadResult {
    Loaded,   // the requested article
    Fallback, // the article failed; article 199999 is shown
    Empty,    // the fallback failed too: an empty page
};

struct ArticleLoad {
    ArticleLoadResult result = ArticleLoadResult::Empty;
    std::shared_ptr<CArticleDocument> document;
};

// The text an empty page shows in place of a title.
inline constexpr const char* kEmptyPageTitle = "The article could not be loaded.";

// Whether a show request is refused: no reference, not an article, an
// online article that is not available and cannot be downloaded, or a data
// file path shorter than 6 characters.
bool IsRefusedArticle(CReference* reference, ArticleLoader& loader);
// Loads the reference into a new document, falling back as above; the
// document of an empty page has no reference.
ArticleLoad LoadArticleWithFallback(std::unique_ptr<CReference> reference, ArticleLoader& loader);
