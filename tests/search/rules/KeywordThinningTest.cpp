// Results whose occurrences pass what one list holds: every matching
// article stays in the result, each keeping its first occurrences up to a
// common number, and the result counts the hits it left out; a result that
// fits loses nothing.

#include "SearchTestSupport.h"

#include <map>

namespace {

struct Word {
    const char* text;
    unsigned firstArticle;
    unsigned lastArticle;
    unsigned perArticle;
    unsigned firstWord;  // word number of its first occurrence in a sentence
};

class KeywordThinningTest : public SearchTest {
protected:
    void OpenWords(std::initializer_list<Word> words)
    {
        TestIndex index;
        for (const Word& w : words)
            for (unsigned a = w.firstArticle; a <= w.lastArticle; ++a)
                for (unsigned k = 0; k < w.perArticle; ++k)
                    index.Add(w.text, {static_cast<std::uint16_t>(a), Hit(0, 16 * k + 4 * w.firstWord, 4),
                                       Position(0, k, 0, w.firstWord)});
        Open(index);
    }

    // Occurrences per article of a result, checking the order on the way.
    static std::map<unsigned, unsigned> PerArticle(KwList* list)
    {
        std::map<unsigned, unsigned> counts;
        KwEntry previous{};
        for (const KwEntry& e : Entries(list)) {
            EXPECT_TRUE(e.article > previous.article
                        || (e.article == previous.article && e.position > previous.position))
                << e.article;
            ++counts[e.article];
            previous = e;
        }
        return counts;
    }
};

TEST_F(KeywordThinningTest, LongResultsKeepEveryArticle)
{
    OpenWords({{"ALPHA", 1, 1500, 40, 0}, {"BETA", 700, 2200, 40, 1}});
    const struct {
        const char* query;
        unsigned firstArticle;
        unsigned lastArticle;
        unsigned occurrences;  // before thinning
    } cases[] = {
        {"alpha or beta", 1, 2200, 2200 * 40 + 801 * 40},
        {"alpha anda beta", 700, 1500, 801 * 80},
        {"alpha and beta", 700, 1500, 801 * 80},
    };
    for (const auto& c : cases) {
        KwList* list = kw_evaluate_query(c.query);
        ASSERT_NE(list, nullptr) << c.query;
        const std::map<unsigned, unsigned> counts = PerArticle(list);
        ASSERT_EQ(counts.size(), c.lastArticle - c.firstArticle + 1) << c.query;
        EXPECT_EQ(counts.begin()->first, c.firstArticle) << c.query;
        EXPECT_EQ(counts.rbegin()->first, c.lastArticle) << c.query;
        EXPECT_LE(list->count, kKwMaxEntries) << c.query;
        EXPECT_EQ(list->count + list->dropped, c.occurrences) << c.query;
        // Thinned evenly: no article keeps more than the level, and the
        // level leaves the articles more than one occurrence each here.
        unsigned most = 0;
        for (const auto& [article, count] : counts)
            most = std::max(most, count);
        EXPECT_EQ(most, list->level) << c.query;
        EXPECT_GT(list->level, 1u) << c.query;
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(KeywordThinningTest, AResultThatFitsIsNotThinned)
{
    OpenWords({{"ALPHA", 1, 700, 40, 0}, {"BETA", 600, 1400, 40, 1}});
    KwList* list = kw_evaluate_query("alpha or beta");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, 1400u * 40 + 101 * 40);
    EXPECT_EQ(list->dropped, 0u);
    EXPECT_EQ(list->level, 0u);
}

TEST_F(KeywordThinningTest, ThinnedInputsAreCountedInWhatIsMadeOfThem)
{
    OpenWords({{"ALPHA", 1, 1500, 40, 0}, {"BETA", 700, 2200, 40, 1}, {"GAMMA", 1, 2200, 1, 5}});
    KwList* both = kw_evaluate_query("alpha or beta");
    ASSERT_NE(both, nullptr);
    const DWORD left = both->dropped;
    ASSERT_GT(left, 0u);
    KwList* list = kw_evaluate_query("(alpha or beta) nota gamma");
    EXPECT_EQ(list, nullptr) << "every article holds gamma";
    list = kw_evaluate_query("gamma anda (alpha or beta)");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(PerArticle(list).size(), 2200u);
    EXPECT_GE(list->dropped, left);
}

TEST_F(KeywordThinningTest, MoreArticlesThanAListHoldsAreCountedAsLeftOut)
{
    OpenWords({{"ALPHA", 1, 31000, 1, 0}, {"BETA", 31001, 62000, 1, 0}});
    KwList* list = kw_evaluate_query("alpha or beta");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count, kKwMaxEntries);
    EXPECT_EQ(list->dropped, 62000u - kKwMaxEntries);
    EXPECT_EQ(kw_get_entry(list, kKwMaxEntries - 1).article, kKwMaxEntries);
    kw_release_entry();
}

} // namespace
