#pragma once
// The links of the article text: one entry per anchor of every link entry
// of the document, up to the first link whose anchors lie in the tables
// (parts 200 and above), with the link number that names its target.

#include "platform/core/Types.h"

#include <vector>

class CArticleDocument;

struct ArticleLinkAnchor {
    int part = 0;
    DWORD offset = 0;
    DWORD length = 0;
    int link = 0;
    DWORD End() const { return offset + length; }
};

class ArticleLinkTable {
public:
    // Rebuilds the table from the document; at most kMaxLinkAnchors
    // entries, anchors outside the document's anchor table are not read.
    void Build(const CArticleDocument& document);
    void Clear() { m_anchors.clear(); }

    int GetCount() const { return static_cast<int>(m_anchors.size()); }
    const std::vector<ArticleLinkAnchor>& GetAnchors() const { return m_anchors; }

private:
    std::vector<ArticleLinkAnchor> m_anchors;
};
