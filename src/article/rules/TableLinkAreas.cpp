/*
 * Gathers the clickable areas of one table from the article's link entries, and finds the area
 * under a text position. Areas are stored in the order of the walk, so those of higher link
 * entries come first.
 */
#include "article/rules/TableLinkAreas.h"

#include "article/rules/ArticleLinks.h"
#include "content/cartdoc.h"

namespace {

constexpr UINT kFirstTablePart = 200;

} // namespace

std::vector<TableLinkArea> FindTableLinkAreas(const CArticleDocument& document, int tableNumber)
{
    std::vector<TableLinkArea> areas;
    // Table 3 has its anchors in part 203.
    const UINT part = kFirstTablePart + static_cast<UINT>(tableNumber);
    // Down to the first entry too: an article whose only links lie in its
    // tables has a table link as entry 0.
    for (int i = document.GetLinkCount() - 1; i >= 0; --i) {
        const std::optional<ArticleLinkEntry> entry = ReadLinkEntry(document, i);
        if (!entry)
            break;
        const auto [number, count, first] = *entry;
        const std::optional<CHit> head = ReadLinkAnchor(document, first);
        const bool inTable = head && head->GetPart() == part;
        for (int a = 0; inTable && a < count; ++a) {
            const std::optional<CHit> anchor = ReadLinkAnchor(document, first + a);
            // Ends this entry's anchors but not the walk over the entries.
            if (!anchor || static_cast<int>(areas.size()) >= kMaxTableLinkAreas)
                break;
            areas.push_back({anchor->GetOffset(), anchor->GetLength(), number});
        }
        // The walk ends at the section links.
        const std::optional<CHit> next = ReadLinkAnchor(document, inTable ? first + count : first);
        if (next && next->GetPart() < kFirstTablePart)
            break;
    }
    return areas;
}

const TableLinkArea* FindTableLinkAt(const std::vector<TableLinkArea>& areas, DWORD position)
{
    // Searched from the back, so where areas overlap the one added last wins.
    for (auto it = areas.rbegin(); it != areas.rend(); ++it)
        if (it->Holds(position))
            return &*it;
    return nullptr;
}
