#include "media/rules/MiniArticleMarkup.h"

#include "media/rules/TextTokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character 6 pixels wide, in any font.
int Measure(const CString& text, MarkupFont)
{
    return text.GetLength() * 6;
}

// The lines of parsed items laid out at `width`, each the texts of its items.
std::vector<std::string> LinesOf(std::vector<MarkupItem>& items, int width)
{
    std::vector<std::string> lines;
    for (const MarkupLineRange& line : LayoutMiniArticle(items, width, 14, 8, Measure)) {
        std::string text;
        for (std::size_t i = line.first; i <= line.last; ++i)
            text += std::string(items[i].text);
        lines.push_back(text);
    }
    return lines;
}

std::vector<std::string> Lines(const CString& markup, int width)
{
    std::vector<MarkupItem> items = ParseMiniArticleMarkup(markup);
    return LinesOf(items, width);
}

TEST(TextTokensTest, CutsWordsTagsEntitiesAndBars)
{
    const struct {
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"<B>Bold</B> text", {"<B>", "Bold", "</B>", " ", "text"}},
        {"A&reg; b", {"A", "&reg;", " ", "b"}},
        {"x|y z", {"x", "|", "y ", "z"}},
        {"(a) b", {"(a)", " ", "b"}},
        {"a)) b", {"a)) ", "b"}},
        {"a", {"a"}},
        {")", {")"}},
        {"a)", {"a)"}},
        {"a<b>c<d>e f", {"a", "<b>", "c", "<d>", "e ", "f"}},
        {"x|<b>|y", {"x", "|", "<b>", "|", "y"}},
    };
    for (const auto& row : cases) {
        CString text(row.text);
        std::vector<std::string> tokens;
        for (CString token = NextTextToken(text); !token.IsEmpty(); token = NextTextToken(text))
            tokens.push_back(std::string(token));
        EXPECT_EQ(tokens, row.tokens) << row.text;
        // The same tokens in one pass over the whole text.
        TextTokenizer walk(row.text);
        std::vector<std::string> walked;
        for (std::string_view token = walk.Next(); !token.empty(); token = walk.Next())
            walked.emplace_back(token);
        EXPECT_EQ(walked, row.tokens) << row.text;
    }
}

TEST(MiniArticleMarkupTest, AttributesOfTagsAndEntities)
{
    const std::vector<MarkupItem> items =
        ParseMiniArticleMarkup("<B>bold</B> plain <I>it <U>under <RED>red</RED> &#65; &reg; &nope; &#0; <FONT>");
    std::vector<std::pair<std::string, UINT>> seen;
    for (const MarkupItem& item : items)
        seen.emplace_back(std::string(item.text.GetString(), static_cast<std::size_t>(item.text.GetLength())),
                          item.attributes);
    const std::vector<std::pair<std::string, UINT>> expected = {
        {"bold", kMarkupBold},
        {" ", kMarkupBoldEnd},
        {"plain ", kMarkupBoldEnd},
        {"it ", kMarkupItalic},
        {"under ", kMarkupUnderline},
        {"red", kMarkupRed},
        {" ", kMarkupRedEnd},
        {"A", kMarkupRedEnd},
        {" ", kMarkupRedEnd},
        {"\xAE", kMarkupRedEnd},
        {" ", kMarkupRedEnd},
        {" ", kMarkupRedEnd},
        {std::string(1, '\0'), kMarkupRedEnd},
        {" ", kMarkupRedEnd},
        {"<FONT>", kMarkupRedEnd},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(DisplayFor(kMarkupBold | kMarkupItalic).font, std::nullopt) << "several bits select nothing";
    EXPECT_EQ(DisplayFor(kMarkupItalic).font, MarkupFont::BoldItalic);
    EXPECT_EQ(DisplayFor(kMarkupRed).red, true);
}

TEST(MiniArticleMarkupTest, ParagraphsLaidOutAtTwoWidths)
{
    const CString markup("<p>one two three</p><P>four five six seven</P>");
    EXPECT_EQ(Lines(markup, 400), (std::vector<std::string>{"one two three", "", "four five six seven"}));
    EXPECT_EQ(Lines(markup, 70), (std::vector<std::string>{"one two ", "three", "", "four five ", "six seven"}));
    EXPECT_TRUE(Lines("", 200).empty());
}

TEST(MiniArticleMarkupTest, ABlankThatBeganALineComesBackWhenTheLinesJoin)
{
    // The blank after the colon is an item of its own; at 160 pixels it
    // starts the second line and shows nothing there.
    std::vector<MarkupItem> items = ParseMiniArticleMarkup("Industry and Technology: click a panel<P>");
    EXPECT_EQ(LinesOf(items, 160), (std::vector<std::string>{"Industry and Technology:", "click a panel"}));
    EXPECT_EQ(LinesOf(items, 400), (std::vector<std::string>{"Industry and Technology: click a panel"}));
    EXPECT_EQ(LinesOf(items, 160), (std::vector<std::string>{"Industry and Technology:", "click a panel"}));
}

TEST(MiniArticleMarkupTest, LineEndsGoWithNothingElse)
{
    // A page with CR LF or with LF alone: the words keep their last letters.
    EXPECT_EQ(Lines("<B>Title</B>\r\nFirst words.\r\nMore", 400),
              (std::vector<std::string>{"TitleFirst words.More"}));
    EXPECT_EQ(Lines("<B>Title</B>\nFirst words.\nMore", 400), (std::vector<std::string>{"TitleFirst words.More"}));
}

TEST(MiniArticleMarkupTest, AWordWiderThanTheLineStandsAloneWithoutABlankLine)
{
    EXPECT_EQ(Lines("ab<P>extraordinarily wide", 60),
              (std::vector<std::string>{"ab", "extraordinarily ", "wide"}));
    // Every item its own line when nothing fits, in order.
    std::vector<MarkupItem> items = ParseMiniArticleMarkup("one two<P>three");
    const auto lines = LayoutMiniArticle(items, 0, 14, 8, Measure);
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t n = 0; n < lines.size(); ++n)
        EXPECT_LE(lines[n].first, lines[n].last) << n;
}

// Pages full of unclosed tags and entities (a credits page may be 16 MB)
// read as text, in one pass: a reader that searched the rest of the page
// at every '<' or '&' would take hours on these.
TEST(MiniArticleMarkupTest, LongPagesOfUnclosedMarkupReadAsText)
{
    const std::string lessThans(std::size_t{4} << 20, '<');
    const std::string ampersands(std::size_t{8} << 20, '&');
    for (const std::string& page : {lessThans, ampersands, ampersands + ">"}) {
        const std::vector<MarkupItem> items = ParseMiniArticleMarkup(CString(page));
        ASSERT_EQ(items.size(), 1u) << page.substr(0, 20);
        EXPECT_TRUE(items[0].text.view() == page);
    }
}

TEST(MiniArticleMarkupTest, ALongTextKeepsEveryItem)
{
    // Far more items than a third of the text's length, and more than a
    // 16-bit index holds.
    std::string markup;
    for (int i = 0; i < 40000; ++i)
        markup += "&#66;";
    markup += " end";
    std::vector<MarkupItem> items = ParseMiniArticleMarkup(CString(markup));
    ASSERT_EQ(items.size(), 40002u);
    EXPECT_EQ(std::string(items.back().text), "end");
    const auto lines = LayoutMiniArticle(items, 6000, 14, 8, Measure);
    EXPECT_EQ(lines.back().last, items.size() - 1);
}

} // namespace
