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
    // In "the quick fox" with six characters fitting, the search goes back from 6 to 4, so the
    // next line starts at "quick". With only two fitting it reaches the line start, goes forward
    // to the end of "the" and takes the space too, which also gives 4.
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
    // A line takes at least one character, so the loop in LayoutElement always advances.
    return std::max(breakAt, lineStart + 1);
}

// Where the first line of an element and the lines after it start: at the
// margin, moved in by the indent range that covers an indented element.
struct LineStarts {
    int first;
    int continuation;
};

LineStarts ElementLineStarts(const CArticleSection& section, const ArticleElementCursor& element, int e, int margin,
                             ArticleTextMetrics& metrics)
{
    LineStarts starts{margin, margin};
    if (!element.IsIndented())
        return starts;
    const int space = metrics.GetDefaultSpaceWidth();
    for (int r = 0; r < section.GetIndentCount(); ++r) {
        const ArticleIndentRange range = section.GetIndentRange(r);
        // The first range that does not end before the element decides, even if it starts after
        // it, so the ranges must be in element order.
        if (range.lastElement < e)
            continue;
        // The indents count default spaces: with a space 4 pixels wide, a first line indent of 3
        // moves the line in by 12.
        if (range.firstElement <= e) {
            starts.first += space * range.firstLineIndent;
            starts.continuation += space * range.continuationIndent;
        }
        break;
    }
    return starts;
}

// The characters of the line that starts at `pos`, at `x`, and its width. A
// preformatted element is one line as wide as its characters in the fixed
// font; the last line the table takes holds the rest of the element.
CArticleLayout::Fit MeasureLine(const CArticleSection& section, const ArticleElementCursor& element,
                                const FormatRunCursor& runs, const char* text, DWORD pos, DWORD end, int x, int width,
                                bool lastLine, ArticleTextMetrics& metrics)
{
    // Starts as the whole rest of the element; only the last branch below can shorten it.
    CArticleLayout::Fit line{end - pos, 0};
    if (element.IsPreformatted()) {
        line.width = metrics.GetCharWidth(kFontFixed, ' ') * static_cast<int>(element.GetTextLength());
    } else if (lastLine) {
        line.width = CArticleLayout::MeasureText(section, runs, pos, end, metrics);
    } else {
        // A line that starts at or beyond the right edge has no room, so nothing fits and
        // FindLineBreak then gives it one word.
        const CArticleLayout::Fit fit =
            x < width ? CArticleLayout::FitText(width - x, text + pos, end - pos, runs, pos, metrics, false)
                      : CArticleLayout::Fit{};
        line.width = fit.width;
        if (fit.characters < line.characters) {
            const DWORD fitEnd = pos + fit.characters;
            const DWORD breakAt = FindLineBreak(text, pos, fitEnd, end);
            // The width so far covers the text up to fitEnd, so the piece between there and the
            // break is taken off or added. If six characters fit and the break is at 4, the width
            // of the last two is subtracted.
            if (breakAt < fitEnd)
                line.width -= CArticleLayout::MeasureText(section, runs, breakAt, fitEnd, metrics);
            else
                line.width += CArticleLayout::MeasureText(section, runs, fitEnd, breakAt, metrics);
            line.characters = breakAt - pos;
        }
    }
    return line;
}

// The run's index and start are kept together because a FormatRunCursor needs both to go on from a
// place.
void WriteTextLine(ArticleLine& line, DWORD offset, DWORD characters, int x, const FormatRunCursor& runs, int hit)
{
    line.offset = offset;
    line.characters = characters;
    line.x = x;
    line.run = runs.GetIndex();
    line.runStart = runs.GetStart();
    line.hit = hit;
}

} // namespace

// Makes the lines of element e from line index `first` on: the thumbnail is placed first, the text
// is broken beside it, and blank lines then fill up what is left of its height. Hidden elements
// make no lines.
int CArticleLayout::LayoutElement(const CArticleDocument& document, const CArticleSection& section,
                                  const ArticleElementCursor& element, int s, int e, int first, int width,
                                  ArticleTextMetrics& metrics, ArticleLayoutHost& host)
{
    const int elementCount = section.GetElementCount();
    if (first >= kMaxArticleLines || element.IsHidden())
        return 0;
    // Drops the lines from `first` on, so that laying out an element again replaces its old lines.
    m_lines.resize(static_cast<std::size_t>(first));
    if (element.IsInlinePicture())
        return Finish(first, LayoutPicture(document, element, first, width, host), s, e, elementCount);

    const Thumbnail thumbnail = PlaceThumbnail(document, element, first, host);
    // A thumbnail near the end of the line table counts only the lines that still exist there.
    const int thumbnailLines = std::min(thumbnail.lines, kMaxArticleLines - first);

    // The element's text, kept inside the section text.
    const char* text = section.GetText();
    const DWORD sectionLength = text ? static_cast<DWORD>(section.GetTextLength()) : 0;
    const DWORD start = std::min(static_cast<DWORD>(element.GetTextOffset()), sectionLength);
    // The start is clamped first, so the subtraction cannot wrap. With 100 characters in the
    // section, an element at 90 of length 20 ends at 100.
    const DWORD end = start + std::min(element.GetTextLength(), sectionLength - start);
    // The runs go on from where the element before this one left them.
    const bool samePlace = m_runPlace.section == s && m_runPlace.text == text;
    // The saved run is reused only for the same section and text; otherwise the walk starts at the
    // first run.
    FormatRunCursor runs = samePlace ? FormatRunCursor(section, m_runPlace.run, m_runPlace.runStart, start)
                                     : FormatRunCursor(section, start);
    const CHitList* hits = document.GetHitList();
    const int margin = GetIconMargin();
    const LineStarts starts = ElementLineStarts(section, element, e, margin, metrics);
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
        // Beside a thumbnail, line.x already holds an offset that is added to the text start. It
        // must be read before WriteTextLine replaces it with the sum.
        const int x = (made == 0 ? starts.first : starts.continuation) + (made < thumbnailLines ? line.x : 0);
        const Fit extent =
            MeasureLine(section, element, runs, text, pos, end, x, width, index == kMaxArticleLines - 1, metrics);
        WriteTextLine(line, pos, extent.characters, x, runs, hit);
        // Lines that nearly fill the width keep their normal start. With width 300, line width 100
        // and margin 20, a centred line starts at 110.
        if (centred && m_iconWidth + extent.width + 2 < width)
            line.x = (width - extent.width + margin) / 2;
        pos += extent.characters;
        runs.MoveTo(pos);
    }

    // Done after the breaking, so the shift to the left leaves the line breaks alone, and before
    // the blank lines, which set their own x.
    if (thumbnailLines > 0 && m_lines[static_cast<std::size_t>(first)].IsThumbnailAtRight())
        MakeRoomForRightThumbnail(first, thumbnailLines, thumbnail.width);
    if (!full && !element.HasNoBlankLine())
        full = !AddBlankLine(first, made, end, runs, hits, s);
    // The next element must start below the picture: a thumbnail of five lines beside two text
    // lines and one blank line gets two more blank lines.
    while (!full && made < thumbnailLines)
        full = !AddBlankLine(first, made, end, runs, hits, s);
    // Leaves the place where the next element's cursor can go on.
    m_runPlace = {s, text, runs.GetIndex(), runs.GetStart()};
    return Finish(first, made, s, e, elementCount);
}

// Runs over the thumbnail's lines rather than the text's, so line entries must exist for all of
// them even when the text is shorter.
void CArticleLayout::MakeRoomForRightThumbnail(int first, int thumbnailLines, int thumbnailWidth)
{
    for (int i = 0; i < thumbnailLines; ++i)
        m_lines[static_cast<std::size_t>(first + i)].x -= thumbnailWidth + 5;
}

// Adds a line of no characters at the element's end offset. When the table is full it returns
// false and leaves `made` alone, which stops the caller's loops.
bool CArticleLayout::AddBlankLine(int first, int& made, DWORD end, const FormatRunCursor& runs, const CHitList* hits,
                                  int s)
{
    if (first + made >= kMaxArticleLines)
        return false;
    ArticleLine& line = LineAt(first + made);
    WriteTextLine(line, end, 0, GetIconMargin(), runs, FindHit(hits, s, end, first + made));
    ++made;
    return true;
}

// Counts the characters that fit by measuring text in pieces, each within one format run. `text`
// points at the character whose section offset is lineStart. The cursor is passed by value, so the
// caller's stays where it was.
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
        // The next run is loaded only if text remains to be measured.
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
            // On the screen, a math font character without width is taken at no width; any other
            // character without width ends the fit.
            if (*next != '\0' && font == kFontMath && !print) {
                take(1);
                continue;
            }
            break;
        }
        DWORD count = static_cast<DWORD>(available / charWidth);
        if (count == 0)
            break;
        // The estimate assumes that all characters are as wide as the next one, so only three
        // quarters of it are tried: 100 pixels at 8 each give 12, and 9 are measured. The lower
        // bound of 1 is needed because 1 * 3 / 4 is 0.
        count = std::max<DWORD>(1, std::min({count * 3 / 4, length - fit.characters, runLeft}));
        int extent = metrics.GetTextExtent(font, next, static_cast<int>(count));
        if (extent > available) {
            // Wider characters can still overrun the estimate, so they are dropped from the end
            // one by one until the piece fits.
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

// Adds up the extents run by run, each in its own font. The cursor cannot go back, so `runs` must
// not be past `from` when passed in.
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
