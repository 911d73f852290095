// The layout of one element: inline pictures, thumbnails, and text broken
// into lines at spaces and hyphens.

#include "article/rules/ArticleLayout.h"

#include "article/rules/ArticleFonts.h"
#include "article/rules/ArticleTextMetrics.h"
#include "article/rules/FormatRunCursor.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"

#include <algorithm>

namespace {

bool IsBreakChar(char ch) { return ch == ' ' || ch == '-'; }

// Where a line that cannot take the rest of its element ends: after the
// last space or hyphen among the characters that fit and the spaces and
// hyphens that follow it; without one, after the word that does not fit
// and the spaces and hyphens after it, however wide that is.
DWORD FindLineBreak(const char* text, DWORD lineStart, DWORD fitEnd, DWORD end)
{
    DWORD breakAt = fitEnd;
    while (breakAt > lineStart && !IsBreakChar(text[breakAt - 1]))
        --breakAt;
    if (breakAt == lineStart) {
        breakAt = fitEnd;
        while (breakAt < end && !IsBreakChar(text[breakAt]))
            ++breakAt;
    }
    while (breakAt < end && IsBreakChar(text[breakAt]))
        ++breakAt;
    return std::max(breakAt, lineStart + 1);
}

} // namespace

int CArticleLayout::LayoutElement(const CArticleDocument& document, const CArticleSection& section,
                                  const ArticleElementCursor& element, int s, int e, int first, int width,
                                  ArticleTextMetrics& metrics, ArticleLayoutHost& host)
{
    const int elementCount = section.GetElementCount();
    if (first >= kMaxArticleLines || element.IsHidden())
        return 0;
    m_lines.resize(static_cast<std::size_t>(first));
    if (element.IsInlinePicture())
        return Finish(first, LayoutPicture(document, element, first, width, host), s, e, elementCount);

    const Thumbnail thumbnail = PlaceThumbnail(document, element, first, host);
    const int thumbnailLines = std::min(thumbnail.lines, kMaxArticleLines - first);

    // The element's text, kept inside the section text.
    const char* text = section.GetText();
    const DWORD sectionLength = text ? static_cast<DWORD>(section.GetTextLength()) : 0;
    const DWORD start = std::min(static_cast<DWORD>(element.GetTextOffset()), sectionLength);
    const DWORD end = start + std::min(element.GetTextLength(), sectionLength - start);
    // The runs go on from where the element before this one left them.
    const bool samePlace = m_runPlace.section == s && m_runPlace.text == text;
    FormatRunCursor runs = samePlace ? FormatRunCursor(section, m_runPlace.run, m_runPlace.runStart, start)
                                     : FormatRunCursor(section, start);
    const CHitList* hits = document.GetHitList();

    const int margin = GetIconMargin();
    int firstX = margin;
    int continuationX = margin;
    if (element.IsIndented()) {
        const int space = metrics.GetDefaultSpaceWidth();
        for (int r = 0; r < section.GetIndentCount(); ++r) {
            const ArticleIndentRange range = section.GetIndentRange(r);
            if (range.lastElement < e)
                continue;
            if (range.firstElement <= e) {
                firstX += space * range.firstLineIndent;
                continuationX += space * range.continuationIndent;
            }
            break;
        }
    }
    const bool centred = element.IsCentred() && !element.IsMediaItem();

    int made = 0;
    bool full = false;
    for (DWORD pos = start; pos < end; ++made) {
        const int index = first + made;
        if (index >= kMaxArticleLines) {
            full = true;
            break;
        }
        const int hit = FindHit(hits, s, pos, index);
        ArticleLine& line = LineAt(index);
        const int x = (made == 0 ? firstX : continuationX) + (made < thumbnailLines ? line.x : 0);

        DWORD count = end - pos;
        int lineWidth = 0;
        if (element.IsPreformatted()) {
            lineWidth = metrics.GetCharWidth(kFontFixed, ' ') * static_cast<int>(element.GetTextLength());
        } else if (index == kMaxArticleLines - 1) {
            lineWidth = MeasureText(section, runs, pos, end, metrics);
        } else {
            const Fit fit = x < width ? FitText(width - x, text + pos, end - pos, runs, pos, metrics, false) : Fit{};
            lineWidth = fit.width;
            if (fit.characters < count) {
                const DWORD fitEnd = pos + fit.characters;
                const DWORD breakAt = FindLineBreak(text, pos, fitEnd, end);
                if (breakAt < fitEnd)
                    lineWidth -= MeasureText(section, runs, breakAt, fitEnd, metrics);
                else
                    lineWidth += MeasureText(section, runs, fitEnd, breakAt, metrics);
                count = breakAt - pos;
            }
        }

        line.offset = pos;
        line.characters = count;
        line.x = x;
        line.run = runs.GetIndex();
        line.runStart = runs.GetStart();
        line.hit = hit;
        if (centred && m_iconWidth + lineWidth + 2 < width)
            line.x = (width - lineWidth + margin) / 2;
        pos += count;
        runs.MoveTo(pos);
    }

    if (thumbnailLines > 0 && m_lines[static_cast<std::size_t>(first)].IsThumbnailAtRight()) {
        for (int i = 0; i < thumbnailLines; ++i)
            m_lines[static_cast<std::size_t>(first + i)].x -= thumbnail.width + 5;
    }
    const auto addBlankLine = [&] {
        if (first + made >= kMaxArticleLines)
            return false;
        ArticleLine& line = LineAt(first + made);
        line.offset = end;
        line.characters = 0;
        line.x = margin;
        line.run = runs.GetIndex();
        line.runStart = runs.GetStart();
        line.hit = FindHit(hits, s, end, first + made);
        ++made;
        return true;
    };
    if (!full && !element.HasNoBlankLine())
        full = !addBlankLine();
    while (!full && made < thumbnailLines)
        full = !addBlankLine();
    m_runPlace = {s, text, runs.GetIndex(), runs.GetStart()};
    return Finish(first, made, s, e, elementCount);
}

CArticleLayout::Fit CArticleLayout::FitText(int available, const char* text, DWORD length, FormatRunCursor runs,
                                            DWORD lineStart, ArticleTextMetrics& metrics, bool print)
{
    Fit fit;
    runs.MoveTo(lineStart);
    int font = runs.GetFont();
    DWORD runLeft = runs.GetEnd() - lineStart;
    const auto take = [&](DWORD count) {
        fit.characters += count;
        runLeft -= count;
        if (runLeft == 0 && fit.characters < length) {
            runs.Next();
            font = runs.GetFont();
            runLeft = runs.GetEnd() - runs.GetStart();
        }
    };
    while (fit.characters < length) {
        const char* next = text + fit.characters;
        const int charWidth = metrics.GetCharWidth(font, *next);
        if (charWidth <= 0) {
            if (*next != '\0' && font == kFontMath && !print) {
                take(1);
                continue;
            }
            break;
        }
        DWORD count = static_cast<DWORD>(available / charWidth);
        if (count == 0)
            break;
        count = std::max<DWORD>(1, std::min({count * 3 / 4, length - fit.characters, runLeft}));
        int extent = metrics.GetTextExtent(font, next, static_cast<int>(count));
        if (extent > available) {
            while (count > 0 && extent > available) {
                --count;
                extent -= metrics.GetCharWidth(font, next[count]);
            }
            fit.characters += count;
            fit.width += extent;
            break;
        }
        available -= extent;
        fit.width += extent;
        take(count);
    }
    return fit;
}

int CArticleLayout::MeasureText(const CArticleSection& section, FormatRunCursor runs, DWORD from, DWORD to,
                                ArticleTextMetrics& metrics)
{
    const char* text = section.GetText();
    if (!text || from >= to)
        return 0;
    int width = 0;
    for (runs.MoveTo(from); from < to; runs.Next()) {
        const DWORD stop = std::min(to, runs.GetEnd());
        width += metrics.GetTextExtent(runs.GetFont(), text + from, static_cast<int>(stop - from));
        from = stop;
    }
    return width;
}
