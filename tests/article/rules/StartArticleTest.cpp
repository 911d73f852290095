// The start article list "TOP50.DAT".

#include "article/rules/StartArticle.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

std::vector<DWORD> Read(const std::string& bytes)
{
    // The folder object stays in scope until the list has been read, since the path points into
    // it.
    TempFolder dir;
    return ReadStartArticles(dir.Write("TOP50.DAT", bytes).c_str());
}

// Numbers are decimal despite their leading zeros: "001008" gives 1008. A short line adds no
// entry, while a long enough one without a bar still adds a 0.
TEST(StartArticle, ListLinesGiveTheirNumbers)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<DWORD> numbers;
    } cases[] = {
        {"lines", "000020|Welcome\r\n001008|France\r\n", {20, 1008}},
        {"short lines are passed over", "000020|Welcome\nabc\n000021|Tour\n", {20, 21}},
        {"a line without a bar gives 0", "000020|Welcome\nnobar!\n000021|Tour\n", {20, 0, 21}},
        {"the text before the bar", "42|the answer\n", {42}},
        {"fewer than 6 bytes left end the list", "000020|A\n12|45", {20}},
        {"the first line is always read", "1|abc", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.bytes), c.numbers);
    }
}

TEST(StartArticle, TheListHoldsAtMost49Numbers)
{
    std::string bytes;
    for (int i = 1; i <= 60; ++i)
        bytes += std::to_string(100000 + i) + "|Article\r\n";
    // The first 49 of the 60 lines are kept in order and the rest dropped, so the last number is
    // 100049.
    const std::vector<DWORD> numbers = Read(bytes);
    ASSERT_EQ(numbers.size(), 49u);
    EXPECT_EQ(numbers.back(), 100049u);
}

TEST(StartArticle, AMissingOrEmptyListStartsWithTheFallbackArticle)
{
    EXPECT_TRUE(ReadStartArticles("/nonexistent/TOP50.DAT").empty());
    // An empty list never uses the drawn number as an index. Otherwise it wraps round the list
    // size: 7 over three entries leaves 1, the second article.
    EXPECT_EQ(PickStartArticle({}, [] { return 7; }), kFallbackArticle);
    EXPECT_EQ(PickStartArticle({20, 21, 22}, [] { return 7; }), 21u);
    EXPECT_EQ(PickStartArticle({20, 21, 22}, [] { return 0; }), 20u);
}

} // namespace
