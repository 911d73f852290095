/*
 * Shrinks a title from the largest cell height until it fits: one word is checked against the
 * band's width, several words against its height, with the band's top lowered when height is left
 * over.
 */
#include "article/ArticleTitleFit.h"

namespace {

constexpr int kLargestCell = 32;
constexpr int kCellStep = 4;
constexpr int kSmallestShrinking = 14;

} // namespace

ArticleTitleFit FitArticleTitle(const CString& title, const CRect& band,
                                const std::function<CSize(int cellHeight, bool wordWrap)>& measure)
{
    ArticleTitleFit fit{kLargestCell, band};
    if (title.Find(' ') < 0) {
        // The test comes before the step, so the sizes run 32, 28, 24, 20, 16 and can end at 12,
        // below the 14 tested here.
        while (measure(fit.cellHeight, false).cx > band.Width() && fit.cellHeight > kSmallestShrinking)
            fit.cellHeight -= kCellStep;
        return fit;
    }
    int height = measure(fit.cellHeight, true).cy;
    while (height > band.Height() && fit.cellHeight > kSmallestShrinking) {
        fit.cellHeight -= kCellStep;
        height = measure(fit.cellHeight, true).cy;
    }
    if (height < band.Height())
        fit.band.top += band.Height() - height;
    return fit;
}
