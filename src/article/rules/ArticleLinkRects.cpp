/*
 * Turns the link anchors that touch a drawn line into rectangles and finds the link under a point.
 * AddLine is called line by line and the rectangles pile up until Clear, so the capacity counts
 * for all lines together. FindLink returns the earliest added match.
 */
#include "article/rules/ArticleLinkRects.h"

#include "article/rules/ArticleFonts.h"
#include "article/rules/ArticleLine.h"
#include "article/rules/ArticleLinkTable.h"
#include "article/rules/ArticleTextMetrics.h"
#include "content/cartsect.h"

#include <algorithm>

void ArticleLinkRects::AddLine(const ArticleLine& line, int y, int lineHeight, const CArticleSection& section,
                               const ArticleLinkTable& links, ArticleTextMetrics& metrics)
{
    const char* text = section.GetText();
    if (!text || line.IsPicture())
        return;
    const DWORD length = static_cast<DWORD>(section.GetTextLength());
    const auto extent = [&](DWORD from, DWORD to) {
        from = std::min(from, length);
        to = std::min(to, length);
        return to > from ? metrics.GetTextExtent(kFontPlain, text + from, static_cast<int>(to - from)) : 0;
    };
    const DWORD lineStart = line.offset;
    const DWORD lineEnd = line.End();
    for (const ArticleLinkAnchor& anchor : links.GetAnchors()) {
        if (static_cast<int>(m_rects.size()) >= kMaxLinkRectangles)
            return;
        if (anchor.part != line.section)
            continue;
        CRect rect(0, y, 0, y + lineHeight);
        // An anchor of 20 characters at 130 on a line from 100 to 140 gets 130 to 140 here; a next
        // line from 140 to 180 takes the other branch and gets the remaining 10 from its left
        // edge.
        if (lineStart <= anchor.offset && anchor.offset <= lineEnd) {
            rect.left = line.x + extent(lineStart, anchor.offset);
            rect.right = rect.left + extent(anchor.offset, std::min(anchor.End(), lineEnd));
        } else if (anchor.offset < lineStart && lineStart < anchor.End() && anchor.End() <= lineEnd) {
            rect.left = line.x;
            rect.right = line.x + extent(lineStart, anchor.End());
        } else {
            continue;
        }
        // Drops empty stretches, such as an anchor that starts just at the line's end.
        if (rect.right > rect.left)
            m_rects.push_back({rect, anchor.link});
    }
}

int ArticleLinkRects::FindLink(CPoint point) const
{
    for (const LinkRectangle& entry : m_rects) {
        const CRect& r = entry.rect;
        // Edges do not count: a rectangle from 20 to 36 holds 21 to 35.
        if (r.left < point.x && point.x < r.right && r.top < point.y && point.y < r.bottom)
            return entry.link;
    }
    return -1;
}
