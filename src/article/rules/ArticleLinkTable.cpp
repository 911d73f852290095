/*
 * Flattens the document's link entries into one list of anchors, each with its link number, and
 * stops at the capacity or at the first link that lies in the tables.
 */
#include "article/rules/ArticleLinkTable.h"

#include "article/rules/ArticleLine.h"
#include "article/rules/ArticleLinks.h"
#include "content/cartdoc.h"

namespace {

constexpr UINT kFirstTablePart = 200;

} // namespace

void ArticleLinkTable::Build(const CArticleDocument& document)
{
    m_anchors.clear();
    UINT lastPart = 0;
    const int links = document.GetLinkCount();
    for (int i = 0; i < links && lastPart < kFirstTablePart; ++i) {
        const std::optional<ArticleLinkEntry> entry = ReadLinkEntry(document, i);
        if (!entry)
            break;
        const auto [number, count, first] = *entry;
        for (int a = 0; a < count; ++a) {
            const std::optional<CHit> hit = ReadLinkAnchor(document, first + a);
            // Ends only this link's anchors; the capacity is tested again below to end the outer
            // loop.
            if (!hit || GetCount() >= kMaxLinkAnchors)
                break;
            m_anchors.push_back({static_cast<int>(hit->GetPart()), hit->GetOffset(), hit->GetLength(), number});
        }
        if (GetCount() >= kMaxLinkAnchors)
            break;
        if (i + 1 < links) {
            // Looks ahead to the next link's first anchor, taking anchors as stored link after
            // link: with first 10 and count 2 that is anchor 12.
            const std::optional<CHit> following = ReadLinkAnchor(document, first + count);
            if (!following)
                break;
            lastPart = following->GetPart();
        }
    }
}
