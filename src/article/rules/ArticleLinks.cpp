/*
 * Decodes link entries and anchors from the document's raw bytes, giving none where the document
 * has no such record.
 */
#include "article/rules/ArticleLinks.h"

#include "content/cartdoc.h"

std::optional<ArticleLinkEntry> ReadLinkEntry(const CArticleDocument& document, int index)
{
    const BYTE* entry = document.GetLinkEntry(index);
    if (!entry)
        return std::nullopt;
    // Three little-endian 16-bit fields at bytes 0, 2 and 4.
    return ArticleLinkEntry{ReadLE16(entry), ReadLE16(entry + 2), ReadLE16(entry + 4)};
}

std::optional<CHit> ReadLinkAnchor(const CArticleDocument& document, int index)
{
    const BYTE* anchor = document.GetLinkAnchor(index);
    if (!anchor)
        return std::nullopt;
    return CHit(ReadLE32(anchor));
}
