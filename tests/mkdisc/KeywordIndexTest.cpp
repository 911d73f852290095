#include "mkdisc/KeywordIndex.h"

#include <gtest/gtest.h>

namespace {

// key@offset/length s<sentence> w<word>
std::vector<std::string> Describe(const std::string& text)
{
    std::vector<std::string> out;
    for (const mkdisc::IndexWord& w : mkdisc::TokeniseParagraph(text))
        out.push_back(w.key + "@" + std::to_string(w.offset) + "/" + std::to_string(w.length) + " s"
                      + std::to_string(w.sentence) + " w" + std::to_string(w.word));
    return out;
}

TEST(KeywordIndexTokens, WordsTakeTheFormsTheQueryGives)
{
    const struct {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"The cat sat.", {"THE@0/3 s0 w0", "CAT@4/3 s0 w1", "SAT@8/3 s0 w2"}},
        {"One. Two! Three? Four", {"ONE@0/3 s0 w0", "TWO@5/3 s1 w0", "THREE@10/5 s2 w0", "FOUR@17/4 s3 w0"}},
        {"O'Neil's U.S. army", {"O'NEIL@0/8 s0 w0", "US@9/3 s0 w1", "ARMY@14/4 s0 w2"}},
        {"1,000 of 3.14 at 12:30", {"1,000@0/5 s0 w0", "OF@6/2 s0 w1", "3.14@9/4 s0 w2", "AT@14/2 s0 w3",
                                     "12:30@17/5 s0 w4"}},
        {"1990-1995 well-known", {"1990@0/4 s0 w0", "1995@5/4 s0 w1", "WELL@10/4 s0 w2", "KNOWN@15/5 s0 w3"}},
        {"caf\xE9 \xE9t\xE9", {"CAF\xC9@0/4 s0 w0", "\xC9T\xC9@5/3 s0 w1"}},
        {"dogs' (bark)", {"DOGS@0/4 s0 w0", "BARK@7/4 s0 w1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(c.text), c.words) << c.text;
    EXPECT_TRUE(mkdisc::IsStopWord("THE"));
    EXPECT_FALSE(mkdisc::IsStopWord("CAT"));
}

// The date words a text gives, in the order of its words.
std::vector<std::string> DateWords(const std::string& text)
{
    std::vector<std::string> out;
    for (const mkdisc::IndexWord& w : mkdisc::TokeniseParagraph(text)) {
        const std::string date = mkdisc::DateWord(text, w);
        if (!date.empty())
            out.push_back(date);
    }
    return out;
}

TEST(KeywordIndexDates, OnlyAYearWrittenAsOneGivesADateWord)
{
    const struct {
        const char* text;
        std::vector<std::string> dates;
    } cases[] = {
        {"It was first described in 1994, in the 1990's.", {"A1994D"}},
        {"the 1990s and the 1980's", {}},
        {"In 1990.", {"A1990D"}},
        {"from 1990-1995", {"A1990D", "A1995D"}},
        {"about 500 BC or 44 B.C. and 50 AD", {"B500C", "B44C"}},
        {"0990 or 99 or 2100 or 12345", {}},
        {"1,990 and 19.90", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateWords(c.text), c.dates) << c.text;
}

} // namespace
