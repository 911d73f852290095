#pragma once
// The rectangles of the links on screen, rebuilt at every paint and tested
// by the mouse handlers. A link gets a rectangle on the line where it
// starts and on the line where it ends; the lines wholly inside a longer
// link get none. Widths are measured in font 0.

#include "platform/core/Geometry.h"

#include <vector>

class ArticleLinkTable;
class ArticleTextMetrics;
class CArticleSection;
struct ArticleLine;

struct LinkRectangle {
    CRect rect;
    int link = -1;
};

class ArticleLinkRects {
public:
    void Clear() { m_rects.clear(); }
    // Adds the rectangles of the links of text line `line` drawn at y, up
    // to kMaxLinkRectangles in all.
    void AddLine(const ArticleLine& line, int y, int lineHeight, const CArticleSection& section,
                 const ArticleLinkTable& links, ArticleTextMetrics& metrics);
    // The link number of the first rectangle that holds the point strictly
    // inside its edges; -1 when none does.
    int FindLink(CPoint point) const;
    const std::vector<LinkRectangle>& GetRects() const { return m_rects; }

private:
    std::vector<LinkRectangle> m_rects;
};
