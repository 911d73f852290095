// The article window's show rules with fake documents: refusals, the load,
// the fallback to article 199999 and the empty page.

#include "article/rules/ArticleLoader.h"
#include "article/rules/StartArticle.h"
#include "content/cartdoc.h"
#include "content/cref.h"
#include "content/mediakind.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A reference whose availability and data file the test chooses.
class TestReference : public CReference {
public:
    // By default the reference is available and has a twelve-character path, so a test changes
    // just the property it is about.
    TestReference(DWORD rin, int type, BOOL available = TRUE, CString path = "disc1/VT.DAT")
        : m_available(available), m_path(std::move(path))
    {
        SetLocation(rin, 0, 1);
        SetType(type);
    }
    BOOL IsAvailable() const override { return m_available; }
    CString GetDataFilePath() const override { return m_path; }

private:
    BOOL m_available;
    CString m_path;
};

// Loads nothing; succeeds for the numbers it is told to.
class FakeLoader : public ArticleLoader {
public:
    // Takes ownership of the reference, which is destroyed on return, and leaves the document
    // untouched. The number is recorded before the result is known, so failed attempts appear in
    // the log too.
    BOOL LoadArticle(CArticleDocument&, std::unique_ptr<CReference> reference) override
    {
        loaded.push_back(reference->GetRin());
        return good.count(reference->GetRin()) ? TRUE : FALSE;
    }
    // Records the request but never changes the reference, which goes on reporting itself
    // unavailable even after a successful download.
    BOOL DownloadExtra(CReference& reference) override
    {
        downloads.push_back(reference.GetRin());
        return downloadWorks;
    }
    // Gives an available article for whatever number is asked, so whether it then loads depends on
    // `good` alone.
    std::unique_ptr<CReference> CreateReference(DWORD rin) override
    {
        return std::make_unique<TestReference>(rin, MEDIA_ARTICLE);
    }

    std::set<DWORD> good;
    bool downloadWorks = false;
    std::vector<DWORD> loaded;
    std::vector<DWORD> downloads;
};

TEST(ArticleLoader, ShowRequestsThatAreRefused)
{
    FakeLoader loader;
    EXPECT_TRUE(IsRefusedArticle(nullptr, loader));
    TestReference map(3'000'258, MEDIA_MAP);
    EXPECT_TRUE(IsRefusedArticle(&map, loader));
    // Differs from the accepted article below only in its five-character path, so the refusal
    // comes from the path.
    TestReference shortPath(20, MEDIA_ARTICLE, TRUE, "a.dat");
    EXPECT_TRUE(IsRefusedArticle(&shortPath, loader));
    TestReference article(20, MEDIA_ARTICLE);
    EXPECT_FALSE(IsRefusedArticle(&article, loader));
    EXPECT_TRUE(loader.downloads.empty());

    // An online article not yet downloaded is fetched first.
    TestReference online(10'000'020, MEDIA_ARTICLE, FALSE);
    EXPECT_TRUE(IsRefusedArticle(&online, loader));
    loader.downloadWorks = true;
    // The same reference now passes although IsAvailable still returns FALSE: the download's
    // result decides. Each of the two checks asks for its own download, hence the number twice in
    // the log.
    EXPECT_FALSE(IsRefusedArticle(&online, loader));
    EXPECT_EQ(loader.downloads, (std::vector<DWORD>{10'000'020, 10'000'020}));
}

TEST(ArticleLoader, AFailedLoadFallsBackTo199999AndThenToAnEmptyPage)
{
    FakeLoader loader;
    loader.good = {20, kFallbackArticle};
    const ArticleLoad shown = LoadArticleWithFallback(std::make_unique<TestReference>(20, MEDIA_ARTICLE), loader);
    EXPECT_EQ(shown.result, ArticleLoadResult::Loaded);
    ASSERT_NE(shown.document, nullptr);

    const ArticleLoad fallback = LoadArticleWithFallback(std::make_unique<TestReference>(21, MEDIA_ARTICLE), loader);
    EXPECT_EQ(fallback.result, ArticleLoadResult::Fallback);
    // The log spans both calls: 20 loads at once, then 21 is not in `good` and the fallback
    // article is tried after it.
    EXPECT_EQ(loader.loaded, (std::vector<DWORD>{20, 21, kFallbackArticle}));

    loader.good.clear();
    const ArticleLoad empty = LoadArticleWithFallback(std::make_unique<TestReference>(21, MEDIA_ARTICLE), loader);
    EXPECT_EQ(empty.result, ArticleLoadResult::Empty);
    // Even when both loads fail the caller gets a document, one with no reference and no sections.
    // ASSERT stops the test here because the next lines dereference it.
    ASSERT_NE(empty.document, nullptr);
    EXPECT_EQ(empty.document->GetReference(), nullptr);
    EXPECT_EQ(empty.document->GetSectionCount(), 0);
}

} // namespace
