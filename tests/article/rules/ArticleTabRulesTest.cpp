/*
 * Runs a table of show requests through TabChangeOnShow and compares the three parts of its
 * answer: the tab to toggle, whether that tab is greyed, and whether its search runs again. The
 * rule is called with plain values, so no window or document is needed.
 */
#include "article/rules/ArticleTabRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ArticleTabRulesTest, TheTabsFollowHowTheArticleWasAskedFor)
{
    const std::array<int, kArticleTabCount> full = {3, 2, 1, 4};
    // The zeros fall on Quick Facts and Online Extras: a History request with either one open
    // expects it toggled and greyed, while `full` leaves Quick Facts alone.
    const std::array<int, kArticleTabCount> noTables = {3, 2, 0, 0};
    const struct {
        ArticleShowKind kind;
        bool tableLink;
        int current;
        std::array<int, kArticleTabCount> entries;
        int toggle;
        bool grey;
        // True in one row only, a search hit without a table link.
        bool searchAgain;
    } cases[] = {
        {ArticleShowKind::Link, false, RelatedTab, full, OutlineTab, false, false},
        {ArticleShowKind::Link, false, OutlineTab, full, NoTab, false, false},
        {ArticleShowKind::Link, true, OutlineTab, full, QuickFactsTab, false, false},
        {ArticleShowKind::Link, true, QuickFactsTab, full, NoTab, false, false},
        {ArticleShowKind::SearchHit, false, RelatedTab, full, NoTab, false, true},
        {ArticleShowKind::SearchHit, true, OutlineTab, full, QuickFactsTab, false, false},
        {ArticleShowKind::SearchHit, true, QuickFactsTab, full, NoTab, false, false},
        {ArticleShowKind::History, false, QuickFactsTab, full, NoTab, false, false},
        {ArticleShowKind::History, false, QuickFactsTab, noTables, QuickFactsTab, true, false},
        {ArticleShowKind::History, false, OnlineExtrasTab, noTables, OnlineExtrasTab, true, false},
        // The Outline tab stays, whatever the article holds.
        {ArticleShowKind::History, false, OutlineTab, {0, 0, 0, 0}, NoTab, false, false},
        {ArticleShowKind::History, false, NoTab, noTables, NoTab, false, false},
    };
    for (const auto& c : cases) {
        // Entries are not printed, so the two History rows on Quick Facts show the same trace.
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << " table " << c.tableLink << " tab " << c.current);
        const ArticleTabChange change = TabChangeOnShow(c.kind, c.tableLink, c.current, c.entries);
        EXPECT_EQ(change.toggle, c.toggle);
        EXPECT_EQ(change.greyToggled, c.grey);
        EXPECT_EQ(change.searchTabAgain, c.searchAgain);
    }
}

} // namespace
