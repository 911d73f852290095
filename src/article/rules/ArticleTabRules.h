#pragma once
// How the article window's tabs follow the showing of an article, by how
// the article was asked for: a link opens the Outline tab, or the Quick
// Facts tab for a table link; a search hit opens Quick Facts for a table
// link and otherwise has the search tab shown over the article again; an
// article shown from Go Back keeps the tab on show unless it has nothing
// to list, when that tab closes and its button is greyed.

#include <array>

// The tabs, in the order of their buttons.
enum ArticleTabId { NoTab = -1, OutlineTab = 0, RelatedTab = 1, QuickFactsTab = 2, OnlineExtrasTab = 3 };
inline constexpr int kArticleTabCount = 4;

enum class ArticleShowKind { Link, SearchHit, History };

struct ArticleTabChange {
    int toggle = NoTab;          // the tab to open or close
    bool greyToggled = false;    // its button greyed as well
    bool searchTabAgain = false; // the search tab shown over the article again
};

// `entries` holds what each tab lists for the article now shown (its
// sections, related articles, tables, online extras).
ArticleTabChange TabChangeOnShow(ArticleShowKind kind, bool tableLink, int currentTab,
                                 const std::array<int, kArticleTabCount>& entries);
