#include "mkdisc/Article.h"
#include "mkdisc/FirstLineFile.h"

#include <gtest/gtest.h>

namespace {

mkdisc::Article ArticleWith(const std::string& title, const std::string& text)
{
    mkdisc::Article article;
    article.rin = 123;
    article.title = title;
    mkdisc::Section section;
    mkdisc::Element picture;
    picture.flags = mkdisc::kOpeningPicture;
    section.elements.push_back(picture);
    mkdisc::Element body;
    body.runs = {{text.substr(0, 5)}, {text.substr(5), mkdisc::kBold}};
    section.elements.push_back(body);
    article.sections.push_back(section);
    return article;
}

TEST(FirstLineFileTest, OpeningSentenceLedByTheTitle)
{
    const struct {
        const char* title;
        const char* text;
        const char* line;
    } cases[] = {
        {"Comet", "Comet, a small icy body. It moves.", "Comet, a small icy body."},
        {"Comet", "A small | icy body. It moves.", "Comet A small   icy body."},
        {"Comet", "     ", "Comet"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(mkdisc::FirstLineOf(ArticleWith(row.title, row.text)), row.line) << row.text;

    const std::string longLine = mkdisc::FirstLineOf(ArticleWith("Comet", "Comet " + std::string(300, 'x')));
    EXPECT_LE(longLine.size(), 240u);
    EXPECT_EQ(longLine.substr(longLine.size() - 3), "...");
}

TEST(FirstLineFileTest, LinesInOrderOfNumber)
{
    EXPECT_EQ(mkdisc::FormatFirstLines({{200, "B"}, {15, "A"}}), "15|A\r\n200|B\r\n");
}

} // namespace
