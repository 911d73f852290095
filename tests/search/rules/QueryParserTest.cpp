/*
 * Checks the steps that work on query text before any list is read: normalising operators and
 * brackets, splitting a term into words, completing date terms and finding wildcard terms. Inputs
 * and expected outputs stand in tables, and the captured messages show whether a step complained.
 * No index is opened. The default scope is shared state, so tests that depend on it set it
 * themselves.
 */
#include "SearchTestSupport.h"

#include "search/rules/query.h"

namespace {

using QueryParserTest = SearchTest;

TEST_F(QueryParserTest, NormalisedForms)
{
    query_set_default_scope(2);
    // An operator becomes a symbol, a scope letter and a count, with the right side in brackets.
    // "and" does not bind tighter than "or": "a or b and c" is read from the left as (a or b) and
    // c, then spread over the alternatives as A&s0(C)|(B&s0(C)). The count 300 wraps to 300 - 256
    // = 44.
    const struct {
        const char* query;
        const char* normalised;
    } cases[] = {
        {"cats near2 dogs", "CATS&s2(DOGS)"},
        {"cats notw3 dogs", "CATS!w3(DOGS)"},
        {"cats or dogs", "CATS|(DOGS)"},
        {"cats and dogs", "CATS&s0(DOGS)"},
        {"cats andp2 dogs", "CATS&p2(DOGS)"},
        {"cats nota dogs", "CATS!a0(DOGS)"},
        {"cats without dogs", "CATS!s0(DOGS)"},
        {"cats and", "CATS AND"},                 // an operator word at the very end is a word
        {"andrew and bob", "ANDREW&s0(BOB)"},     // andrew is no operator
        {"AT&T", "AT&s0(T)"},                     // symbol operators need no blanks
        {"cats near300 dogs", "CATS&s44(DOGS)"},  // counts are 8-bit
        {"(a) and (b)", "A&s0(B)"},
        {"((a and b))", "A&s0(B)"},
        {"\"cats and dogs\"", "\"CATS AND DOGS\""},
        {"a and (b or c)", "A&s0(B)|(A&s0(C))"},
        {"a or b and c", "A&s0(C)|(B&s0(C))"},
        {"cat /t", "CAT\xED(T)"},
        {"caf\xED", "CAF\xCD"},  // a typed letter never becomes the domain operator
    };
    for (const auto& c : cases) {
        std::string normalised;
        EXPECT_EQ(query_normalize(c.query, normalised), 1) << c.query;
        EXPECT_EQ(normalised, c.normalised) << c.query;
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(QueryParserTest, DefaultScopeFollowsTheChoice)
{
    std::string normalised;
    // Both plain "and" and plain "not" take the chosen scope: 1 gives the letter w, 5 gives a.
    query_set_default_scope(1);
    query_normalize("cats and dogs", normalised);
    EXPECT_EQ(normalised, "CATS&w0(DOGS)");
    query_set_default_scope(5);
    query_normalize("cats not dogs", normalised);
    EXPECT_EQ(normalised, "CATS!a0(DOGS)");
    // The setting would otherwise stay at 5 for whatever runs next in this process.
    query_set_default_scope(2);
}

TEST_F(QueryParserTest, ErrorsShowTheFirstMessageOnly)
{
    const struct {
        std::string query;
        const char* message;
    } cases[] = {
        {"(cats and dogs", "Missing right parenthesis"},
        {"cats) and dogs", "Missing left parenthesis"},
        {"\"cats and dogs", "Missing quotation mark"},
        {std::string(3000, 'a'), "The query is too long."},
    };
    for (const auto& c : cases) {
        // Cleared for each case, since exactly one message is expected from each.
        services.messages.clear();
        // A leftover value shows that a failed call empties the output rather than leaving it
        // alone.
        std::string normalised = "stale";
        EXPECT_EQ(query_normalize(c.query, normalised), 0);
        EXPECT_TRUE(normalised.empty());
        ASSERT_EQ(services.messages.size(), 1u) << c.query.substr(0, 40);
        EXPECT_EQ(services.messages[0], c.message);
    }
}

TEST_F(QueryParserTest, WordsOfATerm)
{
    // Punctuation depends on its neighbours: a comma, point or colon between digits stays in the
    // word, while a comma after a letter separates. A hyphen splits "1990-1995" but stays as the
    // sign of "-5". A bracketed group counts as one word.
    const struct {
        const char* term;
        std::vector<std::string> words;
    } cases[] = {
        {"1990-1995", {"1990", "1995"}},
        {"cats, dogs; birds", {"cats", "dogs", "birds"}},
        {"1,000 and 3.14 12:30", {"1,000", "and", "3.14", "12:30"}},
        {"a -5", {"a", "-5"}},
        {"-cats +dogs", {"cats", "dogs"}},
        {"(a or b) c", {"(a or b)", "c"}},
        {"U.S. army", {"U.S.", "army"}},
        {"colo*r x#", {"colo*r", "x#"}},
        {"a .b", {"a"}},  // a lone "." ends the words
    };
    for (const auto& c : cases) {
        std::vector<std::string> words;
        EXPECT_TRUE(kw_term_words(c.term, false, words));
        EXPECT_EQ(words, c.words) << c.term;
    }
    std::vector<std::string> words;
    // One word of 300 characters makes the whole call fail, even though "a" before it is valid.
    EXPECT_FALSE(kw_term_words("a " + std::string(300, 'b'), false, words));
}

TEST_F(QueryParserTest, DateTermsAreCompletedOrRejected)
{
    // A term of digits and "#" gets the letters A and D around it, and one that already starts
    // with B or b gets only a closing C, its case kept. Complete terms and plain words pass
    // unchanged. An asterisk beside "#", or a wrong closing letter, is rejected.
    const struct {
        const char* term;
        bool valid;
        const char* completed;
    } cases[] = {
        {"199#", true, "A199#D"}, {"b4#", true, "b4#C"},  {"A199#D", true, "A199#D"},
        {"B5##C", true, "B5##C"}, {"cat", true, "cat"},   {"1990s#", false, ""},
        {"19*#", false, ""},      {"A19#X", false, ""},
    };
    for (const auto& c : cases) {
        services.messages.clear();
        std::string completed;
        EXPECT_EQ(kw_parse_date_term(c.term, completed), c.valid ? 1 : 0) << c.term;
        if (c.valid) {
            EXPECT_EQ(completed, c.completed);
            EXPECT_TRUE(services.messages.empty());
        } else {
            ASSERT_EQ(services.messages.size(), 1u);
            EXPECT_EQ(services.messages[0], std::string("Incorrect date search term, ") + c.term + "\n");
        }
    }
}

TEST_F(QueryParserTest, WildcardTermsAreIsolated)
{
    std::size_t start = 0;
    std::size_t end = 0;
    const std::string query = "red colo*r|blue 19##";
    ASSERT_TRUE(kw_next_wildcard_term(query, 0, start, end));
    // The end is one past the term: "colo*r" runs from 4 to 10, where the "|" stops it. Searching
    // on from 10 passes over "blue", which has no wildcard, and finds "19##" at 16.
    EXPECT_EQ(query.substr(start, end - start), "colo*r");
    ASSERT_TRUE(kw_next_wildcard_term(query, end, start, end));
    EXPECT_EQ(query.substr(start, end - start), "19##");
    // A wildcard that starts the query isolates its term too.
    ASSERT_TRUE(kw_next_wildcard_term("*ness or sad", 0, start, end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 5u);
    EXPECT_FALSE(kw_next_wildcard_term("plain words", 0, start, end));
}

} // namespace
