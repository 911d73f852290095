#pragma once
// The Related Articles list: the article's related entries as list items.
// An entry is a related article or a heading; an entry marked as under a
// top-level entry hangs below the last top-level item. A related
// article's index counts the articles only, so a heading between two
// articles does not shift the URL the second one opens.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

class CArticleDocument;

struct RelatedEntry {
    CString title;
    bool underTopLevel = false; // byte 4 of the entry
    bool heading = false;       // byte 5 of the entry
};

struct RelatedItem {
    enum Kind : int { PlainHeading = 1, Article = 2, GroupHeading = 3 };
    CString title; // trimmed
    Kind kind = Article;
    int index = 0; // the entry number; for an article, its number among the articles
    bool child = false;

    DWORD GetItemData() const { return (static_cast<DWORD>(kind) << 16) + static_cast<DWORD>(index); }
};

// The entries of the document (titles missing for damaged data are empty).
std::vector<RelatedEntry> ReadRelatedEntries(CArticleDocument& document);
// The items in list order. An entry marked as under a top-level entry
// before any top-level entry stands at the top level.
std::vector<RelatedItem> BuildRelatedItems(const std::vector<RelatedEntry>& entries);
