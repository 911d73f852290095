/*
 * Searches the line table from the top and turns the line found into a top line for the view. The
 * searches answer -1 when nothing fits, which callers must test before scrolling. Moving to a
 * search hit combines the others: it picks a hit, finds its line by text offset, and clamps a top
 * line a quarter page above it.
 */
#include "article/rules/ArticleNavigation.h"

#include "content/CHITLST.h"

#include <algorithm>

namespace {

int LineCount(const ArticleLines& lines) { return static_cast<int>(lines.size()); }
const ArticleLine& At(const ArticleLines& lines, int index) { return lines[static_cast<std::size_t>(index)]; }

} // namespace

int ClampTopLine(int top, int lineCount, int pageLines)
{
    // The outer max wins for an article shorter than the page: 10 lines on a page of 20 give -10,
    // then 0.
    return std::max(0, std::min(top, lineCount - pageLines));
}

int FindOffsetLine(const ArticleLines& lines, int section, DWORD offset)
{
    for (int i = 0; i < LineCount(lines); ++i) {
        const ArticleLine& line = At(lines, i);
        // Compares line starts, so an offset inside a line finds the following one: with lines at
        // 0, 50 and 100, offset 60 finds 100.
        if (line.section == section && !line.IsPicture() && line.offset >= offset)
            return i;
    }
    return -1;
}

int QuarterPageTop(const ArticleLines& lines, int line, int pageLines)
{
    const int top = ClampTopLine(line - pageLines / 4, LineCount(lines), pageLines);
    if (top < LineCount(lines) && At(lines, top).IsOpeningPictureLine())
        return 0;
    return top;
}

int FindElementLine(const ArticleLines& lines, int kind, int key)
{
    for (int i = 0; i < LineCount(lines); ++i) {
        const ArticleLine& line = At(lines, i);
        const bool found = (kind == 0 && line.section == key) ||
                           (kind == 1 && line.IsMediaThumbnail() && line.thumbnail == key) ||
                           (kind == 2 && line.IsExtraThumbnail() && line.thumbnail == key);
        if (found)
            return i;
    }
    return -1;
}

int FindNextSearchHitTop(const ArticleLines& lines, const CHitList* hits, int top, int pageLines)
{
    const int count = LineCount(lines);
    const int hitCount = hits ? hits->GetCount() : 0;
    // The null list was counted as 0 hits above, so GetAt is not reached for it.
    if (hitCount == 0 || hits->GetAt(0)->GetLength() == 0 || pageLines >= count)
        return -1;

    int next = 0;
    if (hitCount > 1) {
        int i = top >= count - pageLines - 1 ? 0 : top + pageLines / 4 + 2;
        if (i < count && At(lines, i).IsPicture()) {
            const ArticleLine& picture = At(lines, i);
            i += picture.elementLines - picture.lineInElement + 1;
        }
        for (; i < count; ++i) {
            const ArticleLine& line = At(lines, i);
            if (line.IsPicture())
                continue;
            // No usable hit index here ends the scan with next still 0, which wraps to the first
            // hit.
            if (line.hit < 0 || line.hit >= hitCount)
                break;
            const CHit* hit = hits->GetAt(line.hit);
            if (static_cast<int>(hit->GetPart()) == line.section && hit->GetLength() > 0 &&
                line.offset <= hit->GetOffset() && hit->GetOffset() <= line.End()) {
                next = line.hit;
                break;
            }
        }
    }
    const CHit* hit = hits->GetAt(next);
    const int line = FindOffsetLine(lines, static_cast<int>(hit->GetPart()), hit->GetOffset());
    if (line < 0)
        return -1;
    return ClampTopLine(line - pageLines / 4, count, pageLines);
}

int GetStatusSection(const ArticleLines& lines, int top, int pageLines)
{
    const int count = LineCount(lines);
    if (count == 0)
        return 0;
    const int line = top + pageLines < count ? std::min(top + pageLines / 4, count - 1) : count - 1;
    return At(lines, std::max(line, 0)).section;
}
