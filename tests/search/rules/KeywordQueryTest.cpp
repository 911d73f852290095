/*
 * Runs query text against small built indexes and compares the occurrences that come back, written
 * as "article:offset", with expected places. Most tests open the shared fixture, whose expected
 * offsets are worked out from the same texts that were indexed. Others build large indexes so that
 * lists must swap, skip pages or outnumber the pool's slots. Default scope, wildcard chooser and
 * pool size are settings outside the test objects. Changing the pool needs a fixed order: close
 * the keyword engine, end the virtual memory, apply the settings, then start the engine again.
 */
#include "SearchTestSupport.h"

#include "search/rules/query.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

// One part of an article. The full stops and line breaks in the text matter as much as the words,
// because the scope cases rely on which words share a sentence or a paragraph.
struct Text {
    std::uint16_t article;
    unsigned section;
    const char* text;
};

// Section 220 of article 4 is a table.
const Text kTexts[] = {
    {1, 0, "The cat sat on the mat. The dog barked at the cat.\nA bird sang."},
    {2, 0, "Dogs and cats live together. The end of the world is near."},
    {2, 1, "A red cat."},
    {3, 0, "Happiness and sadness. Kindness wins in 1990."},
    {4, 220, "cat table"},
};

class KeywordQueryTest : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        // Scope 2 makes a plain "and" or "not" work within one sentence. The setting outlives a
        // test, so it is made anew before each one.
        query_set_default_scope(2);
    }

    TestIndex Fixture() const
    {
        TestIndex index;
        for (const Text& t : kTexts)
            index.AddText(t.article, t.section, t.text);
        index.stopWords = {"THE", "A", "OF", "ON", "AT", "IS", "IN"};
        // The date word shares the place of the number it was made from.
        const std::string text = kTexts[3].text;
        // Looked up rather than typed, so it follows the text; here it is 40.
        const auto offset = static_cast<unsigned>(text.find("1990"));
        // Positions count from zero: 1990 is the fourth word of the second sentence, hence
        // sentence 1 and word 3. A wrong number here would separate the date word from its number
        // in scope and phrase queries.
        index.Add("A1990D", {3, Hit(0, offset, 4), Position(0, 0, 1, 3)});
        return index;
    }

    // "article/section:word" or "...:word@n" (n-th occurrence) as the
    // "article:offset" that Hits gives.
    static std::string Place(const std::string& spec)
    {
        // "1/0:cat@2" splits into article 1, section 0, word "cat" and occurrence 2, which gives
        // "1:46". Without "@" the first occurrence is meant.
        const auto slash = spec.find('/');
        const auto colon = spec.find(':');
        const auto at = spec.find('@');
        const int article = std::stoi(spec.substr(0, slash));
        const unsigned section = static_cast<unsigned>(std::stoi(spec.substr(slash + 1, colon - slash - 1)));
        const std::string word = spec.substr(colon + 1, at == std::string::npos ? std::string::npos : at - colon - 1);
        int nth = at == std::string::npos ? 1 : std::stoi(spec.substr(at + 1));
        for (const Text& t : kTexts) {
            if (t.article != article || t.section != section)
                continue;
            const std::string text = t.text;
            // Adding on the left side keeps the unsigned sizes from wrapping when the word is
            // longer than the text; the loop then does not run at all.
            for (std::size_t k = 0; k + word.size() <= text.size(); ++k) {
                // The neighbours on both sides must not be letters or digits, so "cat" does not
                // match inside "cats". The casts are needed because the character functions are
                // undefined for negative values.
                const bool startOk = k == 0 || !std::isalnum(static_cast<unsigned char>(text[k - 1]));
                const bool endOk = k + word.size() == text.size() || !std::isalnum(static_cast<unsigned char>(text[k + word.size()]));
                bool same = startOk && endOk;
                for (std::size_t c = 0; same && c < word.size(); ++c)
                    same = std::tolower(static_cast<unsigned char>(text[k + c])) == std::tolower(static_cast<unsigned char>(word[c]));
                // The count goes down only on a real match, since && skips the decrement
                // otherwise; the n-th match brings it to zero.
                if (same && --nth == 0)
                    return std::to_string(article) + ":" + std::to_string(k);
            }
        }
        // A misspelt spec fails the test here, instead of quietly giving an expected place that no
        // hit could equal.
        ADD_FAILURE() << "no " << spec;
        return {};
    }

    static std::vector<std::string> Places(std::initializer_list<const char*> specs)
    {
        std::vector<std::string> places;
        for (const char* spec : specs)
            places.push_back(Place(spec));
        return places;
    }
};

TEST_F(KeywordQueryTest, OperatorsAndScopes)
{
    Open(Fixture());
    // Article 1 decides most cases: its first sentence has a cat, its second a dog and the other
    // cat, and the bird stands in a new paragraph. So "and" drops the first cat, "near2" brings it
    // back, "andp" finds nothing with bird and "andp2" does. "not" removes only the cat that
    // shares the dog's sentence, while "nota" removes the whole article.
    const struct {
        const char* query;
        std::vector<std::string> hits;
    } cases[] = {
        {"cat", Places({"1/0:cat", "1/0:cat@2", "2/1:cat", "4/220:cat"})},
        {"cat and dog", Places({"1/0:dog", "1/0:cat@2"})},
        {"dog and cat", Places({"1/0:dog", "1/0:cat@2"})},
        {"cat and cat", Places({"1/0:cat", "1/0:cat@2", "2/1:cat", "4/220:cat"})},
        {"cat near2 dog", Places({"1/0:cat", "1/0:dog", "1/0:cat@2"})},
        {"cat or bird", Places({"1/0:cat", "1/0:cat@2", "1/0:bird", "2/1:cat", "4/220:cat"})},
        {"cat not dog", Places({"1/0:cat", "2/1:cat", "4/220:cat"})},
        {"cat nota dog", Places({"2/1:cat", "4/220:cat"})},
        {"barked andw dog", Places({"1/0:dog", "1/0:barked"})},
        {"cat notw3 sat", Places({"1/0:cat@2", "2/1:cat", "4/220:cat"})},
        {"cat andp bird", {}},
        {"cat andp2 bird", Places({"1/0:cat", "1/0:cat@2", "1/0:bird"})},
        {"cat andh red", Places({"2/1:red", "2/1:cat"})},
        {"cat anda bird", Places({"1/0:cat", "1/0:cat@2", "1/0:bird"})},
        {"cat /t", Places({"4/220:cat"})},
        {"(cat or dogs) and live", Places({"2/0:dogs", "2/0:live"})},
        {"unicorn", {}},
        {"cat and unicorn", {}},
        {"cat or unicorn", Places({"1/0:cat", "1/0:cat@2", "2/1:cat", "4/220:cat"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hits(kw_evaluate_query(c.query)), c.hits) << c.query;
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
}

TEST_F(KeywordQueryTest, StopWordsAndPhrases)
{
    Open(Fixture());
    // A query of stop words alone restricts nothing: the result is a list in the state
    // kwEverything with no entries, not a null list. Joined by "and" to a real word it leaves that
    // word's hits unchanged.
    KwList* stops = kw_evaluate_query("the of");
    ASSERT_NE(stops, nullptr);
    EXPECT_EQ(stops->state, kwEverything);
    EXPECT_EQ(stops->count, 0u);
    KwList* joined = kw_evaluate_query("the and of");
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->state, kwEverything);
    EXPECT_EQ(Hits(kw_evaluate_query("the and cat")), Hits(kw_evaluate_query("cat")));
    // In article 2 "end" is word 1 and "world" word 4 of the sentence, so a phrase matches only if
    // it has two words between them. Stop words take part in that distance but give no hits of
    // their own. Without quotation marks the words must still be neighbours, but may come in
    // either order, as "sat cat" shows.
    const struct {
        const char* query;
        std::vector<std::string> hits;
    } cases[] = {
        {"\"end of the world\"", Places({"2/0:end", "2/0:world"})},
        {"\"the end world\"", {}},  // the stop words between hold their places
        {"end of the world", Places({"2/0:end", "2/0:world"})},
        {"end world", {}},
        {"sat cat", Places({"1/0:cat", "1/0:sat"})},
        {"\"sat cat\"", {}},  // order counts in an exact phrase
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hits(kw_evaluate_query(c.query)), c.hits) << c.query;
    KwList* best = kw_evaluate_query("\"@cat dog\"");
    EXPECT_EQ(Hits(best), Places({"1/0:dog", "1/0:cat@2"}));
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->best, 1u);
}

TEST_F(KeywordQueryTest, SwitchOtherThanTablesOrDomainIsRefused)
{
    Open(Fixture());
    // A refused switch ends the whole query; the hits of "cat" are not returned without it.
    EXPECT_EQ(kw_evaluate_query("cat /x"), nullptr);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].find("Illegal switch \"/x\""), std::string::npos);
}

TEST_F(KeywordQueryTest, WildcardsExpandForwardsAndBackwards)
{
    Open(Fixture());
    // The expected places are in text order, not in the alphabetical order in which the matching
    // words are stored or offered.
    EXPECT_EQ(Hits(kw_evaluate_query("*ness")), Places({"3/0:happiness", "3/0:sadness", "3/0:kindness"}));
    EXPECT_EQ(Hits(kw_evaluate_query("do?s")), Places({"2/0:dogs"}));
    EXPECT_EQ(Hits(kw_evaluate_query("19#0")), Places({"3/0:1990"}));
    // An asterisk at both ends is refused with a null list, although many words of the fixture
    // contain an "a".
    EXPECT_EQ(kw_evaluate_query("*a*"), nullptr);
}

TEST_F(KeywordQueryTest, TheChooserDecidesWhichMatchesCount)
{
    Open(Fixture());
    std::vector<std::string> offered;
    std::vector<std::vector<int>> choices;
    int answer = 1;
    // Each call takes the next prepared selection, one per wildcard term. When none is left, the
    // selection stays as it was passed in and only the answer counts.
    kw_set_wildcard_chooser([&](const std::string& words, std::vector<int>& selection) {
        offered.push_back(words);
        if (!choices.empty()) {
            selection = choices.front();
            choices.erase(choices.begin());
        }
        return answer;
    });
    std::vector<int> hooks;
    kw_set_keyword_hook([&](int state) { hooks.push_back(state); });

    // The first selection belongs to "sad*" and keeps its one match. The second belongs to
    // "*ness", whose matches come in alphabetical order, so {0, 1, 0} keeps KINDNESS alone.
    choices = {{1}, {0, 1, 0}};
    EXPECT_EQ(Hits(kw_search("sad* or *ness")), Places({"3/0:sadness", "3/0:kindness"}));
    EXPECT_EQ(offered, (std::vector<std::string>{"SADNESS", "HAPPINESS|KINDNESS|SADNESS"}));
    // The hook gets 1 and then 0 for each of the two terms that had a choice.
    EXPECT_EQ(hooks, (std::vector<int>{1, 0, 1, 0}));

    // The same text under another choice is not taken from the cache.
    choices = {{1}, {1, 0, 0}};
    EXPECT_EQ(Hits(kw_search("sad* or *ness")), Places({"3/0:happiness", "3/0:sadness"}));

    // Nothing chosen and OK: that term is empty.
    choices = {{1}, {0, 0, 0}};
    EXPECT_EQ(Hits(kw_search("sad* or *ness")), Places({"3/0:sadness"}));

    // An answer of 0 abandons the whole search, unlike an empty selection with the answer 1, which
    // empties just its own term.
    answer = 0;
    EXPECT_EQ(kw_search("sad* or *ness"), nullptr);

    // A query that begins with a wildcard offers its matches as well.
    answer = 1;
    offered.clear();
    choices = {{0, 0, 1}};
    EXPECT_EQ(Hits(kw_search("*ness")), Places({"3/0:sadness"}));
    EXPECT_EQ(offered, (std::vector<std::string>{"HAPPINESS|KINDNESS|SADNESS"}));
}

TEST_F(KeywordQueryTest, DateTermsAreChosenInTheirCompletedForm)
{
    Open(Fixture());
    std::vector<std::string> offered;
    std::vector<int> choice;
    kw_set_wildcard_chooser([&](const std::string& words, std::vector<int>& selection) {
        offered.push_back(words);
        selection = choice;
        return 1;
    });
    // "199#" is completed to "A199#D" and so matches the index word A1990D, yet the chooser is
    // offered plain "1990" without the added letters.
    choice = {1};
    EXPECT_EQ(Hits(kw_search("199#")), Places({"3/0:1990"}));
    EXPECT_EQ(offered, std::vector<std::string>{"1990"});
    choice = {0};
    EXPECT_EQ(kw_search("199#"), nullptr) << "the choice applies to the term as completed";
    // The chooser still rejects the match at this point, but kw_evaluate_query finds it: the
    // choice affects kw_search only.
    EXPECT_EQ(Hits(kw_evaluate_query("A199#D")), Places({"3/0:1990"}));
    services.messages.clear();
    EXPECT_EQ(kw_search("19*#"), nullptr);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0], "Incorrect date search term, 19*#\n");
}

TEST_F(KeywordQueryTest, RepeatedQueriesComeFromTheCache)
{
    Open(Fixture());
    const auto first = Hits(kw_evaluate_query("cat and dog"));
    // Equal hits alone would not prove that the cache was used; the unchanged read count does.
    const DWORD reads = kw_reads_from_index();
    EXPECT_EQ(Hits(kw_evaluate_query("cat and dog")), first);
    EXPECT_EQ(kw_reads_from_index(), reads);
}

// A large index: the same hits from a pool that must swap and from the
// whole pool, and more lists than the pool has slots.
TEST_F(KeywordQueryTest, ASmallPoolGivesTheSameHits)
{
    TestIndex index;
    for (unsigned article = 1; article <= 3000; ++article) {
        // The two patterns have different periods, 3 and 7, so the order and distance of the words
        // vary from article to article and the proximity queries match some articles and not
        // others.
        std::string text = article % 3 ? "red green blue. " : "green blue red. ";
        text += article % 7 ? "alpha beta gamma" : "gamma alpha beta";
        index.AddText(static_cast<std::uint16_t>(article), 0, text);
    }
    const char* queries[] = {"red near2 gamma", "green near2 alpha", "blue or beta", "red notw1 green",
                             "\"alpha beta\"", "gam* or red"};
    Open(index);
    std::vector<std::vector<std::string>> whole;
    for (const char* q : queries)
        whole.push_back(Hits(kw_evaluate_query(q)));
    // The counter is not reset when the pool is rebuilt, so the writes made so far are kept for
    // the comparison at the end.
    const int wholeWrites = swap.writes;
    kw_close();
    VM_term();
    // The new size has to be set between VM_term and kw_init, while no pool exists.
    VM_settings(120000, -1, -1);
    ASSERT_EQ(kw_init(), 1);
    ASSERT_EQ(VM_stats().poolSize, 120000u);
    for (std::size_t k = 0; k < std::size(queries); ++k) {
        EXPECT_EQ(Hits(kw_evaluate_query(queries[k])), whole[k]) << queries[k]
                                                                  << (services.messages.empty() ? "" : services.messages.back());
        // Two empty results would also be equal, so each query must have found something.
        EXPECT_FALSE(whole[k].empty()) << queries[k];
    }
    // The total includes the first run. If that wrote 10 times, more than 20 means that the small
    // pool alone wrote more often than the whole one.
    EXPECT_GT(swap.writes, 2 * wholeWrites);
}

// A word in nearly every article spans several pages of occurrences; a
// rare word's articles lie at page ends, inside pages and past the last
// one, so that an article-scope merge skips pages in both directions.
TEST_F(KeywordQueryTest, ARareWordMeetsAFrequentWordOnEveryPage)
{
    constexpr unsigned kArticles = 9000;
    // Article 9500 lies beyond the last common article, so it can appear only in the result of
    // "rare nota common".
    const std::set<unsigned> rare = {1, 2, 2047, 2048, 2049, 4100, 4101, 6000, 8999, 9000, 9500};
    TestIndex index;
    for (unsigned article = 1; article <= kArticles; ++article)
        index.Add("COMMON", {static_cast<std::uint16_t>(article), Hit(0, 0, 6), Position(0, 0, 0, 0)});
    for (unsigned article : rare)
        index.Add("RARE", {static_cast<std::uint16_t>(article), Hit(0, 7, 4), Position(0, 0, 0, 1)});
    Open(index);
    std::vector<std::string> both;
    std::vector<std::string> commonOnly;
    for (unsigned article = 1; article <= kArticles; ++article) {
        const std::string a = std::to_string(article);
        // A shared article gives two hits, common at offset 0 and rare at 7. The loop ends at
        // 9000, so article 9500 enters neither expected list.
        if (rare.count(article)) {
            both.push_back(a + ":0");
            both.push_back(a + ":7");
        } else {
            commonOnly.push_back(a + ":0");
        }
    }
    EXPECT_EQ(Hits(kw_evaluate_query("common anda rare")), both);
    EXPECT_EQ(Hits(kw_evaluate_query("rare anda common")), both);
    EXPECT_EQ(Hits(kw_evaluate_query("common nota rare")), commonOnly);
    EXPECT_EQ(Hits(kw_evaluate_query("rare nota common")), std::vector<std::string>{"9500:7"});
}

TEST_F(KeywordQueryTest, MoreListsThanSlots)
{
    TestIndex index;
    std::string query;
    std::vector<std::string> expected;
    for (int k = 0; k < 60; ++k) {
        // Words run from W100 to W159, one article each, so all 60 single-word lists have to be
        // read and joined.
        std::string word = std::to_string(100 + k);
        word.insert(word.begin(), 'W');
        index.Add(word, {static_cast<std::uint16_t>(k + 1), Hit(0, 0, 4), 0});
        if (k)
            query += " or ";
        query += word;
        expected.push_back(std::to_string(k + 1) + ":0");
    }
    Open(index);
    EXPECT_EQ(Hits(kw_evaluate_query(query.c_str())), expected);
}

TEST_F(KeywordQueryTest, SwapErrorsEndTheEvaluation)
{
    TestIndex index;
    for (unsigned article = 1; article <= 3000; ++article)
        index.AddText(static_cast<std::uint16_t>(article), 0, "red green blue");
    Open(index);
    kw_close();
    VM_term();
    VM_settings(120000, -1, -1);
    ASSERT_EQ(kw_init(), 1);
    // Failures are switched on only after kw_init has succeeded, so the error must come from the
    // evaluation itself.
    swap.failReads = true;
    swap.failWrites = true;
    services.messages.clear();
    EXPECT_EQ(kw_evaluate_query("red and green and blue"), nullptr);
    ASSERT_FALSE(services.messages.empty());
    EXPECT_NE(services.messages.front().find("VM system error"), std::string::npos);
    swap.failReads = swap.failWrites = false;
    // The engine must work again without a restart once the swap file does: 3000 articles with one
    // red and one green each make 6000 hits.
    EXPECT_EQ(Hits(kw_evaluate_query("red and green")).size(), 6000u);
}

} // namespace

namespace {

TEST_F(KeywordQueryTest, SpellingSuggestionsComeMostFrequentFirst)
{
    Open(Fixture());
    std::vector<std::string> words;
    // CAT occurs four times in the fixture and CATS once, which fixes their order. Where nothing
    // is similar enough, the check returns null.
    for (const KwRecord& record : kw_list_matches(kw_spell_check("cax")))
        words.push_back(record.text);
    EXPECT_EQ(words, (std::vector<std::string>{"CAT", "CATS"}));
    EXPECT_EQ(kw_spell_check("qqqqq"), nullptr);
}

} // namespace
