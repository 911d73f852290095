/*
 * Decides how far the article is laid out and where the view is placed afterwards. The position is
 * saved as section and offset, because line numbers change with the width; KeepTopLine must
 * therefore run before the lines are cleared. While a hit scroll is pending, the first search hit
 * decides the placement, otherwise the saved position can.
 */
#include "article/rules/ArticleLayoutDriver.h"

#include "article/rules/ArticleNavigation.h"
#include "content/cartdoc.h"

namespace {

// Articles shorter than this are laid out whole at once.
constexpr int kShortArticleSections = 8;
// Larger than needed; GetEndSection cuts it to the real section count.
constexpr int kWholeArticle = 10000;

} // namespace

void ArticleLayoutDriver::Reset()
{
    m_layout.Reset();
    m_savedSection = 0;
    m_savedOffset = 0;
    m_hitScrollPending = true;
    m_clearOnNextDraw = true;
}

void ArticleLayoutDriver::ClearLinesKeepingPosition()
{
    m_layout.ClearLines();
    // After a relayout the reader's place counts, not the hit.
    m_hitScrollPending = false;
}

ArticleLayoutDriver::Pass ArticleLayoutDriver::FirstPass(int sectionCount, int firstHitPart) const
{
    if (sectionCount < kShortArticleSections && !m_hitScrollPending && m_savedSection == 0)
        return {FALSE, kWholeArticle};
    // The target is exclusive: saved section 20 gives 27, so sections up to 26 are laid out.
    if (!m_hitScrollPending)
        return {TRUE, m_savedSection + CArticleLayout::kInitialSections};
    return {FALSE, firstHitPart + CArticleLayout::kInitialSections};
}

void ArticleLayoutDriver::AddSections(const CArticleDocument& document, int target, int width,
                                      ArticleTextMetrics& metrics, ArticleLayoutHost& host)
{
    const int end = m_layout.GetEndSection(target, document.GetSectionCount());
    if (m_layout.LayoutSections(document, end, width, metrics, host))
        m_clearOnNextDraw = true;
}

std::optional<int> ArticleLayoutDriver::PlacedTop(bool addSections, bool restorePosition, int pageLines) const
{
    if (addSections && m_hitScrollPending)
        return QuarterPageTop(m_layout.GetLines(), m_layout.GetFirstHitLine(), pageLines);
    if (!restorePosition)
        return std::nullopt;
    const int line = FindOffsetLine(m_layout.GetLines(), m_savedSection, m_savedOffset);
    // A saved place that is not found puts the view at the top.
    return line < 0 ? 0 : ClampTopLine(line, m_layout.GetLineCount(), pageLines);
}

void ArticleLayoutDriver::KeepTopLine(int topLine)
{
    // An invalid line leaves the earlier saved place untouched.
    if (topLine < 0 || topLine >= m_layout.GetLineCount())
        return;
    m_savedSection = m_layout.GetLine(topLine).section;
    m_savedOffset = m_layout.GetLine(topLine).offset;
}

bool ArticleLayoutDriver::WidthChanged(int width)
{
    if (width == m_lastWidth)
        return false;
    // Remembered at once, so asking again with the same width returns false.
    m_lastWidth = width;
    return true;
}
