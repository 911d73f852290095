/*
 * Checks the one-line summary taken from an article's opening sentence, and the list that holds
 * such lines by number. A helper builds a small article round a title and a text; the tests then
 * look at how the title leads the line, where the sentence ends and how a long line is cut.
 */
#include "mkdisc/Article.h"
#include "mkdisc/FirstLineFile.h"

#include <gtest/gtest.h>

namespace {

// Puts an opening picture ahead of the text, so the summary has to pass over it, and splits the
// text into a plain and a bold run after five characters. The text needs at least five characters,
// or substr(5) throws.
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
        // A full stop inside brackets ends an abbreviation, not the sentence.
        {"Doctor", "Doctor (also doc, MD, Dr.) means a physician. It heals.", "Doctor (also doc, MD, Dr.) means a physician."},
        {"Washington", "Washington (D.C. and state) lies west. It rains.", "Washington (D.C. and state) lies west."},
    };
    for (const auto& row : cases)
        EXPECT_EQ(mkdisc::FirstLineOf(ArticleWith(row.title, row.text)), row.line) << row.text;

    const std::string longLine = mkdisc::FirstLineOf(ArticleWith("Comet", "Comet " + std::string(300, 'x')));
    EXPECT_LE(longLine.size(), 240u);
    EXPECT_EQ(longLine.substr(longLine.size() - 3), "...");

    // A line cut inside its brackets drops the bracket it cannot close
    // rather than leave it open.
    const std::string bracketed = mkdisc::FirstLineOf(
        ArticleWith("Doctor", "Doctor (also " + std::string(40, 'd') + ", " + std::string(230, 'm') + " x) heals."));
    EXPECT_EQ(bracketed, "Doctor...");
    std::string words;
    for (int i = 0; i < 60; ++i)
        words += " and more";
    // The start is 23 characters and each repeat 9. After 23 repeats and one more " and" the line
    // has 234; " more" and the dots would bring it to 242, past the limit of 240, so it ends in
    // "and...".
    const std::string cutAfter = mkdisc::FirstLineOf(ArticleWith("Doctor", "Doctor (also doc) heals" + words + "."));
    EXPECT_EQ(cutAfter.substr(0, 23), "Doctor (also doc) heals") << "a closed bracket before the cut stays";
    EXPECT_EQ(cutAfter.substr(cutAfter.size() - 4), "d...") << "cut after a whole word";
}

TEST(FirstLineFileTest, LinesInOrderOfNumber)
{
    EXPECT_EQ(mkdisc::FormatFirstLines({{200, "B"}, {15, "A"}}), "15|A\r\n200|B\r\n");
}

} // namespace
