/*
 * Reads the raw related entries of a document and turns them into list items in one pass. The pass
 * carries two things from entry to entry: whether a top-level item exists yet, and how many
 * articles were met.
 */
#include "article/rules/RelatedArticleItems.h"

#include "content/cartdoc.h"
#include "platform/core/CStringArray.h"

std::vector<RelatedEntry> ReadRelatedEntries(CArticleDocument& document)
{
    std::vector<RelatedEntry> entries;
    const std::unique_ptr<CStringArray> titles = document.GetRelatedArticleTitles();
    const int count = document.GetRelatedArticleCount();
    for (int i = 0; i < count; ++i) {
        RelatedEntry entry;
        if (titles && i < titles->GetSize())
            entry.title = titles->GetAt(i);
        // An entry without raw data stays in the list as a top-level article, so later entries
        // keep their numbers.
        if (const BYTE* raw = document.GetRelatedArticleEntry(i)) {
            entry.underTopLevel = raw[4] != 0;
            entry.heading = raw[5] != 0;
        }
        entries.push_back(entry);
    }
    return entries;
}

std::vector<RelatedItem> BuildRelatedItems(const std::vector<RelatedEntry>& entries)
{
    std::vector<RelatedItem> items;
    bool haveTopLevel = false;
    int articles = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RelatedEntry& entry = entries[i];
        RelatedItem item;
        item.title = entry.title;
        item.title.Trim();
        item.child = entry.underTopLevel && haveTopLevel;
        if (!entry.heading) {
            item.kind = RelatedItem::Article;
            // Heading, article, heading, article get the indexes 0, 0, 2, 1.
            item.index = articles++;
        } else {
            // A heading groups when it is at the top level itself and the entry right after it is
            // marked as under one.
            const bool groups = !item.child && i + 1 < entries.size() && entries[i + 1].underTopLevel;
            item.kind = groups ? RelatedItem::GroupHeading : RelatedItem::PlainHeading;
            item.index = static_cast<int>(i);
        }
        if (!item.child)
            haveTopLevel = true;
        items.push_back(item);
    }
    return items;
}
