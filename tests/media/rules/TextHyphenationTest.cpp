#include "media/rules/TextHyphenation.h"

#include <gtest/gtest.h>

namespace {

// Every character is 10 pixels wide.
int TenEach(const CString& text) { return 10 * text.GetLength(); }

struct HyphenationCase {
    const char* token;
    int room;
    const char* piece;
    const char* rest;
    bool hyphenated;
};

TEST(TextHyphenation, SplitsAtTheFirstRuleThatFits)
{
    const HyphenationCase cases[] = {
        // A known suffix that ends the word, when the part before fits.
        {"GRAPHOLOGY", 60, "GRAPH-", "OLOGY next", true},
        // "OGRAPH" is found first and does not end the word: four letters go.
        {"GEOGRAPHY", 60, "GEOGR-", "APHY next", true},
        // Not even the prefix without its last four fits: the widest that
        // fits, less one letter.
        {"ENCYCLOPAEDIA", 45, "ENC-", "YCLOPAEDIA next", true},
        {"alpha-beta", 80, "alpha-", "beta next", true},
        {"either/or", 80, "either-", "/or next", true},
        {"C:\\WINDOWS", 80, "C:", "\\WINDOWS next", true},
        // Never split: a digit, a comma inside, nothing that fits.
        {"1997ABCDEFG", 30, "1997ABCDEFG", "next", false},
        {"ab,cdefghij", 30, "ab,cdefghij", "next", true},
        {"WXYZWXYZ", 5, "WXYZWXYZ", "next", false},
    };
    for (const HyphenationCase& c : cases) {
        CString rest = "next";
        const HyphenationResult result = HyphenateToken(c.token, rest, c.room, TenEach);
        EXPECT_EQ(result.piece.str(), c.piece) << c.token;
        EXPECT_EQ(rest.str(), c.rest) << c.token;
        EXPECT_EQ(result.hyphenated, c.hyphenated) << c.token;
    }
}

TEST(TextHyphenation, ShortTokensStayWholeAndLoseNothing)
{
    // Four letters or fewer leave nothing to keep on the line: no prefix of
    // negative length is taken.
    for (const char* token : {"a", "ab", "abc", "abcd"}) {
        CString rest = "next";
        const HyphenationResult result = HyphenateToken(token, rest, 1, TenEach);
        EXPECT_EQ(result.piece.str(), token);
        EXPECT_EQ(rest.str(), "next");
        EXPECT_FALSE(result.hyphenated);
    }
    CString rest = "next";
    EXPECT_TRUE(HyphenateToken("   ", rest, 10, TenEach).piece.IsEmpty());
    EXPECT_EQ(rest.str(), "next");
}

TEST(TextHyphenation, ACommaWithABlankSendsThePartAfterItToTheRest)
{
    CString rest = "next";
    // The part from ", " on goes to the rest first; the rest of the word
    // is then split by the four-letter rule.
    const HyphenationResult result = HyphenateToken("ABCDEFGHIJ, KL", rest, 100, TenEach);
    EXPECT_EQ(result.piece.str(), "ABCDEF-");
    EXPECT_EQ(rest.str(), "GHIJ, KL next");
}

} // namespace
