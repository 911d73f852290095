// The spell check's working side over a small index: which words of a query
// are offered (unknown words only, operator, stop and wildcard words left
// out, at most ten), and how a replacement goes into the query (whole words,
// the case of each occurrence, a query kept within its length), and the
// dialog's walk over the words with Go.

#include "SearchTestSupport.h"

#include "search/rules/SpellCheckQuery.h"

namespace {

class SpellCheckQueryTest : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        TestIndex index;
        index.AddText(1, 0, "The cat sat on the mat. The dog ran far.");
        index.AddText(2, 0, "A cathedral of stone. Cats and dogs.");
        index.stopWords = {"THE", "A", "OF", "ON"};
        Open(index);
    }

    static std::vector<std::string> Words(const SpellCheckQuery& check)
    {
        std::vector<std::string> words;
        for (const UnknownWord& word : check.UnknownWords())
            words.push_back(word.word);
        return words;
    }
};

TEST_F(SpellCheckQueryTest, OffersOnlyUnknownWordsWithSuggestions)
{
    const struct {
        const char* query;
        std::vector<std::string> offered;
    } cases[] = {
        {"cat and dog", {}},
        {"the cat* ?og", {}},
        {"cax and dox", {"CAX", "DOX"}},
        {"(cax) near5 \"dox\"", {"CAX", "DOX"}},
        {"cax cax", {"CAX", "CAX"}},
        {"qqqqqqq", {}},  // nothing like it in the index
    };
    for (const auto& c : cases)
        EXPECT_EQ(Words(SpellCheckQuery(c.query)), c.offered) << c.query;

    const SpellCheckQuery check("cax");
    ASSERT_EQ(check.UnknownWords().size(), 1u);
    const std::vector<std::string>& suggestions = check.UnknownWords().front().suggestions;
    EXPECT_TRUE(std::is_sorted(suggestions.begin(), suggestions.end()));
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "CAT"), suggestions.end());
}

TEST_F(SpellCheckQueryTest, AtMostTenWordsAreOffered)
{
    std::string query;
    for (int i = 0; i < 14; ++i)
        query += "cax ";
    EXPECT_EQ(SpellCheckQuery(query).UnknownWords().size(), SpellCheckQuery::kMaxUnknownWords);
}

TEST_F(SpellCheckQueryTest, ReplacementTakesTheCaseOfEachWholeWord)
{
    SpellCheckQuery check("cax and Cax or CAX near5 caxton");
    ASSERT_FALSE(check.UnknownWords().empty());
    EXPECT_TRUE(check.ReplaceWord(0, "CAT"));
    EXPECT_EQ(check.Query(), "cat and Cat or CAT near5 caxton");
    EXPECT_TRUE(check.Corrected());

    SpellCheckQuery same("dox");
    EXPECT_TRUE(same.ReplaceWord(0, "DOX"));
    EXPECT_EQ(same.Query(), "dox");
}

TEST_F(SpellCheckQueryTest, AReplacementThatWouldOverrunTheQueryIsRefused)
{
    std::string query = "cax";
    for (int i = 0; i < 60; ++i)
        query += " cat";
    SpellCheckQuery check(query);
    ASSERT_EQ(check.UnknownWords().size(), 1u);
    const std::string longWord(79, 'X');
    EXPECT_FALSE(check.ReplaceWord(0, longWord));
    EXPECT_EQ(check.Query(), query);
    EXPECT_FALSE(check.Corrected());
    EXPECT_TRUE(check.ReplaceWord(0, "CATS"));
    EXPECT_EQ(check.Query().substr(0, 8), "cats cat");
}

TEST_F(SpellCheckQueryTest, GoCorrectsTheWordShownAndMovesOnUntilTheLast)
{
    SpellCheckQuery check("cax and dox" + std::string(180, ' ') + "cat");
    ASSERT_EQ(check.UnknownWords().size(), 2u);
    EXPECT_EQ(check.CurrentTitle(), "Words that match: CAX");

    // Too long a word: refused, the same word stays shown.
    EXPECT_EQ(check.Go(std::string(79, 'X')), CorrectionStep::refused);
    EXPECT_EQ(check.CurrentIndex(), 0u);
    EXPECT_EQ(check.CurrentTitle(), "Words that match: CAX");

    EXPECT_EQ(check.Go("CAT"), CorrectionStep::nextWord);
    ASSERT_NE(check.CurrentWord(), nullptr);
    EXPECT_EQ(check.CurrentWord()->word, "DOX");
    EXPECT_EQ(check.Go("DOG"), CorrectionStep::done);
    EXPECT_EQ(check.CurrentWord(), nullptr);
    EXPECT_TRUE(check.CurrentTitle().empty());
    EXPECT_EQ(check.Query().substr(0, 11), "cat and dog");
}

} // namespace
