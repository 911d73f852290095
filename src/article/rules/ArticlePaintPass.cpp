/*
 * Paints from the top line down, keeping one section object while consecutive lines belong to it.
 * A text line adds its link rectangles and is then drawn; a picture is drawn once as a whole band,
 * and the loop jumps behind its last line. The strip under the last whole line is filled at the
 * end. The clearFirst flag is shared with the caller and dropped by whichever step clears first,
 * so one request clears the client area once.
 */
#include "article/rules/ArticlePaintPass.h"

#include "article/rules/ArticleColours.h"
#include "article/rules/ArticleLayout.h"
#include "article/rules/ArticleLinkRects.h"
#include "article/rules/ArticlePainter.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"

#include <algorithm>

namespace {

bool IsPreformatted(const CArticleSection& section, int element)
{
    // A missing cursor counts as not preformatted.
    const std::unique_ptr<ArticleElementCursor> cursor = section.CreateElementCursor(element);
    return cursor && cursor->IsPreformatted();
}

} // namespace

// The painter and metrics are kept as references and must outlive this object; the thumbnail sink
// may be null.
CArticlePaintPass::CArticlePaintPass(ArticlePainter& painter, ArticleTextMetrics& metrics,
                                     ArticleThumbnailSink* thumbnails)
    : m_painter(painter), m_metrics(metrics), m_thumbnails(thumbnails)
{
}

CRect CArticlePaintPass::Paint(const ArticlePaintRequest& request, ArticleLinkRects& links, bool& clearFirst)
{
    links.Clear();
    CRect openingPicture;
    const CArticleLayout& layout = *request.layout;
    const int lineHeight = layout.GetLineHeight();
    const int top = std::max(0, request.topLine);
    // Counts whole lines only and needs a line height other than 0: 330 pixels at 16 per line give
    // 20 lines, and the last 10 pixels fall to the strip below.
    const int shown = std::max(0, std::min(request.client.Height() / lineHeight, layout.GetLineCount() - top));

    // The clear comes before any line, so that a picture at the top is not
    // wiped by the first text line after it.
    if (clearFirst) {
        m_painter.FillRect(request.client, kPageColour);
        clearFirst = false;
    }
    std::unique_ptr<CArticleSection> section;
    for (int i = 0; i < shown; ++i) {
        const int index = top + i;
        const ArticleLine& line = layout.GetLine(index);
        const int y = i * lineHeight;
        if (!section || section->GetSectionNumber() != line.section)
            section = request.document->GetSection(line.section);
        if (!section)
            continue;
        if (line.IsPicture()) {
            i = DrawPictureLines(request, index, y, openingPicture) - top;
            continue;
        }
        links.AddLine(line, y, lineHeight, *section, layout.GetLinks(), m_metrics);
        DrawTextLine(request, *section, index, y, clearFirst);
    }
    // Filled after the lines, so it also covers the part of a picture that hangs below the last
    // whole line.
    const CRect below(request.client.left, shown * lineHeight, request.client.right, request.client.bottom);
    if (!below.IsRectEmpty())
        m_painter.FillRect(below, kPageColour);
    return openingPicture;
}

void CArticlePaintPass::DrawTextLine(const ArticlePaintRequest& request, const CArticleSection& section, int index,
                                     int y, bool& clearFirst)
{
    const CArticleLayout& layout = *request.layout;
    const ArticleLine& line = layout.GetLine(index);
    const int lineHeight = layout.GetLineHeight();
    // Paint has already dropped the flag when it calls this; the test serves callers that draw a
    // single line directly.
    if (clearFirst) {
        m_painter.FillRect(request.client, kPageColour);
        clearFirst = false;
    }
    if (m_thumbnails && !request.selecting && (line.IsMediaThumbnail() || line.IsExtraThumbnail()))
        m_thumbnails->InvalidateThumbnail(line.IsMediaThumbnail(), line.thumbnail);

    m_painter.FillRect(CRect(0, y, std::max(0, line.x), y + lineHeight), kPageColour);
    const std::vector<TextSegment> segments = WalkTextLine(line, section, IsPreformatted(section, line.element),
                                                           request.colouring, lineHeight, m_metrics);
    int x = line.x;
    for (const TextSegment& segment : segments) {
        m_painter.DrawText(segment.font, segment.x, y + segment.rise, section.GetText() + segment.offset,
                           static_cast<int>(segment.count), segment.text, segment.background);
        // Remembers where the last segment ended, so the fill below covers just the rest of the
        // line. Without segments it starts at line.x.
        x = segment.x + segment.width;
    }
    if (x < request.client.right)
        m_painter.FillRect(CRect(x, y, request.client.right, y + lineHeight), kPageColour);
}

int CArticlePaintPass::DrawPictureLines(const ArticlePaintRequest& request, int index, int y, CRect& openingPicture)
{
    const CArticleLayout& layout = *request.layout;
    const ArticleLine& line = layout.GetLine(index);
    const int lineHeight = layout.GetLineHeight();
    const int top = y - line.lineInElement * lineHeight;
    const int lines = std::max(1, line.elementLines);
    m_painter.FillRect(CRect(request.client.left, top, request.client.right, top + lines * lineHeight), kPageColour);

    const BYTE* base = request.document->GetPictureDataBase();
    const DWORD dataLength = request.document->GetPictureDataLength();
    // For a picture line, offset and characters are a byte range in the picture data. Subtracting
    // instead of adding keeps the test from overflowing: offset 900 and length 200 in 1000 bytes
    // fail, as 200 > 100. The band then stays in the page colour.
    if (base && line.offset < dataLength && line.characters <= dataLength - line.offset) {
        const CSize size = m_painter.DrawPicture(base + line.offset, line.characters, line.x, top);
        if (layout.GetOpeningPictureNumber() != 0 && line.IsOpeningPictureLine())
            openingPicture = CRect(line.x, top, line.x + size.cx, top + size.cy);
    }
    const int last = index + (lines - 1 - line.lineInElement);
    return std::min(last, layout.GetLineCount() - 1);
}
