// Related-article entries as list items: kinds, children and the URL
// index of each article.

#include "article/rules/RelatedArticleItems.h"

#include <gtest/gtest.h>

namespace {

TEST(RelatedArticleItemsTest, KindsChildrenAndArticleIndexes)
{
    const std::vector<RelatedEntry> entries = {
        {" Volcanoes ", false, false},  // article 0
        {"Kinds", false, true},         // heading with entries under it
        {"Shield", true, false},        // article 1 under it
        {"Notes", true, true},          // heading under it
        {"Lone heading", false, true},  // heading alone
        {"Craters", false, false},      // article 2: the heading does not shift it
    };
    struct Expected {
        const char* title;
        RelatedItem::Kind kind;
        int index;
        bool child;
    };
    const Expected expected[] = {
        {"Volcanoes", RelatedItem::Article, 0, false},   {"Kinds", RelatedItem::GroupHeading, 1, false},
        {"Shield", RelatedItem::Article, 1, true},       {"Notes", RelatedItem::PlainHeading, 3, true},
        {"Lone heading", RelatedItem::PlainHeading, 4, false}, {"Craters", RelatedItem::Article, 2, false},
    };
    const std::vector<RelatedItem> items = BuildRelatedItems(entries);
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].title.str(), expected[i].title) << i;
        EXPECT_EQ(items[i].kind, expected[i].kind) << i;
        EXPECT_EQ(items[i].index, expected[i].index) << i;
        EXPECT_EQ(items[i].child, expected[i].child) << i;
    }
    EXPECT_EQ(items[5].GetItemData(), (2u << 16) + 2u);
    EXPECT_EQ(items[1].GetItemData(), (3u << 16) + 1u);
}

TEST(RelatedArticleItemsTest, AnEntryUnderNothingStandsAtTheTop)
{
    const std::vector<RelatedItem> items = BuildRelatedItems({{"Orphan", true, false}, {"Next", true, false}});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(items[0].child);
    EXPECT_TRUE(items[1].child);
}

} // namespace
