/*
 * Fills the line table that the article view draws from, a few sections per pass. LayoutSections
 * walks sections and elements and starts each element at the current end of the table; pictures
 * and thumbnails reserve lines from their pixel height, and Finish trims the table and stamps each
 * line with its element. The counters for pictures, media and extras run on from pass to pass, so
 * sections must be laid out in order, and ClearLines restarts them together with the lines.
 */
#include "article/rules/ArticleLayout.h"

#include "article/rules/ArticleLayoutHost.h"
#include "article/rules/ArticleTextMetrics.h"
#include "content/CHITLST.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"
#include "platform/core/CStringArray.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The opening picture's number starts at this character of the extra string.
constexpr int kOpeningNumberStart = 5;
// The string must be longer than this, so the number's start always lies inside it.
constexpr int kOpeningStringMinimum = 10;

} // namespace

CArticleLayout::CArticleLayout(int iconWidth) : m_iconWidth(iconWidth) {}

int CArticleLayout::GetEndSection(int target, int sectionCount) const
{
    // With 3 sections laid out, kOneMoreSection gives 4, unless the article has fewer.
    int end = target;
    if (target == kFirstSections)
        end = kInitialSections;
    else if (target == kOneMoreSection)
        end = m_sectionsLaidOut + 1;
    return std::min(end, sectionCount);
}

int CArticleLayout::GetTextWidth(int clientRight)
{
    constexpr int kRightMargin = 12;
    constexpr int kMinimumWidth = 268;
    // A client width of 400 gives 388; 280 or less gives 268.
    return clientRight - kRightMargin > kMinimumWidth ? clientRight - kRightMargin : kMinimumWidth;
}

void CArticleLayout::Reset()
{
    // The members cleared after this call are the ones a relayout of the same article keeps.
    ClearLines();
    m_pictures.Clear();
    m_mediaCount = 0;
    m_extraCount = 0;
    m_openingPicture = 0;
}

void CArticleLayout::ClearLines()
{
    m_lines.clear();
    m_runPlace = {};
    // Zero also makes the next pass a first pass, which rebuilds the links cleared below.
    m_sectionsLaidOut = 0;
    m_firstHitLine = 0;
    m_currentPicture = 0;
    m_mediaCounter = 0;
    m_extraCounter = 0;
    m_links.Clear();
}

bool CArticleLayout::LayoutSections(const CArticleDocument& document, int endSection, int width,
                                    ArticleTextMetrics& metrics, ArticleLayoutHost& host)
{
    UpdateLineHeight(metrics);
    const int end = std::min(endSection, document.GetSectionCount());
    // Read before the loop, since the section count is raised at the end of the pass.
    const bool firstPass = m_sectionsLaidOut == 0;
    if (firstPass)
        m_links.Build(document);
    PreparePictures(document);

    for (int s = m_sectionsLaidOut; s < end; ++s) {
        const std::unique_ptr<CArticleSection> section = document.GetSection(s);
        // A section that can't be read adds no lines but still counts as laid out, so later passes
        // don't try it again.
        if (!section)
            continue;
        for (int e = 0; e < section->GetElementCount(); ++e) {
            const std::unique_ptr<ArticleElementCursor> element = section->CreateElementCursor(e);
            if (element)
                LayoutElement(document, *section, *element, s, e, GetLineCount(), width, metrics, host);
        }
    }
    m_mediaCount = m_mediaCounter;
    m_extraCount = m_extraCounter;
    // A target below what is already laid out must not move the count back, or sections would be
    // added twice.
    m_sectionsLaidOut = std::max(m_sectionsLaidOut, end);
    return firstPass;
}

void CArticleLayout::PreparePictures(const CArticleDocument& document)
{
    // The index is kept until Reset, which has to come before another document; otherwise its
    // offsets would point into the old picture data.
    if (m_pictures.IsEmpty())
        m_pictures.Scan(document.GetPictureDataBase(), document.GetPictureDataLength());
}

void CArticleLayout::SkipPicture()
{
    if (m_currentPicture < kMaxInlinePictures)
        ++m_currentPicture;
}

void CArticleLayout::UpdateLineHeight(ArticleTextMetrics& metrics)
{
    // Picture and thumbnail heights are divided by this, so it must not be 0.
    m_lineHeight = std::max(1, metrics.GetLineHeight());
}

ArticleLine& CArticleLayout::LineAt(int index)
{
    // The index must not be negative. Growing the vector can move the lines, so a returned
    // reference holds only until the next growth.
    if (static_cast<std::size_t>(index) >= m_lines.size())
        m_lines.resize(static_cast<std::size_t>(index) + 1);
    return m_lines[static_cast<std::size_t>(index)];
}

int CArticleLayout::Finish(int first, int count, int s, int e, int elementCount)
{
    // Drops lines written beyond the element's count; a count of 0 takes the table back to
    // `first`.
    m_lines.resize(static_cast<std::size_t>(first + count));
    for (int i = 0; i < count; ++i) {
        ArticleLine& line = m_lines[static_cast<std::size_t>(first + i)];
        line.section = s;
        line.element = e;
        line.elementCount = elementCount;
        line.lineInElement = i;
        line.elementLines = count;
    }
    return count;
}

int CArticleLayout::FindHit(const CHitList* hits, int s, DWORD offset, int line)
{
    const int count = hits ? hits->GetCount() : 0;
    // A single hit of length 0 marks a place. Each line starting at or before it moves the
    // first-hit line, so with rising offsets the last such line stays.
    if (count == 1) {
        const CHit* only = hits->GetAt(0);
        if (static_cast<int>(only->GetPart()) == s && only->GetOffset() >= offset && only->GetLength() == 0) {
            m_firstHitLine = line;
            return 0;
        }
    }
    for (int i = 0; i < count; ++i) {
        const CHit* hit = hits->GetAt(i);
        const int part = static_cast<int>(hit->GetPart());
        if (part > s)
            return i;
        // The hit's end is compared: a hit at 100 of length 5 matches lines starting at 90 and 103
        // but not at 110, so the line holding its end is kept last.
        if (part == s && hit->GetOffset() + hit->GetLength() > offset) {
            if (i == 0)
                m_firstHitLine = line;
            return i;
        }
    }
    return count;
}

int CArticleLayout::LayoutPicture(const CArticleDocument& document, const ArticleElementCursor& element, int first,
                                  int width, ArticleLayoutHost& host)
{
    const int slot = m_currentPicture;
    // The slot is used up even if the lookup below fails, so later pictures keep their numbers.
    if (m_currentPicture < kMaxInlinePictures)
        ++m_currentPicture;
    DWORD offset = 0;
    DWORD length = 0;
    if (!m_pictures.GetPicture(slot, offset, length))
        return 0;

    const CSize size = host.GetPictureSize(document.GetPictureDataBase() + offset, length);
    // The division rounds down and one line is added: at line height 15, heights of 90 and 100
    // both take 7 lines.
    const int count = size.cy / m_lineHeight + 1;
    int x = GetIconMargin();
    // Centres the picture between icon margin and text width: width 500, margin 34 and picture
    // width 200 give x 167. A picture too wide starts at the margin.
    if (width - GetIconMargin() > size.cx)
        x = (width - size.cx + GetIconMargin()) / 2;
    if (slot == 0 && element.IsOpeningPicture()) {
        const std::unique_ptr<CStringArray> extra = document.GetExtraStrings();
        if (extra && extra->GetSize() > 0 && extra->GetAt(0).GetLength() > kOpeningStringMinimum)
            m_openingPicture = static_cast<DWORD>(std::strtoul(extra->GetAt(0).GetString() + kOpeningNumberStart, nullptr, 10));
    }

    int made = 0;
    // A full table cuts the picture short, so the result can be less than `count`.
    for (; made < count && first + made < kMaxArticleLines; ++made) {
        ArticleLine& line = LineAt(first + made);
        line.offset = offset;
        line.characters = length;
        line.x = x;
        line.kind = ArticleLineKind::Picture;
    }
    return made;
}

CArticleLayout::Thumbnail CArticleLayout::PlaceThumbnail(const CArticleDocument& document,
                                                         const ArticleElementCursor& element, int first,
                                                         ArticleLayoutHost& host)
{
    const CPoint topLeft(GetIconMargin(), first * m_lineHeight);
    Thumbnail thumbnail;
    CSize size;
    if (element.IsMediaItem()) {
        const int slot = m_mediaCounter;
        // The counter stops at the last slot, which further media items then share.
        if (m_mediaCounter < kMaxMediaThumbnails - 1)
            ++m_mediaCounter;
        // Two entries go to each slot, so 7 entries allow slots 0 to 2.
        if (slot >= document.GetMediaEntryCount() / 2)
            return thumbnail;
        size = host.PlaceMediaThumbnail(slot, document.GetMediaRin(slot), topLeft);
        if (size.cx <= 0 && size.cy <= 0)
            return thumbnail;
        thumbnail = {size.cy / m_lineHeight + 1, size.cx};
        WriteThumbnailLines(first, thumbnail,
                            element.IsMediaAtRight() ? ArticleLineKind::MediaRight : ArticleLineKind::MediaLeft, slot);
        return thumbnail;
    }
    const int listed = std::min(host.GetOnlineExtraCount(), kMaxOnlineExtras);
    // Centred elements get no extra and use up no slot.
    if (element.IsCentred() || m_extraCounter >= listed)
        return thumbnail;
    const int slot = m_extraCounter++;
    size = host.PlaceOnlineExtra(slot, topLeft, m_narrowExtras);
    if (size.cx <= 0 && size.cy <= 0)
        return thumbnail;
    thumbnail = {size.cy / m_lineHeight + 1, size.cx};
    // Extras alternate: even slots go left, odd slots right.
    WriteThumbnailLines(first, thumbnail, slot % 2 ? ArticleLineKind::ExtraRight : ArticleLineKind::ExtraLeft, slot);
    return thumbnail;
}

void CArticleLayout::WriteThumbnailLines(int first, Thumbnail thumbnail, ArticleLineKind kind, int slot)
{
    for (int i = 0; i < thumbnail.lines && first + i < kMaxArticleLines; ++i) {
        ArticleLine& line = LineAt(first + i);
        // The lines start without text, so those the text doesn't reach stay empty beside the
        // thumbnail.
        line.offset = 0;
        line.characters = 0;
        line.x = thumbnail.width + 5;
        line.kind = kind;
        line.thumbnail = slot;
    }
}
