/*
 * Chooses what the tabs should do from how the article was asked for and the tab on show. It only
 * fills in a result, and a result left at its defaults asks for no change.
 */
#include "article/rules/ArticleTabRules.h"

ArticleTabChange TabChangeOnShow(ArticleShowKind kind, bool tableLink, int currentTab,
                                 const std::array<int, kArticleTabCount>& entries)
{
    ArticleTabChange change;
    switch (kind) {
    case ArticleShowKind::Link:
        // A toggle would close a tab that is already open, hence the test of the current tab.
        if (tableLink && currentTab != QuickFactsTab)
            change.toggle = QuickFactsTab;
        else if (!tableLink && currentTab != OutlineTab)
            change.toggle = OutlineTab;
        break;
    case ArticleShowKind::SearchHit:
        if (tableLink && currentTab != QuickFactsTab)
            change.toggle = QuickFactsTab;
        else if (!tableLink)
            change.searchTabAgain = true;
        break;
    case ArticleShowKind::History:
        // The bounds leave out NoTab and the Outline tab, and keep the index inside `entries`.
        if (currentTab > OutlineTab && currentTab < kArticleTabCount &&
            entries[static_cast<std::size_t>(currentTab)] == 0) {
            change.toggle = currentTab;
            change.greyToggled = true;
        }
        break;
    }
    return change;
}
