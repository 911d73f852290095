/*
 * Flattens the document's link entries into one list of anchors, each with its part, offset,
 * length and link number. It stops at the first missing entry, at kMaxLinkAnchors, or when the
 * next entry starts in part 200 or higher.
 */
#include "article/ArticleLinkTable.h"

#include "article/ArticleLine.h"
#include "content/cartdoc.h"
#include "content/chit.h"

namespace {

constexpr UINT kFirstTablePart = 200;

} // namespace

void ArticleLinkTable::Build(const CArticleDocument& document)
{
    m_anchors.clear();
    UINT lastPart = 0;
    const int links = document.GetLinkCount();
    for (int i = 0; i < links && lastPart < kFirstTablePart; ++i) {
        const BYTE* entry = document.GetLinkEntry(i);
        if (!entry)
            break;
        const int number = ReadLE16(entry);
        const int count = ReadLE16(entry + 2);
        const int first = ReadLE16(entry + 4);
        for (int a = 0; a < count; ++a) {
            const BYTE* anchor = document.GetLinkAnchor(first + a);
            if (!anchor || GetCount() >= kMaxLinkAnchors)
                break;
            const CHit hit(ReadLE32(anchor));
            m_anchors.push_back({static_cast<int>(hit.GetPart()), hit.GetOffset(), hit.GetLength(), number});
        }
        if (GetCount() >= kMaxLinkAnchors)
            break;
        // Looks ahead to the next entry's first anchor: with first 10 and count 3, this entry uses
        // 10 to 12 and anchor 13 is examined.
        if (i + 1 < links) {
            const BYTE* following = document.GetLinkAnchor(first + count);
            if (!following)
                break;
            lastPart = CHit(ReadLE32(following)).GetPart();
        }
    }
}
