// A section too long for a hit to address is split at element boundaries:
// each piece stays within the hit's offset and the position's paragraph
// number, continuations carry the heading marked "(continued)", and links,
// indent ranges and outline places follow the text they name.

#include "mkdisc/KeywordIndex.h"
#include "mkdisc/SectionSplitting.h"

#include <gtest/gtest.h>

namespace {

using namespace mkdisc;

Element Paragraph(std::size_t length, char letter = 'x')
{
    return Element{0, {{std::string(length, letter), kUnstyled}}, 0};
}

std::size_t TextOf(const Section& section)
{
    std::size_t length = 0;
    for (const Element& element : section.elements)
        for (const TextRun& run : element.runs)
            length += run.text.size();
    return length;
}

TEST(SectionSplitting, ALongSectionIsSplitWithinWhatAHitAddresses)
{
    Article article;
    article.title = "Long";
    Section opening;
    opening.heading = "Long";
    for (int k = 0; k < 30; ++k)
        opening.elements.push_back(Paragraph(10000));
    opening.indents.push_back({10, 15, 2, 4});
    Section next;
    next.heading = "  Next";
    next.elements.push_back(Paragraph(5));
    article.sections = {opening, next};
    article.links.push_back({"vt://a", {{0, 145000, 4}, {0, 5, 4}, {1, 2, 3}, {201, 7, 2}}});
    Table table;
    table.outlinePosition = 1;  // under the opening, before "Next"
    article.tables.push_back(table);

    ASSERT_TRUE(HasLongSections(article));
    const SectionSplits splits = SplitLongSections(article);
    EXPECT_EQ(splits.split, 1u);
    EXPECT_EQ(splits.added, 2u);
    ASSERT_EQ(article.sections.size(), 4u);
    EXPECT_EQ(article.sections[0].heading, "Long");
    EXPECT_EQ(article.sections[1].heading, "Long (continued)");
    EXPECT_EQ(article.sections[2].heading, "Long (continued)");
    EXPECT_EQ(article.sections[3].heading, "  Next");
    // 13 paragraphs of 10,000 fit in 131,072 characters; a continuation
    // also holds its heading.
    EXPECT_EQ(article.sections[0].elements.size(), 13u);
    EXPECT_EQ(article.sections[1].elements.size(), 13u);
    EXPECT_EQ(article.sections[2].elements.size(), 4u);
    for (std::size_t s = 0; s < 3; ++s)
        EXPECT_LE(TextOf(article.sections[s]), kMaxHitOffset + 1 - 16) << s;
    // The indent range 10..15 is cut at element 13.
    ASSERT_EQ(article.sections[0].indents.size(), 1u);
    EXPECT_EQ(article.sections[0].indents[0].lastElement, 12);
    ASSERT_EQ(article.sections[1].indents.size(), 1u);
    EXPECT_EQ(article.sections[1].indents[0].firstElement, 0);
    EXPECT_EQ(article.sections[1].indents[0].lastElement, 2);
    const std::vector<Anchor>& anchors = article.links[0].anchors;
    EXPECT_EQ(anchors[0].part, 1u);
    EXPECT_EQ(anchors[0].offset, 15000u);
    EXPECT_EQ(anchors[1].part, 0u);
    EXPECT_EQ(anchors[1].offset, 5u);
    EXPECT_EQ(anchors[2].part, 3u);
    EXPECT_EQ(anchors[3].part, 201u) << "a table's anchor stays";
    EXPECT_EQ(article.tables[0].outlinePosition, 1) << "the table stays under the opening";
    EXPECT_FALSE(HasLongSections(article));
}

TEST(SectionSplitting, ParagraphsPastWhatAPositionNumbersStartASection)
{
    Article article;
    article.title = "Many";
    Section only;
    only.heading = "  Many paragraphs";
    for (int k = 0; k < 1500; ++k)
        only.elements.push_back(Paragraph(3));
    article.sections = {only};
    Table table;
    table.outlinePosition = 1;  // after the only heading
    article.tables.push_back(table);
    SplitLongSections(article);
    ASSERT_EQ(article.sections.size(), 2u);
    // The heading is a paragraph of its own in the text.
    EXPECT_EQ(article.sections[0].elements.size(), kMaxParagraph);
    EXPECT_EQ(article.sections[1].heading, "  Many paragraphs (continued)");
    EXPECT_EQ(article.tables[0].outlinePosition, 1) << "the new heading comes after the table";
}

TEST(SectionSplitting, ShortSectionsStayAsTheyAre)
{
    Article article;
    article.title = "Short";
    Section only;
    only.heading = "Short";
    for (int k = 0; k < 13; ++k)
        only.elements.push_back(Paragraph(10000));
    article.sections = {only};
    EXPECT_FALSE(HasLongSections(article));
}

} // namespace
