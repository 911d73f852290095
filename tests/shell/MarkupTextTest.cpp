#include "shell/MarkupText.h"

#include <gtest/gtest.h>

TEST(MarkupTextTest, WordsCarryTheirStylesAndBreaks)
{
    const auto words = ParseMarkup("<HTML><BODY>\n<b>The  Title</b>\n<P>Plain &amp; <i>slanted</I> &copy;1997"
                                   "<br>Next&nbsp;line <U>under</u><RED>red</RED> &#65;&bogus;</BODY></HTML>");
    struct Expected {
        const char* text;
        UINT style;
        bool space;
        MarkupWord::Break breakAfter;
    };
    const Expected expected[] = {
        {"The", MARKUP_BOLD, false, MarkupWord::None},
        {"Title", MARKUP_BOLD, true, MarkupWord::ParagraphEnd},
        {"Plain", 0, false, MarkupWord::None},
        {"&", 0, true, MarkupWord::None},
        {"slanted", MARKUP_ITALIC, true, MarkupWord::None},
        {"\xA9" "1997", 0, true, MarkupWord::LineEnd},
        {"Next line", 0, false, MarkupWord::None},
        {"under", MARKUP_UNDERLINE, true, MarkupWord::None},
        {"red", MARKUP_RED, false, MarkupWord::None},
        {"A&bogus;", 0, true, MarkupWord::None},
    };
    ASSERT_EQ(words.size(), std::size(expected));
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, expected[i].text) << i;
        EXPECT_EQ(words[i].style, expected[i].style) << i;
        EXPECT_EQ(words[i].spaceBefore, expected[i].space) << i;
        EXPECT_EQ(words[i].breakAfter, expected[i].breakAfter) << i;
    }
    // Damaged markup still reads: an unclosed tag is text.
    const auto damaged = ParseMarkup("a <b");
    ASSERT_EQ(damaged.size(), 2u);
    EXPECT_EQ(damaged[1].text, "<b");
}

// Pages full of unclosed tags and entities read as text, in one pass: a
// reader that searched the rest of the page at every '<' or '&' would take
// hours on these.
TEST(MarkupTextTest, LongPagesOfUnclosedMarkupReadAsText)
{
    struct Case {
        std::string page;
        std::string word; // the one word the page reads as
    };
    const std::string lessThans(std::size_t{4} << 20, '<');
    const std::string ampersands(std::size_t{8} << 20, '&');
    const Case cases[] = {
        {lessThans, lessThans},
        {ampersands, ampersands},
        {ampersands + "&amp;&#65;&nbsp", ampersands + "&A&nbsp"},
        {"a&" + std::string(7, 'b') + ";", "a&" + std::string(7, 'b') + ";"},
    };
    for (const Case& c : cases) {
        const auto words = ParseMarkup(CString(c.page.c_str()));
        ASSERT_EQ(words.size(), 1u) << c.page.substr(0, 20);
        EXPECT_TRUE(words[0].text.view() == c.word) << c.page.substr(0, 20);
    }
}

TEST(MarkupTextTest, WordsWrapToTheWidth)
{
    const auto words = ParseMarkup("aa bb cc<P>dddddddddddd e");
    const auto measure = [](const CString& text, UINT) { return text.GetLength() * 10; };
    const auto lines = WrapMarkup(words, 55, measure);
    // "aa bb" fits 50 pixels; the paragraph leaves an empty line; the long
    // word stands alone.
    ASSERT_EQ(lines.size(), 5u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][1].x, 30);
    EXPECT_EQ(lines[1].size(), 1u);
    EXPECT_TRUE(lines[2].empty());
    EXPECT_EQ(lines[3].size(), 1u);
    EXPECT_EQ(lines[4][0].word, 4);
    EXPECT_EQ(WrapMarkup({}, 100, measure).size(), 1u);
}
