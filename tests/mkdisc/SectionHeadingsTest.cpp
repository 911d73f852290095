/*
 * Checks that writing a section's heading into its text keeps everything that points into that
 * text in step. An article is composed in order (section, element, text, finish) and passed
 * through WithSectionHeadings; its elements, indents and link anchors are then compared with their
 * shifted places. The last case tests the composer alone, for the style of link words.
 */
#include "mkdisc/ArticleComposer.h"
#include "mkdisc/SectionHeadings.h"

#include <gtest/gtest.h>

namespace {

using namespace mkdisc;

// A title section and an indented section with a link and an indent range.
Article TwoSections()
{
    ArticleComposer a(123, "Title");
    a.BeginSection("Title");
    a.BeginElement();
    a.Link("First", "vt://000001");
    a.BeginSection("Kinds", 1);
    a.BeginElement();
    a.Text("Hello ");
    a.Link("World", "vt://000007");
    // Applies to the element just written, number 0 of its section, which the inserted heading
    // pushes to number 1.
    a.Indent(2, 4);
    return a.Finish();
}

TEST(MkdiscSectionHeadings, EachHeadingOpensItsSectionAndTheAnchorsFollowTheText)
{
    const Article article = WithSectionHeadings(TwoSections());
    ASSERT_EQ(article.sections.size(), 2u);
    EXPECT_EQ(article.sections[0].elements.size(), 1u) << "the title is shown above the text already";

    const Section& kinds = article.sections[1];
    ASSERT_EQ(kinds.elements.size(), 2u);
    const Element& heading = kinds.elements[0];
    EXPECT_EQ(heading.flags, kNoBlankLine);
    ASSERT_EQ(heading.runs.size(), 1u);
    EXPECT_EQ(heading.runs[0].text, "Kinds") << "without the outline's indent";
    EXPECT_EQ(heading.runs[0].style, kBold);
    ASSERT_EQ(kinds.indents.size(), 1u);
    EXPECT_EQ(kinds.indents[0].firstElement, 1u);
    EXPECT_EQ(kinds.indents[0].lastElement, 1u);

    ASSERT_EQ(article.links.size(), 2u);
    EXPECT_EQ(article.links[0].anchors[0].offset, 0u) << "section 0 kept its text";
    EXPECT_EQ(article.links[1].anchors[0].part, 1u);
    // Offsets run on through the section, with nothing added between elements: the anchor stood at
    // 6 and moves by the heading's 5 letters to 11.
    EXPECT_EQ(article.links[1].anchors[0].offset, 5u + 6u) << "after the heading and \"Hello \"";
}

TEST(MkdiscSectionHeadings, LinkWordsAreBoldUnlessGivenAStyle)
{
    ArticleComposer a(5, "T");
    a.BeginSection("T");
    a.BeginElement();
    a.Link("plain", "vt://000001");
    a.Link("italic", "vt://000002", kItalic);
    const Article article = a.Finish();
    const auto& runs = article.sections[0].elements[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].style, kBold);
    EXPECT_EQ(runs[1].style, kItalic);
}

}  // namespace
