/*
 * Chooses the sections to print, lays their elements out as printer lines, and cuts those lines
 * into pages. The range made first steers the rest: its section bounds and selection offsets
 * decide which elements are laid out, and its flags decide the captions. Layout runs through a
 * wrapper around the screen's host that rescales pictures and suppresses thumbnails. Pagination
 * needs only the finished lines, and its pages are index ranges into them.
 */
#include "article/rules/ArticlePrintLayout.h"

#include "article/rules/ArticleLayout.h"
#include "article/rules/ArticleLayoutHost.h"
#include "article/rules/ArticleSelection.h"
#include "article/rules/ArticleTextMetrics.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"

#include <algorithm>
#include <memory>

namespace {

// Gives the printout's layout pictures as many printer lines as they have
// screen lines, and no thumbnails: the printout shows none.
class PrintLayoutHost : public ArticleLayoutHost {
public:
    // The screen line height is raised to at least 1 because picture heights are divided by it.
    // The wrapped host is only referenced and must outlive this object.
    PrintLayoutHost(ArticleLayoutHost& host, int printLineHeight, int screenLineHeight)
        : m_host(host), m_printLineHeight(printLineHeight), m_screenLineHeight(std::max(1, screenLineHeight))
    {
    }
    CSize GetPictureSize(const BYTE* data, DWORD length) override
    {
        const CSize size = m_host.GetPictureSize(data, length);
        if (size.cx <= 0 || size.cy <= 0)
            return size;
        // Dividing first keeps whole screen lines: a picture 100 high with 16-pixel screen lines
        // and 60-pixel printer lines becomes 6 * 60 = 360. The width is unchanged.
        return CSize(size.cx, size.cy / m_screenLineHeight * m_printLineHeight);
    }
    CSize PlaceMediaThumbnail(int, DWORD, CPoint) override { return CSize(0, 0); }
    int GetOnlineExtraCount() override { return 0; }
    CSize PlaceOnlineExtra(int, CPoint, bool) override { return CSize(0, 0); }

private:
    ArticleLayoutHost& m_host;
    int m_printLineHeight;
    int m_screenLineHeight;
};

// Only the first and last sections can have elements outside; those between are covered whole.
// With a selection from 100 to 150 in one section, an element ending at 100 is left out, one
// starting at 151 is kept, and one starting at 152 is left out.
bool IsOutsideSelection(const ArticlePrintRange& range, int s, const ArticleElementCursor& element)
{
    const DWORD start = static_cast<DWORD>(element.GetTextOffset());
    const DWORD end = start + element.GetTextLength();
    if (s == range.firstSection && end <= range.selectionStart)
        return true;
    return s == range.endSection - 1 && start > range.selectionEnd + 1;
}

} // namespace

ArticlePrintRange GetArticlePrintRange(int mode, int topSection, int sectionCount, const ArticleSelection& selection)
{
    ArticlePrintRange range;
    // Keeps the top section valid; with no sections it is 0 and the range comes out empty.
    const int top = std::clamp(topSection, 0, std::max(0, sectionCount - 1));
    switch (mode) {
    case kPrintCurrentSection:
        range.firstSection = top;
        range.endSection = std::min(top + 1, sectionCount);
        range.caption = "(Print Current Section)";
        break;
    case kPrintCurrentPage:
        range.firstSection = top;
        // The range runs on to the last section, since a page may span several; firstPageOnly
        // carries the limit.
        range.endSection = sectionCount;
        range.caption = "(Print Current Page)";
        range.firstPageOnly = true;
        break;
    case kPrintSelectedText:
        range.caption = "(Print Selected Text)";
        range.selectionOnly = true;
        if (selection.Exists()) {
            range.firstSection = std::clamp(selection.GetFirstSection(), 0, sectionCount);
            // The selection's last section is inclusive, hence the + 1. Clamping from firstSection
            // keeps the end from falling before the start.
            range.endSection = std::clamp(selection.GetLastSection() + 1, range.firstSection, sectionCount);
            range.selectionStart = selection.GetStartOffset();
            range.selectionEnd = selection.GetEndOffset();
        }
        break;
    // Any other mode value prints the entire article.
    default:
        range.endSection = sectionCount;
        range.numberPages = true;
        break;
    }
    return range;
}

CString GetArticlePageCaption(const ArticlePrintRange& range, int page)
{
    if (range.numberPages && page >= 2) {
        CString caption;
        caption.Format("Page %d", page);
        return caption;
    }
    // Page 1 of the entire article also ends here, with an empty caption.
    return range.caption;
}

std::vector<ArticleLine> LayoutArticleForPrint(const CArticleDocument& document, const ArticlePrintRange& range,
                                               int width, bool noPictures, int screenLineHeight,
                                               ArticleTextMetrics& metrics, ArticleLayoutHost& host)
{
    CArticleLayout layout(kPrintMargin - 2);
    // The line height must be set before the print host below reads it.
    layout.UpdateLineHeight(metrics);
    layout.PreparePictures(document);
    PrintLayoutHost printHost(host, layout.GetLineHeight(), screenLineHeight);
    const bool skipPictures = noPictures || range.firstSection > 0 || range.selectionOnly;

    std::vector<ArticleLine> lines;
    for (int s = range.firstSection; s < range.endSection; ++s) {
        const std::unique_ptr<CArticleSection> section = document.GetSection(s);
        if (!section)
            continue;
        for (int e = 0; e < section->GetElementCount(); ++e) {
            const std::unique_ptr<ArticleElementCursor> element = section->CreateElementCursor(e);
            if (!element || element->IsHidden())
                continue;
            if (element->IsInlinePicture()) {
                if (skipPictures) {
                    // Advances the picture order although nothing is printed, so that later
                    // pictures keep their places.
                    layout.SkipPicture();
                    continue;
                }
            } else if (range.selectionOnly && IsOutsideSelection(range, s, *element)) {
                continue;
            }
            const int count = layout.LayoutElement(document, *section, *element, s, e, 0, width, metrics, printHost);
            // Copied out at once, because the layout object is used again for the next element.
            lines.insert(lines.end(), layout.GetLines().begin(), layout.GetLines().begin() + count);
        }
    }
    return lines;
}

std::vector<ArticlePrintPage> PaginateArticle(const std::vector<ArticleLine>& lines, int linesPerPage, int maxPages)
{
    const int perPage = std::max(1, linesPerPage);
    const int count = static_cast<int>(lines.size());
    const auto startsPicture = [&](int i) { return lines[i].IsPicture() && lines[i].lineInElement == 0; };

    std::vector<ArticlePrintPage> pages;
    int first = 0;
    while (first < count && (maxPages < 0 || static_cast<int>(pages.size()) < maxPages)) {
        int end = std::min(first + perPage, count);
        // A picture taller than the page gets a page of its own holding all its lines: 80 lines at
        // 50 per page still make one page.
        if (startsPicture(first) && lines[first].elementLines > perPage) {
            end = std::min(first + lines[first].elementLines, count);
        } else {
            for (int i = first + 1; i < end; ++i) {
                if (startsPicture(i) && i + lines[i].elementLines > first + perPage) {
                    end = i;
                    break;
                }
            }
        }
        pages.push_back({first, end});
        first = end;
    }
    return pages;
}
